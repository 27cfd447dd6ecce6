#include "sandbox/samples/Samples.h"

#include <stdexcept>

#include "sandbox/BuildPaths.h"
#include "sandbox/layer/InterfaceLayer.h"
#include "sandbox/qdtvb/InstalledProducts.h"
#include "util/FileUtils.h"

namespace sandbox {

using namespace orvane::Pellworth;

std::string readSample(const std::string& name) {
    const std::string path = FileUtils::appendPath(kSandboxFolder, "samples", name);
    if (auto bytes = FileUtils::readFile(path)) return std::move(*bytes);
    throw std::runtime_error("Cannot read " + path);
}

std::string sampleInstallFolder(const std::string& name) {
    return FileUtils::appendPath(FileUtils::getSpecialFolderPath(SpecialFolder::ProgramFiles), "Orvane", name);
}

void furnish(const InterfaceLayer& layer) {
    layer.content.publish(kCatalogueUrl, readSample("catalogue.xml"));
    layer.content.publish(kIconsUrl, readSample("icons.xml"));
    layer.content.publish(Updater::kTrackerUrl, readSample("tracker.xml"));

    InstalledProducts::record({.id = {"REEF", "1.0"},
                               .installDir = sampleInstallFolder("Reef 1.0"),
                               .launchPath = "[InstallDir]\\Reef.exe",
                               .name = "Reef",
                               .buildVersion = "1.0.0.1"});
    layer.payloads.record({.orvaneCode = "{5A3B0005-0000-4000-8000-000000000001}",
                           .displayName = "Pier",
                           .installDir = sampleInstallFolder("Pier 1.0"),
                           .launchPath = FileUtils::appendPath(sampleInstallFolder("Pier 1.0"), "Pier.exe"),
                           .channelId = "PIER-1.0"});
}

}  // namespace sandbox
