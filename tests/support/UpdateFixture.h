#pragma once

#include <string>
#include <vector>

#include "tests/support/ProductSessionScenario.h"

namespace sandbox {

/// A scenario about updates: more products that have one, and what the layer was asked to do.
class UpdateFixture : public ProductSessionScenario {
protected:
    /// Replaces the first occurrence of a text in the published catalogue.
    void editCatalogue(const std::string& text, const std::string& replacement);
    /// Adds a product like PIER, installed, with the one update "CODE/1.1".
    void addUpdatableProduct(const std::string& code, const std::string& versionGroup = "2026");

    /// The jobs of update sessions since `from`, each as its operation and its argument: "installUpdates PIER/1.0.9".
    std::vector<std::string> updaterJobs(size_t from = 0);
    /// Whether the container may quit and sign out, once everything has come to rest.
    bool isAtRest();
    /// What the updates have left in the product's "Version.txt"; empty before the first.
    static std::string installedVersion(const std::string& folderName);
};

}  // namespace sandbox
