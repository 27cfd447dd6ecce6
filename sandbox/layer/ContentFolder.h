#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

/// What the maker's servers hold: "https://host/a/b" is the file "Content/host/a/b" of the root.
class ContentFolder {
public:
    explicit ContentFolder(const std::string& rootFolder) : folder_(rootFolder + "/Content") {}

    /// Whether anything was ever published.
    bool exists() const;

    /// Serves the bytes under the address. One with a query answers that query alone; one without, every other.
    void publish(std::string_view url, std::string_view bytes) const;
    void withdraw(std::string_view url) const;

    std::optional<std::string> fetch(std::string_view url) const;

private:
    /// Empty for an address that would leave the folder.
    std::string fileFor(std::string_view url) const;

    std::string folder_;
};

}  // namespace sandbox
