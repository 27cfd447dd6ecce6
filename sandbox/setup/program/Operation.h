#pragma once

#include <string>
#include <vector>

#include "sandbox/container/Message.h"
#include "sandbox/qdtvb/InstalledProducts.h"

namespace sandbox {

/// Why a step failed, as the set-up process's error code.
enum class SetupError { None = 0, DownloadFailed = 113, DamagedPackage = 127, NothingToDo = 130, CopyFailed = 147 };

/// One installation, update, uninstallation or repair. Only its last step changes what is installed, so it can be
/// dropped at any time.
class Operation {
public:
    static constexpr int kStepPercent = 25;

    /// `name` is "install", "update", "uninstall" or "repair".
    Operation(std::string name, const XMLNodePtr& driverInfo);

    bool hasNothingToDo() const;
    bool isDone() const { return percent_ == 100; }

    /// The "step" document of the next step.
    std::string describeNextStep() const;
    /// After a failure the same step can be taken again.
    SetupError takeStep();
    /// Appends the percentages and the packages to the data of a progress message.
    void addProgress(const XMLNodePtr& data, int errorCode) const;

private:
    /// The product itself, or one that it needs.
    struct Package {
        InstalledProduct product;
        std::string url;
        std::string bytes;
    };

    bool installs() const { return name_ == "install" || name_ == "update"; }
    const ProductId& id() const { return packages_.back().product.id; }
    SetupError installStep(Package& package, int percent) const;
    SetupError readManifest(Package& package) const;

    std::string name_;
    XMLNodePtr request_;
    /// The product itself is last.
    std::vector<Package> packages_;
    int percent_ = 0;
};

}  // namespace sandbox
