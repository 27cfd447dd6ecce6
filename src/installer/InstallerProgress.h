#pragma once

#include <optional>
#include <string>

namespace orvane::Pellworth {

/// The exit codes of the installer that are not plain failures. It has many others.
enum class InstallerExitCode {
    Success = 0,
    DoneWithError = 6,
    Aborted = 24,
    DiskSpace = 30,
    /// An uninstallation that ends so has reached its aim.
    NothingToRemove = 33,
};

/// The interface layer's "InstallProgress" message, of an installation or an uninstallation.
struct InstallerProgress {
    /// Nothing when the text is no XML document.
    static std::optional<InstallerProgress> parse(const std::string& text);

    bool isRemovalDone() const {
        return exitCode == InstallerExitCode::Success || exitCode == InstallerExitCode::NothingToRemove;
    }

    /// The message as it came, to be passed on.
    std::string text;
    std::string sessionKey;
    /// Without its fraction.
    int percent = 0;
    bool isComplete = false;
    InstallerExitCode exitCode = InstallerExitCode::Success;
};

}  // namespace orvane::Pellworth
