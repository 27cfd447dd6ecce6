#pragma once

#include <compare>
#include <map>
#include <string>
#include <vector>

namespace orvane::Pellworth {

class ProductSessionData;

/// The identity of one product build in the conflicting-process check.
struct ConflictingProcessProduct {
    std::string prodQORCode;
    std::string prodVersion;
    std::string platformId;
    std::string langSetName;
    std::string buildType;

    ConflictingProcessProduct() = default;
    /// The build of the product's current platform and chosen language set.
    explicit ConflictingProcessProduct(const ProductSessionData& product);

    auto operator<=>(const ConflictingProcessProduct&) const = default;
};

/// One process that must not run while a build is installed or removed, as the service defines it.
struct ConflictingProcessDefinition {
    bool headless = false;
    bool forceKillAllowed = false;
    bool orvaneOwned = false;
    std::string parentRegularExpression;
    std::string parentDisplayName;
    std::string regularExpression;
    std::string processDisplayName;
    std::string relativePath;

    bool operator==(const ConflictingProcessDefinition&) const = default;
};

using ConflictingProcessResults = std::map<ConflictingProcessProduct, std::vector<ConflictingProcessDefinition>>;

/// Writes the "ConflictingProcesses" document for the installer to a new file in the folder, and returns the file's
/// path, also when the file could not be written.
std::string writeConflictingProcessesFile(const std::vector<ConflictingProcessDefinition>& processes,
                                          const std::string& folder);

}  // namespace orvane::Pellworth
