#include "sessions/conflicts/ConflictingProcessDocuments.h"

#include "core/CommandLineProxy.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/RequestContextVo.h"
#include "host/VostrelBLManager.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ConflictingProcessRelatedCommand"};

constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string applicationId() {
    if (std::string id = commandLine().getValue("kqzAppId"); !id.empty()) return id;
    return commandLine().launchMode() == LaunchMode::JuvProductInstall ? "QuillmereInstaller" : "zelm-tarnwick-desktop";
}

std::string getProxyPreferencesXml(const GlobalPreferences& preferences) {
    return XMLNodePtr::createNodeWithNameAndValue("proxy-preferences")
        .add("proxy-user", preferences.proxyUserName)
        .add("proxy-password", preferences.proxyPassword)
        .getXMLStringOfNode();
}

void addServiceAddress(const XMLNodePtr& data) {
    if (globalData().features.isUseCdnUrlPhase2Enabled()) {
        data.add("ConflictingProcessURL", configuration().conflictingXmlUrl).add("ConflictingServerVersion", "2");
    } else {
        data.add("ConflictingProcessURL", configuration().conflictingXmlUrl_KQZ);
    }
}

void addProduct(const XMLNodePtr& products, const ConflictingProcessProduct& build) {
    products.addChildToNode("product")
        .add("prodQORCode", build.prodQORCode)
        .add("prodVersion", build.prodVersion)
        .add("platformId", build.platformId)
        .add("langSetName", build.langSetName)
        .add("buildType", build.buildType);
}

ConflictingProcessProduct parseBuildId(const XMLNodePtr& id) {
    ConflictingProcessProduct build;
    build.prodQORCode = id.childText("QORCode");
    build.prodVersion = id.childText("Version");
    build.platformId = id.childText("Platform");
    build.langSetName = id.childText("LanguageSet");
    build.buildType = id.childText("BuildType");
    return build;
}

std::string withoutFolderToken(const std::string& path) {
    return StringUtils::regexReplace(R"(^\[.*?\])", path, "");
}

std::vector<ConflictingProcessDefinition> parseConflictingProcess(const XMLNodePtr& build) {
    std::vector<ConflictingProcessDefinition> definitions;
    for (const XMLNodePtr& process : build.children("ConflictingProcess")) {
        definitions.push_back({
            .headless = process.attribute("headless") == "true",
            .forceKillAllowed = process.attribute("forceKillAllowed") == "true",
            .orvaneOwned = process.attribute("orvaneOwned") == "true",
            .parentRegularExpression = StringUtils::trim(process.childText("ParentRegularExpression"), kWhiteSpace),
            .parentDisplayName = process.childText("ParentDisplayName"),
            .regularExpression = StringUtils::trim(process.childText("RegularExpression"), kWhiteSpace),
            .processDisplayName = process.childText("ProcessDisplayName"),
            .relativePath = withoutFolderToken(process.childText("RelativePath")),
        });
    }
    if (definitions.empty()) log.info("No Conflicting Processes Found");
    return definitions;
}

}  // namespace

WqdArgs getCheckConflictingDataArgs(const RequestContextVo& request) {
    requestAccessToken();
    const std::string apiKey = moduleManager().sendToContainer("getVKSClientID");

    WqdArgs job = WqdArgs::job(request.asyncSessionKey, "checkConflictingProcesses");
    const XMLNodePtr data = job.getRootNode().addChildToNode("preferenceXml").addChildToNode("CheckConflictingData");
    data.add("AccessToken", globalData().userProfile.accessToken)
        .add("OrvaneIOAPIKey", apiKey)
        .add("cachedServerResponse", request.cachedServerResponse)
        .add("QuitThreshold", globalData().conflictQuitThreshold)
        .add("KillThreshold", globalData().conflictKillThreshold)
        .add("serverCallSkipped", request.serverCallSkipped ? "1" : "0")
        .add("AnonymousModeValue", commandLine().getValue("anonymousMode"))
        .add("KqzAppIdValue", applicationId())
        .add("ProxyCreds", getProxyPreferencesXml(globalSession().globalPreferences));
    addServiceAddress(data);

    const XMLNodePtr products = data.addChildToNode("products");
    for (const ConflictingProcessProduct& build : request.productList) addProduct(products, build);
    return job;
}

bool parseConflictingProcessResponse(RequestContextVo& request, const std::string& serviceDocument) {
    const XMLParser document = XMLParser::fromString(serviceDocument);
    if (!document) {
        log.warn("Invalid XML from Conflicting Process service!");
        return false;
    }
    for (const XMLNodePtr& build : document.getNodeListForXQuery("/ConflictingProcessResponse/Build")) {
        request.conflictingProcessResults.emplace(parseBuildId(build.child("BuildId")), parseConflictingProcess(build));
    }
    return true;
}

}  // namespace orvane::Pellworth
