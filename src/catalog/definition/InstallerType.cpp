#include "catalog/definition/InstallerType.h"

#include <algorithm>
#include <array>

namespace orvane::Pellworth {
namespace {

struct PackageType {
    std::string_view name;
    InstallerType type;
};

constexpr std::array kPackageTypes{
    PackageType{"PLOV", InstallerType::PLOV},
    PackageType{"msiPackage", InstallerType::MsiPackage},
    PackageType{"applePackage", InstallerType::ApplePackage},
    PackageType{"application", InstallerType::Application},
    PackageType{"qdPackage", InstallerType::QDPackage},
};

}  // namespace

InstallerType getPackageTypeNumber(std::string_view name) {
    const auto entry = std::ranges::find(kPackageTypes, name, &PackageType::name);
    return entry == kPackageTypes.end() ? InstallerType::None : entry->type;
}

std::string_view getPackageTypeName(InstallerType type) {
    const auto entry = std::ranges::find(kPackageTypes, type, &PackageType::type);
    return entry == kPackageTypes.end() ? std::string_view{} : entry->name;
}

}  // namespace orvane::Pellworth
