#pragma once

#include <string_view>

namespace orvane::Pellworth {

/// The technology that installs a package.
enum class InstallerType {
    None = 0,
    PLOV = 1,  ///< installed from media by the interface layer
    MsiPackage = 2,
    ApplePackage = 3,
    Application = 4,
    QDPackage = 5,  ///< installed by the set-up process
};

/// The type that the catalogue calls `name` ("PLOV", "msiPackage", ...); `None` for any other text.
InstallerType getPackageTypeNumber(std::string_view name);

/// The catalogue's name of a type; empty for `None`.
std::string_view getPackageTypeName(InstallerType type);

}  // namespace orvane::Pellworth
