#include "catalog/commands/KQZRelatedCommand.h"

#include "catalog/CatalogueDocument.h"
#include "catalog/Notifications.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/ScreenInfoProxy.h"
#include "host/ContainerRequests.h"
#include "installer/VostrelIL.h"
#include "sessions/downloads/DownloadableFile.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/DigestCacheFile.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"KQZRelatedCommand"};

/// The rest of the load may run inside this call, so the document is given up first.
void parseChannelsXml(XMLParser catalogue) {
    parseCatalogueDocument(catalogue);
    catalogue = {};
    sendNotification(kProductsInfoParsed);
}

const char* platformQuery(const SystemStatistics& system) {
    if (system.isWindows) return system.is64Bit ? "&platform=win64,win32" : "&platform=win32";
    return system.is64Bit ? "&platform=osx10-64,osx10" : "&platform=osx10";
}

std::string buildCatalogueUrl() {
    std::string url = configuration().kqzXmlUrl;
    if (url.find('?') == std::string::npos) url += '?';
    if (configuration().appendQueryParams) {
        url += platformQuery(globalData().systemInfo);
        url += "&_type=xml&productType=Desktop&personGuid=" + globalData().userProfile.userId;
    }
    url += "&payload=true";
    if (screenInfo().isHighDpi) url += "&hidpi=true";
    return globalData().applyHostRedirections(url);
}

void downloadCatalogue() {
    GlobalSessionProxy& session = globalSession();
    session.setChannelFromUrl(configuration().kqzXmlUrl);
    session.catalogueUrl = buildCatalogueUrl();

    GlobalSessionData& data = session.sessionData;
    const auto download = std::make_shared<DownloadableFile>(data.downloadSession.tempPath, session.catalogueUrl, "");
    if (!download->addServiceHeaders()) {
        log.error("Unable to add auth headers");
        return sendNotification(kGlobalErrorHandler);
    }
    data.catalogueDownload = download;

    const bool periodic = globalData().refreshTrigger == RefreshTrigger::Periodic;
    VostrelIL::getInstance().performSessionJob(download->getDownloadCompleteFileArgs(
        data.downloadSession.sessionKey, {.skipHeadCall = true, .noRetryRequired = periodic}));
}

void fetchAvailableProducts() {
    XMLParser held = XMLParser::fromString(getDataforService("product"));
    if (!held) return downloadCatalogue();

    globalSession().sessionData.catalogueDownload.reset();
    parseChannelsXml(std::move(held));
}

/// The signed-in user's cache; none when the user's id cannot name a folder.
std::optional<DigestCacheFile> catalogueCacheFile() {
    const std::string& userId = globalData().userProfile.userId;
    const std::string products =
        FileUtils::appendPath(FileUtils::getLocalAppDataMakerFolder(), "Prevo", "com.orvane.zelm.apps", "products");
    // An anonymous launch has no id, and shares one cache.
    const auto folder = userId.empty() ? products : FileUtils::appendCheckedName(products, userId);
    if (!folder) return std::nullopt;
    return DigestCacheFile(*folder, userId);
}

bool isCatalogueXmlValid(const XMLParser& catalogue) {
    if (catalogue.nodeExistsXQuery("/channels/channel/products/product")) return true;
    log.error("Product List is empty");
    return false;
}

void parseCachedCatalogue(const std::optional<DigestCacheFile>& cache) {
    log.warn("Fetched KQZ xml from server is invalid, try using the last fetched data.");
    XMLParser cached = XMLParser::fromString(cache ? cache->read() : std::string());
    if (!cached) {
        log.error("No cached KQZ xml exists, showing error!.");
        return sendNotification(kGlobalErrorHandler);
    }
    sendAnalytics({.eventCode = "ZELM_FALLBACK_SERVER_DATA", .params = {{"Fallback_Endpoint", "Products"}}});
    parseChannelsXml(std::move(cached));
}

void keepCatalogue(const std::string& path, const std::optional<DigestCacheFile>& cache) {
    if (!CacheKQZxml(path)) log.warn("failed to cache kqz xml to all users location.");
    if (const auto text = FileUtils::readUTF8TextFile(path); text && cache) cache->write(*text);
}

void parseAvailableProducts() {
    const std::optional<DigestCacheFile> cache = catalogueCacheFile();
    const auto download = globalSession().sessionData.catalogueDownload;
    const std::string path = download ? download->getFullLocalPath() : std::string();
    if (!FileUtils::exists(path)) {
        log.warn("KQZ XML does not exist at %s, looks like KQZ products fetching from server failed.", path);
    }

    XMLParser downloaded = XMLParser::fromFile(path);
    if (!downloaded || !isCatalogueXmlValid(downloaded)) return parseCachedCatalogue(cache);
    parseChannelsXml(std::move(downloaded));
    keepCatalogue(path, cache);
}

}  // namespace

KQZRelatedCommand::KQZRelatedCommand()
    : BaseCommand({{kFetchAvailableProducts, Handler::Fetch}, {kParseAvailableProducts, Handler::Parse}}) {}

void KQZRelatedCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Fetch: return fetchAvailableProducts();
        case Handler::Parse: return parseAvailableProducts();
    }
}

}  // namespace orvane::Pellworth
