/*
 * Builds and sends the analytics event for a failed download, extraction or installation of a
 * product session. The three senders start from the same basic event, which carries the error
 * type, the code and the session, and two of them add what their kind of failure can tell: the
 * download address, or the installer's message and the registry values it left. Those values are
 * read synchronously through the interface layer, so an installation event goes out only once the
 * replies are in.
 */
#include "sessions/commands/errors/ProductErrorAnalytics.h"

#include "installer/VostrelIL.h"
#include "sessions/SingleProductSession.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/InstallationErrorVo.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

AnalyticsEventVo errorEvent(SingleProductSession& session, const char* errorType, const std::string& errorCode) {
    return {
        .eventCode = "ZELM_ERROR", .errorType = errorType, .errorCode = errorCode, .productSession = session.shared()};
}

/// Empty when the value cannot be read.
std::string readRegistryValue(const std::string& key, const std::string& name, const std::string& type) {
    const XMLParser reply = XMLParser::fromString(VostrelIL::getInstance().sendMessageSync(
        "readRegistryKeyValue", WqdArgs().add("regKey", key).add("regValName", name).add("regValType", type)));
    return reply.text("//output/result") == "success" ? reply.text("//output/regValue") : std::string();
}

void readFailureRegistryValue(const SingleProductSession& session, AnalyticsEventVo& event) {
    const auto asset = session.getPrimaryAsset();
    // Without a primary asset, or with its proxy file gone from the disk, the event is still sent,
    // just without registry details.
    if (!asset || !FileUtils::exists(asset->assetFile->file.proxyFilePath)) return;
    const XMLNodePtr regKey =
        XMLParser::fromFile(asset->assetFile->file.proxyFilePath).getNodeForXQuery("//FailureMoreInfo/RegKey");
    const std::string key = regKey.attribute("Key");
    if (key.empty()) return;

    for (const XMLNodePtr& entry : regKey.getChildNodesOfNode()) {
        const std::string name = entry.attribute("name");
        const std::string type = entry.attribute("type");
        if (name.empty() || type.empty()) continue;
        const std::string value = readRegistryValue(key, name, type);
        // An entry named "Reason" whose value reads "5" becomes the parameter Error_Details_Reason
        // with "5". A value that cannot be read adds no parameter, and the loop goes on with the
        // next entry.
        if (!value.empty()) event.params["Error_Details_" + name] = value;
    }
}

}  // namespace

void sendDownloadErrorAnalytics(SingleProductSession& session, const BaseErrorVo& error) {
    AnalyticsEventVo event = errorEvent(session, "DownloadError", error.errCode);
    const std::string& address = session.currentDownloadAddress;
    if (!address.empty()) event.params["Error_Subcode_Download_Detail"] = address;
    sendAnalytics(std::move(event));
}

void sendExtractionErrorAnalytics(SingleProductSession& session, const BaseErrorVo& error) {
    sendAnalytics(errorEvent(session, "ExtractionError", error.errCode));
}

void sendInstallErrorAnalytics(SingleProductSession& session, const InstallationErrorVo& error) {
    // The installer's exit code is a number and has to become text here, where the other two
    // senders pass on a code that is text already.
    AnalyticsEventVo event = errorEvent(session, "InstallationError", std::to_string(error.exitCode));
    event.errorSubcode = error.errorSubCode;
    const std::string& details = session.lastResult.errorMessageText;
    if (!details.empty()) event.params["Error_Subcode_Details"] = details;
    readFailureRegistryValue(session, event);
    sendAnalytics(std::move(event));
}

}  // namespace orvane::Pellworth
