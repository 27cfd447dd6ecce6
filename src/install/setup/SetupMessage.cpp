#include "install/setup/SetupMessage.h"

#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

int numberIn(const XMLNodePtr& parent, std::string_view name) {
    return StringUtils::stringToInt(parent.childText(name));
}

std::string detailsIn(const XMLNodePtr& parent) {
    return parent.child("genericProgressMessage").getNodeFirstChildString();
}

SetupPackage readPackage(const XMLNodePtr& package) {
    return {.id = package.childText("packageID"),
            .name = package.childText("packageName"),
            .bytes = StringUtils::stringToUInt64(package.childText("packageSize")),
            .errorCodeText = package.childText("errorCode"),
            .details = detailsIn(package),
            .downloadPercent = numberIn(package, "pkgDlPercent"),
            .extractionPercent = numberIn(package, "pkgExPercent"),
            .installPercent = numberIn(package, "pkgInPercent")};
}

}  // namespace

SetupMessage::SetupMessage(const XMLParser& document) {
    const XMLNodePtr root = document.getNodeForXQuery("/QDSetupMsg");
    name = root.childText("MsgName");
    context = static_cast<std::uint32_t>(numberIn(root, "context"));

    const XMLNodePtr data = root.child("MsgData");
    sessionId = data.childText("sessionID");
    succeeded = data.childText("status") == "success";
    errorCodeText = data.childText("errorCode");
    errorCode = StringUtils::stringToInt(errorCodeText);
    progressType = static_cast<QDProgressType>(numberIn(data, "progressType"));
    details = detailsIn(data);
    overallPercentText = data.childText("overallProgressPercentage");
    downloadPercent = numberIn(data, "downloadPercentage");
    installPercent = numberIn(data, "installPercentage");
    for (const XMLNodePtr& package : data.child("packages").children("package")) {
        packages.push_back(readPackage(package));
    }
}

std::vector<std::string> SetupMessage::conflictingProcesses() const {
    return XMLParser::fromString(details).stringValueListForXQuery("/errorData/conflictingProcesses/process");
}

}  // namespace orvane::Pellworth
