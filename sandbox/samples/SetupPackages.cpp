#include "sandbox/samples/SetupPackages.h"

#include "core/Configuration.h"
#include "sandbox/Archive.h"
#include "sandbox/layer/ContentFolder.h"
#include "sandbox/qdtvb/InstalledProducts.h"
#include "sandbox/samples/SampleProgram.h"
#include "sandbox/samples/Samples.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace sandbox {

using namespace orvane::Pellworth;

std::string SetupProduct::packageUrl() const {
    return StringUtils::join({"https://download.orvane.example/products", code, version, "Package.zip"}, "/");
}

void publishSetupProduct(const ContentFolder& content, const SetupProduct& product) {
    content.publish(product.packageUrl(), packArchive({{product.programName(), sampleProgramText(product.code)},
                                                       {"Version.txt", product.version + "\n"}}));

    const XMLParser manifest = XMLParser::withRoot("application");
    manifest.getRootNode()
        .add("name", product.name)
        .add("baseVersion", product.baseVersion)
        .add("folder", product.folderName())
        .add("program", product.programName())
        .add("package", product.packageUrl());
    const Configuration defaults;
    for (const std::string& service : {defaults.PackageServiceUrl, defaults.PackageServiceUrl_KQZ}) {
        content.publish(StringUtils::join({service, product.code, product.version, "Application.xml"}, "/"),
                        manifest.getXMLString());
    }
}

void preinstallSetupProduct(const SetupProduct& product, const std::string& buildVersion) {
    const std::string folder = sampleInstallFolder(product.folderName());
    writeSampleProgram(FileUtils::appendPath(folder, product.programName()), product.code);
    InstalledProducts::record({.id = {product.code, product.version},
                               .installDir = folder,
                               .launchPath = "[InstallDir]\\" + product.programName(),
                               .name = product.name,
                               .baseVersion = product.baseVersion,
                               .buildVersion = buildVersion});
}

}  // namespace sandbox
