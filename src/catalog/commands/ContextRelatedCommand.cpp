#include "catalog/commands/ContextRelatedCommand.h"

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/definition/ProductDefinition.h"
#include "catalog/product/ProductSessionData.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "host/ContainerRequests.h"
#include "installer/VostrelIL.h"
#include "panel/Text.h"
#include "sessions/downloads/DownloadableFile.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ContextRelatedCommand"};

constexpr std::string_view kContextService = "context_wendle";

void parseUserContext(const std::string& xml) {
    const XMLNodePtr context = XMLParser::fromString(xml).getNodeForXQuery("//context");
    if (!context) return;

    const std::string code = context.childText("qor");
    const std::string platform = context.childText("platform");
    const std::string locales = context.childText("locale");
    const std::string version = context.childText("version");
    const std::string source = context.childText("source");
    log.trace("parseUserContext => [ %s %s %s %s %s ]", code, platform, locales, version, source);

    if (platform != (globalData().systemInfo.isWindows ? "WIN" : "MAC") && platform != "UNIVERSAL") {
        return log.info("Invalid platform for user context entry => %s", platform);
    }
    const ProductPtr product = globalSession().products->getProductSession(code, version);
    if (!product) return log.warn("Invalid qorcode/version for user context entry < %s , %s>", code, version);

    for (const std::string& locale : splitString(locales, ",")) {
        product->definition->userContexts.push_back({platform, locale, version, source});
    }
}

void parseContextReply(const XMLParser& reply) {
    for (const std::string& xml : reply.stringValueListForXQuery("//context-response/context-data")) {
        parseUserContext(xml);
    }
}

/// True when the container's answer settles the matter, with contexts or without.
bool askContainer() {
    if (const std::string text = getDataforService(kContextService); !text.empty()) {
        const XMLParser reply = XMLParser::fromString(text);
        if (!reply) log.error("Failed in initWithXMLString contextXml!");
        parseContextReply(reply);
        return true;
    }
    const XMLParser error = XMLParser::fromString(getDataforService(kContextService, ServiceData::Error));
    if (!error || error.text("/error/status-code") != "404") return false;
    log.info("fetchUserContextData: No context found");
    return true;
}

bool startContextDownload() {
    GlobalSessionProxy& session = globalSession();
    session.catalogueUrl = configuration().contextServiceURL + "?producerId=wendle";
    log.trace("contextServiceUrl => %s", session.catalogueUrl);

    GlobalSessionData& data = session.sessionData;
    const auto download = std::make_shared<DownloadableFile>(data.contextSession.tempPath, session.catalogueUrl, "");
    if (!download->addServiceHeaders()) {
        log.warn("Unable to add auth headers");
        return false;
    }
    download->setHeader("Accept", "application/xml");
    data.contextDownload = download;
    VostrelIL::getInstance().performSessionJob(
        download->getDownloadCompleteFileArgs(data.contextSession.sessionKey, {.skipHeadCall = true}));
    return true;
}

/// True when a download has been started, whose end the load has to wait for.
bool fetchUserContextData() {
    if (globalData().features.isDisabled("com.orvane.prevo.zel.v1.apps.fetchWendleContext")) {
        log.info("Wendle context call is disabled.");
        return false;
    }
    if (globalSession().sessionData.inputDownloadRequests.empty()) return false;

    log.info("Fetching Wendle context.");
    return !askContainer() && startContextDownload();
}

void readContextFile() {
    const auto download = globalSession().sessionData.contextDownload;
    const std::string path = download ? download->getFullLocalPath() : std::string();
    log.trace("contextXmlPath => %s", path);
    if (!FileUtils::exists(path)) return log.error("Context XML path does not exist <~> %s", path);

    const XMLParser reply = XMLParser::fromFile(path);
    if (!reply) return log.error("Failed in initWithXMLPath contextXml!");
    parseContextReply(reply);
}

}  // namespace

ContextRelatedCommand::ContextRelatedCommand()
    : BaseCommand({{kPrefetchUserContext, Handler::Prefetch},
                   {kPrefetchUserContextCallback, Handler::Downloaded},
                   {kParseUserContext, Handler::Parse}}) {}

void ContextRelatedCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Prefetch:
            if (!fetchUserContextData()) sendNotification(kUserContextPrefetched);
            return;
        case Handler::Downloaded: readContextFile(); return sendNotification(kUserContextPrefetched);
        case Handler::Parse: return parseUserContext(notification.body<MessageDataVo>().xmlData);
    }
}

}  // namespace orvane::Pellworth
