#pragma once

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

class SingleProductSession;
class XMLParser;

/// A failed installation or uninstallation, with what the installer reported. It must not outlive its session.
struct InstallationErrorVo : BaseErrorVo {
    static constexpr int kNoExitCode = -1;

    explicit InstallationErrorVo(SingleProductSession& session);

    /// The failure concerns the chosen install location.
    bool installLocationError = false;
    std::string errorSubCode;
    int exitCode = kNoExitCode;
    bool showExitCode = true;

    /// Classifies the interface layer's error document of an installation.
    void initFromInstallErrorXml(const std::string& errorXml, bool isUpdate);
    /// Classifies the error document of an uninstallation and reports the failure to analytics.
    void initFromUninstallErrorXml(const std::string& errorXml);

private:
    /// Takes the exit code and the session's sub-code, and returns the exit code as it was written.
    std::string readInstallerCodes(const XMLParser& document);
    void mapInstallErrorType();
    void mapInstallExitCode(const XMLParser& document);
    void mapUninstallExitCode(const XMLParser& document);
    void readConflictingProcesses(const XMLParser& document);
    Hyperlink summaryLink() const;

    SingleProductSession& session_;
};

}  // namespace orvane::Pellworth
