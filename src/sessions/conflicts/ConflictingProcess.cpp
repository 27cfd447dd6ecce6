#include "sessions/conflicts/ConflictingProcess.h"

#include "catalog/product/ProductSessionData.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {
namespace {

void addProcess(const XMLNodePtr& root, const ConflictingProcessDefinition& process) {
    const XMLNodePtr element = root.addChildToNode("ConflictingProcess");
    element.addAttributeToNode("headless", process.headless)
        .addAttributeToNode("forceKillAllowed", process.forceKillAllowed)
        .addAttributeToNode("orvaneOwned", process.orvaneOwned)
        .add("RegularExpression", process.regularExpression)
        .add("ProcessDisplayName", process.processDisplayName);
    if (!process.parentRegularExpression.empty())
        element.add("ParentRegularExpression", process.parentRegularExpression);
    element.addUnlessEmpty("ParentDisplayName", process.parentDisplayName);
    element.addUnlessEmpty("RelativePath", process.relativePath);
}

}  // namespace

ConflictingProcessProduct::ConflictingProcessProduct(const ProductSessionData& product)
    : prodQORCode(product.definition->code),
      prodVersion(product.definition->version),
      platformId(product.definition->platform) {
    if (const LocalizedProduct* languageSet = product.localizedProduct) {
        langSetName = languageSet->name;
        buildType = getPackageTypeName(languageSet->installerType);
    }
}

std::string writeConflictingProcessesFile(const std::vector<ConflictingProcessDefinition>& processes,
                                          const std::string& folder) {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("ConflictingProcesses");
    for (const ConflictingProcessDefinition& process : processes) addProcess(root, process);

    // The installer is given the path even when the file could not be written: it reports that it cannot read it,
    // where without the path it would install as if no program were in the way.
    const std::string path = FileUtils::appendPath(folder, StringUtils::createGUIDString());
    FileUtils::writeFile(path, root.getXMLStringOfNode());
    return path;
}

}  // namespace orvane::Pellworth
