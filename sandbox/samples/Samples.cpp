#include "sandbox/samples/Samples.h"

#include <stdexcept>

#include "sandbox/BuildPaths.h"
#include "sandbox/layer/InterfaceLayer.h"
#include "sandbox/samples/SampleMedia.h"
#include "sandbox/samples/SampleProgram.h"
#include "sandbox/samples/SampleUpdates.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

void installPier(const InstalledPayloads& payloads) {
    const std::string folder = sampleInstallFolder("Pier 1.0");
    const std::string program = FileUtils::appendPath(folder, "Pier.exe");
    writeSampleProgram(program, "PIER");
    payloads.record({.orvaneCode = kPierProductCode,
                     .displayName = "Pier",
                     .installDir = folder,
                     .launchPath = program,
                     .channelId = "PIER-1.0",
                     .mediaSignature = kPierProductCode});
}

}  // namespace

std::string readSample(const std::string& name) {
    const std::string path = FileUtils::appendPath(kSandboxFolder, "samples", name);
    if (auto bytes = FileUtils::readFile(path)) return std::move(*bytes);
    throw std::runtime_error("Cannot read " + path);
}

std::string sampleInstallFolder(const std::string& name) {
    return FileUtils::appendPath(defaultInstallLocation(), name);
}

void furnish(const InterfaceLayer& layer) {
    layer.content.publish(kCatalogueUrl, readSample("catalogue.xml"));
    layer.content.publish(kIconsUrl, readSample("icons.xml"));
    publishSampleUpdates(layer.content);
    publishSampleMedia(layer.content);
    for (const SetupProduct& product : {kKite, kOldReef, kNewReef}) publishSetupProduct(layer.content, product);

    preinstallSetupProduct(kOldReef, "1.0.0.1");
    installPier(layer.payloads);
}

}  // namespace sandbox
