#pragma once

#include <optional>
#include <set>
#include <string>

namespace orvane::Pellworth {

/// What a media's Setup.xml says: its languages, and the payloads that are not installed by default.
class SetupManifest {
public:
    /// Nothing when the file is no XML document.
    static std::optional<SetupManifest> read(const std::string& path);

    bool isDeselected(const std::string& name, const std::string& family) const;

    std::set<std::string> languages;

private:
    std::set<std::string> deselectedPayloads_;
};

}  // namespace orvane::Pellworth
