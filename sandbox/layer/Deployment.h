#pragma once

#include <string>

#include "installer/InstallerProgress.h"
#include "sandbox/container/Message.h"

namespace sandbox {

class InstalledPayloads;

using orvane::Pellworth::InstallerExitCode;

/// One "startInstallation" job: what its documents ask for, and the doing of it on files below the root.
class Deployment {
public:
    /// Takes the root of the job's `wqdargs` document.
    explicit Deployment(XMLNodePtr job) : job_(std::move(job)), document_(job_.getNodeForXQuery("*/Deployment")) {}

    bool isRemoval() const { return job_.childText("mode") == "Uninstall"; }
    InstallerExitCode perform(const InstalledPayloads& payloads) const;

private:
    InstallerExitCode installMedia(const InstalledPayloads& payloads) const;
    InstallerExitCode installPackage(const InstalledPayloads& payloads) const;
    InstallerExitCode remove(const InstalledPayloads& payloads) const;

    std::string property(std::string_view name) const;
    std::vector<std::string> payloadsWithAction(std::string_view action) const;
    /// The value of an argument "--name=value".
    std::string argument(const std::string& name) const;
    /// The product's own folder in the install location; empty when the name is not fit for one.
    std::string installFolder(const std::string& productName) const;

    XMLNodePtr job_;
    XMLNodePtr document_;
};

}  // namespace sandbox
