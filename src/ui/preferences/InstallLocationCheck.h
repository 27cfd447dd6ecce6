#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// What the interface layer thinks of a folder as the install location.
struct InstallLocationVerdict {
    /// Such as "rootPathErr"; empty when the folder is accepted.
    std::string_view errorName;

    bool accepted() const { return errorName.empty(); }
};

/// Nothing when the layer gives no usable answer.
std::optional<InstallLocationVerdict> checkInstallLocation(const std::string& folder);

/// Tells the user in a modal dialog why the folder was refused.
void showInstallLocationError(const InstallLocationVerdict& verdict);

}  // namespace orvane::Pellworth
