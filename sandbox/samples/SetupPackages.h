#pragma once

#include <string>

namespace sandbox {

class ContentFolder;

/// A product version that the set-up process installs: the program "NAME.exe" in the folder "NAME BASEVERSION".
struct SetupProduct {
    std::string code;
    std::string version;
    std::string name;
    std::string baseVersion = version;

    std::string folderName() const { return name + " " + baseVersion; }
    std::string programName() const { return name + ".exe"; }
    std::string packageUrl() const;
};

/// Publishes its package, and its manifest at both package services.
void publishSetupProduct(const ContentFolder& content, const SetupProduct& product);

/// Puts it on the machine in the default location, with this build version.
void preinstallSetupProduct(const SetupProduct& product, const std::string& buildVersion);

}  // namespace sandbox
