#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

namespace orvane::Pellworth {

enum class IconSize { Size24 = 0, Size32 = 1, Other = 2, Size64 = 3, Size96 = 4, Size192 = 5 };

/// The size that a text such as "64x64" names.
IconSize getIconSizeIndex(std::string_view size);
/// All sizes, the one that suits the screen best first.
std::span<const IconSize> preferredIconSizes();

/// The product icons of the last icons document, as file paths or data addresses. A missing icon reads as empty.
class IconCache {
public:
    void setIconPath(IconSize size, const std::string& code, const std::string& version, std::string path);
    /// For the old document, which has one size and names an icon by its product key.
    void setIconPath(const std::string& key, std::string path);

    std::string findIconPath(IconSize size, const std::string& code, const std::string& version) const;
    /// The icon of the size that suits the screen best.
    std::string getCahcedIconPathForAnySize(const std::string& code, const std::string& version) const;

    /// Forgets the icons of the old document, whose files go with the native session that they lie in.
    void reset() { iconPathsById_.clear(); }

    /// The folder that keeps the icons document between runs, and the three files in it.
    static std::string getCacheFolder();
    static std::string getCookieFolder();
    static std::string getIconsFolder();
    static std::string getMetadataFolder();

private:
    std::map<std::tuple<IconSize, std::string, std::string>, std::string> iconPathsBySize_;
    std::map<std::string, std::string> iconPathsById_;
};

}  // namespace orvane::Pellworth
