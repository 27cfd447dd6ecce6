#include "core/IconCache.h"

#include <array>
#include <utility>

#include "core/Configuration.h"
#include "core/ScreenInfoProxy.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using enum IconSize;

constexpr auto kSizeNames = std::to_array<std::pair<std::string_view, IconSize>>(
    {{"24x24", Size24}, {"32x32", Size32}, {"64x64", Size64}, {"96x96", Size96}, {"192x192", Size192}});

constexpr std::array kBestForNormalScreens{Other, Size64, Size96, Size192, Size32, Size24};
constexpr std::array kBestForHighDpiScreens{Size96, Size192, Size64, Other, Size32, Size24};

template <typename Map>
std::string pathAt(const Map& paths, const typename Map::key_type& key) {
    const auto entry = paths.find(key);
    return entry == paths.end() ? std::string() : entry->second;
}

}  // namespace

IconSize getIconSizeIndex(std::string_view size) {
    for (const auto& [name, index] : kSizeNames) {
        if (name == size) return index;
    }
    return Other;
}

std::span<const IconSize> preferredIconSizes() {
    return screenInfo().isHighDpi ? kBestForHighDpiScreens : kBestForNormalScreens;
}

void IconCache::setIconPath(IconSize size, const std::string& code, const std::string& version, std::string path) {
    iconPathsBySize_[{size, code, version}] = std::move(path);
}

void IconCache::setIconPath(const std::string& key, std::string path) {
    iconPathsById_[key] = std::move(path);
}

std::string IconCache::findIconPath(IconSize size, const std::string& code, const std::string& version) const {
    return configuration().parseNewIconUrl ? pathAt(iconPathsBySize_, {size, code, version})
                                           : pathAt(iconPathsById_, code + "_" + version);
}

std::string IconCache::getCahcedIconPathForAnySize(const std::string& code, const std::string& version) const {
    for (const IconSize size : preferredIconSizes()) {
        if (std::string path = findIconPath(size, code, version); !path.empty()) return path;
    }
    return {};
}

std::string IconCache::getCacheFolder() {
    return FileUtils::appendPath(FileUtils::getLocalAppDataMakerFolder(), "Prevo", "com.orvane.zelm.apps", "Icons");
}

std::string IconCache::getCookieFolder() {
    return FileUtils::appendPath(getCacheFolder(), "cookie");
}
std::string IconCache::getIconsFolder() {
    return FileUtils::appendPath(getCacheFolder(), "icons");
}
std::string IconCache::getMetadataFolder() {
    return FileUtils::appendPath(getCacheFolder(), "metadata");
}

}  // namespace orvane::Pellworth
