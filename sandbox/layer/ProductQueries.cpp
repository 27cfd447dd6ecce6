#include <algorithm>

#include "platform/Machine.h"
#include "sandbox/layer/InstalledPayloads.h"
#include "sandbox/layer/LayerApplet.h"
#include "sandbox/layer/Queries.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

XMLNodePtr result(const char* name, const XMLValue& value) {
    return XMLNodePtr::createNodeWithNameAndValue("result").add(name, value);
}

std::optional<InstalledPayload> findWhole(const InstalledPayloads& payloads, const std::string& code) {
    auto payload = payloads.find(code);
    return payload && !payload->partial ? payload : std::nullopt;
}

std::optional<InstalledPayload> named(const InstalledPayloads& payloads, const LayerRequest& request) {
    return findWhole(payloads, request.argument("orvaneCode"));
}

std::vector<InstalledPayload> ofChannel(const InstalledPayloads& payloads, const std::string& channelId) {
    std::vector<InstalledPayload> members = payloads.all();
    std::erase_if(members, [&](const InstalledPayload& payload) { return payload.channelId != channelId; });
    return members;
}

XMLNodePtr listCodes(const char* listName, const std::vector<InstalledPayload>& payloads) {
    const XMLNodePtr output = success();
    const XMLNodePtr list = output.addChildToNode(listName);
    for (const InstalledPayload& payload : payloads) list.add("orvaneCode", payload.orvaneCode);
    return output;
}

XMLNodePtr isInstalled(const InstalledPayloads& payloads, const LayerRequest& request) {
    return result("installed", named(payloads, request).has_value());
}

XMLNodePtr isInstalledInLanguage(const InstalledPayloads& payloads, const LayerRequest& request) {
    const auto payload = named(payloads, request);
    return result("installed",
                  payload && (payload->language == request.argument("langCode") || payload->language == "mul"));
}

XMLNodePtr isPartiallyInstalled(const InstalledPayloads& payloads, const LayerRequest& request) {
    const auto payload = payloads.find(request.argument("orvaneCode"));
    return result("installed", payload && payload->partial);
}

XMLNodePtr isPatchApplied(const InstalledPayloads& payloads, const LayerRequest& request) {
    return result("patchApplied", findWhole(payloads, request.argument("driverOrvaneCode")).has_value());
}

/// Without codes, all of them.
XMLNodePtr installedPayloads(const InstalledPayloads& payloads, const LayerRequest& request) {
    const std::vector<std::string> wanted = request.args.stringValueListForXQuery("orvaneCode");
    const XMLNodePtr answer = XMLNodePtr::createNodeWithNameAndValue("result");
    for (const InstalledPayload& payload : payloads.all()) {
        if (wanted.empty() || std::ranges::count(wanted, payload.orvaneCode) != 0) {
            answer.add("installedOrvaneCode", payload.orvaneCode);
        }
    }
    return answer;
}

XMLNodePtr installFolder(const InstalledPayloads& payloads, const LayerRequest& request) {
    return result("installDir", named(payloads, request).value_or(InstalledPayload{}).installDir);
}

XMLNodePtr mediaSignature(const InstalledPayloads& payloads, const LayerRequest& request) {
    return success().add("mediaSignature", named(payloads, request).value_or(InstalledPayload{}).mediaSignature);
}

XMLNodePtr channelOfProduct(const InstalledPayloads& payloads, const LayerRequest& request) {
    const auto payload = named(payloads, request);
    return payload && !payload->channelId.empty() ? success().add("ChannelID", payload->channelId) : success();
}

XMLNodePtr productsOfChannel(const InstalledPayloads& payloads, const LayerRequest& request) {
    return listCodes("orvaneCodes", ofChannel(payloads, request.argument("ChannelID")));
}

XMLNodePtr applicableProducts(const InstalledPayloads& payloads, const LayerRequest& request) {
    const std::vector<InstalledPayload> members = ofChannel(payloads, request.argument("recommendingChannel"));
    return listCodes("topLevelOrvaneCodes", members)
        .add("payloadDisplayName", members.empty() ? std::string() : members.front().displayName);
}

XMLNodePtr launchPath(const InstalledPayloads& payloads, const LayerRequest& request) {
    for (const std::string& code : request.args.stringValueListForXQuery("//productCode")) {
        const auto payload = findWhole(payloads, code);
        if (payload && !payload->launchPath.empty()) return success().add("launchPath", payload->launchPath);
    }
    return failure("NotInstalled");
}

constexpr std::pair<const char*, XMLNodePtr (*)(const InstalledPayloads&, const LayerRequest&)> kQueries[]{
    {"getIfProdInstalled", isInstalled},
    {"getIfProdInstalledInLang", isInstalledInLanguage},
    {"getIfProdPartiallyInstalled", isPartiallyInstalled},
    {"isPatchApplied", isPatchApplied},
    {"getInstalledPayloads", installedPayloads},
    {"getProductInstalledDirectoryForProduct", installFolder},
    {"getMediaSignatureOfInstalledPayload", mediaSignature},
    {"getChannelIDFromOrvaneCode", channelOfProduct},
    {"getOrvaneCodesFromChannelID", productsOfChannel},
    {"getApplicableOrvaneCodes", applicableProducts},
    {"getLaunchPathForPLOVProductCodes", launchPath},
};

}  // namespace

void addProductQueries(LayerApplet& layer, const InstalledPayloads& payloads, const std::string& rootFolder) {
    for (const auto& [name, query] : kQueries) {
        layer.onMessage(name,
                        [&payloads, answer = query](const LayerRequest& request) { return answer(payloads, request); });
    }
    // A package is installed when the layer has installed it, or when the machine came with it.
    layer.onMessage("getIfNonPlovProdInstalled", [&payloads, rootFolder](const LayerRequest& request) -> XMLNodePtr {
        const std::string code = request.argument("msiProductCode");
        const auto package = findWhole(payloads, code);
        if (!package) return result("installed", platform::readMachine(rootFolder).installerPackages.contains(code));
        return result("installed", true)
            .add("installDir", package->installDir)
            .add("installLocation", package->installDir);
    });
}

}  // namespace sandbox
