#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// Replaces the bracketed tokens of an installer path, such as "[OrvaneCommon]", with the folders that they name.
class PathTokenExpander {
public:
    explicit PathTokenExpander(bool use32BitFolders) : use32BitFolders_(use32BitFolders) {}

    /// Unknown tokens stay in the text.
    std::string expand(std::string text);
    /// Stores the expanded value under the name.
    void addToken(const std::string& name, std::string value);

private:
    std::optional<std::string> valueOf(const std::string& name);
    std::optional<std::string> resolveToken(std::string_view name) const;

    std::map<std::string, std::string> tokens_;
    bool use32BitFolders_;
};

/// An installer path as a native one: the built-in tokens expanded and backslashes turned into separators.
[[nodiscard]] std::string expandPathTokens(std::string_view path, bool use32BitFolders);

}  // namespace orvane::Pellworth
