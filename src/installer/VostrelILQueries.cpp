#include "core/GlobalSessionProxy.h"
#include "installer/VostrelIL.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"VostrelIL_BL"};

WqdArgs productArgs(const std::string& orvaneCode) {
    return WqdArgs().add("orvaneCode", orvaneCode);
}

/// The reply's `result` root. A reply that has none is logged under the query's name.
XMLNodePtr requireResult(const XMLParser& reply, std::string_view query) {
    XMLNodePtr result = reply.getNodeForXQuery("/result");
    if (!result) log.error("%s returned error", query);
    return result;
}

/// As requireResult, but an error reply gives nothing and is not logged.
XMLNodePtr resultOf(const std::string& replyText, std::string_view query) {
    const XMLParser reply = XMLParser::fromString(replyText);
    return hasErrorResult(reply) ? XMLNodePtr() : requireResult(reply, query);
}

bool saysInstalled(const std::string& reply) {
    return resultOf(reply, "isProdInstalledInLang").childText("installed") == "true";
}

}  // namespace

std::optional<std::uint64_t> VostrelIL::getFreeDiskSpace(const std::string& installPath) const {
    const auto reply =
        XMLParser::fromString(sendMessageSync("getFreeDiskSpace", WqdArgs().add("installpath", installPath)));
    const std::string space = reply.text("//result/disk_space");
    if (hasErrorResult(reply) || space.empty() || StringUtils::stringToInt64(space) < 0) return std::nullopt;
    return StringUtils::stringToUInt64(space);
}

bool VostrelIL::isProdInstalledInLang(const std::string& orvaneCode, const std::string& langCode) const {
    return saysInstalled(
        sendMessageSync("getIfProdInstalledInLang", productArgs(orvaneCode).add("langCode", langCode)));
}

bool VostrelIL::isProdInstalled(const std::string& orvaneCode) const {
    return saysInstalled(sendMessageSync("getIfProdInstalled", productArgs(orvaneCode)));
}

bool VostrelIL::isProdPartiallyInstalled(const std::string& orvaneCode) const {
    return saysInstalled(sendMessageSync("getIfProdPartiallyInstalled", productArgs(orvaneCode)));
}

std::optional<NonPlovProductInfo> VostrelIL::isNonPlovProdInstalled(const NonPlovProductQuery& product) const {
    WqdArgs args;
    args.addIfSet("msiProductCode", product.msiProductCode)
        .addIfSet("bundleID", product.bundleID)
        .addIfSet("bundleVersion", product.bundleVersion)
        .addIfSet("bundleExt", product.bundleExt);
    const auto reply = XMLParser::fromString(sendMessageSync("getIfNonPlovProdInstalled", args));
    if (!reply || hasErrorResult(reply)) return std::nullopt;
    return NonPlovProductInfo{.installed = reply.text("/result/installed") == "true",
                              .installDir = FileUtils::toNativePath(reply.text("//result/installDir")),
                              .fields = reply.getRootNode().getMapFromNode()};
}

std::set<std::string> VostrelIL::getInstalledPayloads(const std::vector<std::string>& orvaneCodes) const {
    WqdArgs args;
    args.add("includeUninstallState", true);
    for (const std::string& code : orvaneCodes) args.add("orvaneCode", code);
    const auto reply = XMLParser::fromString(sendMessageSync("getInstalledPayloads", args));
    const auto installed =
        requireResult(reply, "getInstalledPayloads").stringValueListForXQuery("//result/installedOrvaneCode");
    return {installed.begin(), installed.end()};
}

bool VostrelIL::isPatchApplied(const std::string& driverOrvaneCode) const {
    const std::string reply = sendMessageSync("isPatchApplied", WqdArgs().add("driverOrvaneCode", driverOrvaneCode));
    return XMLParser::fromString(reply).text("//result/patchApplied") == "true";
}

std::string VostrelIL::getProductInstalledDirectoryForProduct(const std::string& orvaneCode) const {
    constexpr const char* kQuery = "getProductInstalledDirectoryForProduct";
    const XMLNodePtr result = resultOf(sendMessageSync(kQuery, productArgs(orvaneCode)), kQuery);
    return FileUtils::toNativePath(result.text("//result/installDir"));
}

std::optional<std::string> VostrelIL::checkErrorInInstallLoc(const std::string& path) const {
    std::string reply = sendMessageSync("checkErrorInInstallLoc", WqdArgs().add("path", path));
    if (!resultOf(reply, "browseForPreferenceInstallLocation")) return std::nullopt;
    return reply;
}

std::string VostrelIL::getRecommendingChannelForProduct(const std::string& orvaneCode) const {
    const auto reply = XMLParser::fromString(sendMessageSync("getChannelIDFromOrvaneCode", productArgs(orvaneCode)));
    if (hasErrorResult(reply)) {
        log.warn("Error in output xml of getChannelIDFromOrvaneCode()");
        return {};
    }
    const auto channel = reply.stringValueForXQuery("//output/ChannelID");
    if (!channel) log.warn("Could not get channelID for orvaneCode = %s", orvaneCode);
    return channel.value_or("");
}

std::string VostrelIL::getMediaSignatureOfInstalledPayload(const std::string& orvaneCode) const {
    const std::string replyText = sendMessageSync("getMediaSignatureOfInstalledPayload", productArgs(orvaneCode));
    const auto reply = XMLParser::fromString(replyText);
    if (!hasErrorResult(reply)) return reply.text("/output/mediaSignature");
    log.warn("GetMediaSignatureOfInstalledProduct returned %s", replyText);
    return {};
}

std::vector<std::string> VostrelIL::getOrvaneCodesFromChannelId(const std::string& channelId) const {
    const std::string replyText = sendMessageSync("getOrvaneCodesFromChannelID", WqdArgs().add("ChannelID", channelId));
    const auto reply = XMLParser::fromString(replyText);
    if (hasErrorResult(reply)) {
        log.warn("getOrvaneCodeFromChannelID returned error - %s", replyText);
        return {};
    }
    std::vector<std::string> codes = reply.stringValueListForXQuery("/output/orvaneCodes/orvaneCode");
    if (codes.empty()) log.warn("No orvaneCodes nodes in result of getOrvaneCodeFromChannelID() message!");
    return codes;
}

bool VostrelIL::setProxyCredentials(const std::string& userName, const std::string& password) const {
    const bool failed = hasErrorResult(
        sendMessageSync("setProxyCredentials", WqdArgs().add("proxyUserName", userName).add("password", password)));
    if (failed) log.error("Failed to set proxy username and password to IL");
    return !failed;
}

bool VostrelIL::addKTRProductsInUpdaterPref(const std::vector<std::string>& channelIds) const {
    log.trace("List of KTR recommending channels to be added in Updater prefs:");
    const WqdArgs job = WqdArgs::job(globalSession().sessionData.getUpdateSessionId(), "addKTRUpdatePreferences");
    const XMLNodePtr channels = job.getRootNode().addChildToNode("preferenceXml").addChildToNode("KTRChannels");
    for (const std::string& id : channelIds) {
        log.trace("%s", id);
        channels.add("ChannelID", id);
    }
    return !hasErrorResult(performSessionJobSync(job));
}

}  // namespace orvane::Pellworth
