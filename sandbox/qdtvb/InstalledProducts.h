#pragma once

#include <string>
#include <vector>

namespace sandbox {

/// Names a product in the installed-products database.
struct ProductId {
    std::string code;
    std::string version;
    /// As the catalogue gives it.
    std::string platform = "win64";
};

/// What the set-up process records about a product.
struct InstalledProduct {
    ProductId id;
    std::string installDir;
    /// May hold "[InstallDir]" and other path tokens.
    std::string launchPath;
    std::string name = id.code;
    std::string language = "en_US";
    std::string baseVersion = id.version;
    std::string buildVersion = id.version;
    /// The products that this one needs.
    std::vector<ProductId> dependencies;
};

/// Writes to the installed-products database of the process's machine, as the installer technology does.
/// Each change is one transaction, and throws when it fails.
namespace InstalledProducts {

/// Replaces an earlier record of the same version.
void record(const InstalledProduct& product);
/// Also forgets which products it needed.
void remove(const ProductId& id);

/// The recorded versions of the id's code and platform.
std::vector<std::string> versionsOf(const ProductId& id);

}  // namespace InstalledProducts

}  // namespace sandbox
