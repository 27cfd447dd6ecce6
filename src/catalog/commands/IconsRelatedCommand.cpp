#include "catalog/commands/IconsRelatedCommand.h"

#include <memory>

#include "catalog/Notifications.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "installer/VostrelIL.h"
#include "sessions/downloads/DownloadableFile.h"
#include "util/DigestCacheFile.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"IconsRelatedCommand"};
constexpr Logger fileLog{"VostrelBL"};

/// Matches no document, so the service sends the current one.
constexpr const char* kNoETag = "0";

enum class Handler { Prefetch, Result, InvalidateETag };

std::string readText(const std::string& path) {
    return FileUtils::readUTF8TextFile(path).value_or("");
}

std::string computeIconsDigest(const std::string& document) {
    return sha1HexDigest("Tarnwick" + document + "Icons");
}

/// The ETag of the cached document, provided that the document is still as it was stored.
std::string readStoredETag() {
    const std::string cached = readText(IconCache::getIconsFolder());
    if (cached.empty() || computeIconsDigest(cached) != readText(IconCache::getMetadataFolder())) return kNoETag;
    const std::string etag = readText(IconCache::getCookieFolder());
    return etag.empty() ? kNoETag : etag;
}

void storeETag(const std::string& etag) {
    FileUtils::writeFile(IconCache::getCookieFolder(), etag);
}

void endPrefetch() {
    globalData().isFetchingIcons = false;
    sendNotification(kIconsPrefetched);
}

void prefetchIcons() {
    if (!configuration().shouldPrefetchIcons) {
        log.warn("KTRConfiguration says not to download icons");
        return endPrefetch();
    }
    FileUtils::createDirectoryTree(IconCache::getCacheFolder());

    const std::string address = globalData().applyHostRedirections(configuration().prodsIconFileUrl);
    globalSession().catalogueUrl = address;
    GlobalSessionData& sessionData = globalSession().sessionData;

    const auto download = std::make_shared<DownloadableFile>(sessionData.iconsSession.tempPath, address, "");
    download->setHeader("If-None-Match", readStoredETag());
    download->addClientHeaders();
    sessionData.iconsDownload = download;

    const bool isPeriodic = globalData().refreshTrigger == RefreshTrigger::Periodic;
    VostrelIL::getInstance().performSessionJob(download->getDownloadCompleteFileArgs(
        sessionData.downloadSession.sessionKey, {.skipHeadCall = true, .noRetryRequired = isPeriodic}));
}

// The document with one list of products for each size.

void saveIconPayload(IconSize size, const XMLNodePtr& product) {
    const std::string payload = product.childText("iconPayload");
    if (payload.empty()) return;
    globalData().icons.setIconPath(size, product.attribute("qorCode"), product.attribute("version"),
                                   "data:image/png;base64," + payload);
}

void parseIconNode(const XMLNodePtr& icon) {
    const std::string size = icon.attribute("size");
    if (size.empty()) return;
    for (const XMLNodePtr& product : icon.children("productIcon")) saveIconPayload(getIconSizeIndex(size), product);
}

void cacheIconsDocument(const std::string& downloadedPath) {
    const std::string document = readText(downloadedPath);
    if (document.empty()) return;
    if (!FileUtils::writeFile(IconCache::getMetadataFolder(), computeIconsDigest(document))) {
        fileLog.warn("parseAndSaveIconsFromNewFormatFile: Could not create hash file in icons cache location!");
    }
    if (!FileUtils::CopyFileFromSourceToDestination(downloadedPath, IconCache::getIconsFolder())) {
        fileLog.warn("parseAndSaveIconsFromNewFormatFile: Could not copy icon file to cached location!");
    }
}

/// Reads the cached document, after a download has replaced it. An unchanged document is not downloaded.
bool parseAndSaveIconsFromNewFormatFile(const DownloadableFile& download, const std::string& etag) {
    const std::string path = download.getFullLocalPath();
    if (!etag.empty()) {
        storeETag(etag);
        if (!FileUtils::exists(path)) log.error("Icons Xml Path doesn't exist %s", path);
    }
    cacheIconsDocument(path);

    const XMLParser document = XMLParser::fromFile(IconCache::getIconsFolder());
    if (!document) {
        if (!etag.empty()) log.error("Icons Xml is invalid at path %s", path);
        return false;
    }
    for (const XMLNodePtr& icon : document.getNodeListForXQuery("/icons/icon")) parseIconNode(icon);
    return true;
}

// The old document, a map from icon key to image.

bool saveBase64Icon(const std::string& base64, const std::string& path) {
    const std::string image = StringUtils::utilDecodeBase64Data(base64).value_or("");
    if (!image.empty() && FileUtils::writeFile(path, image)) return true;
    fileLog.warn("Could not parse icon xml at path - %s", path);
    return false;
}

void saveIconMapEntry(const XMLNodePtr& entry, const std::string& folder) {
    const std::string path = FileUtils::appendPath(folder, StringUtils::createGUIDString() + ".png");
    if (saveBase64Icon(entry.childText("value"), path)) globalData().icons.setIconPath(entry.childText("key"), path);
}

bool parseIconsMapFile(const DownloadableFile& download) {
    const std::string path = download.getFullLocalPath();
    if (!FileUtils::exists(path)) {
        log.error("Icons Xml Path doesn't exist %s", path);
        return false;
    }
    const XMLParser document = XMLParser::fromFile(path);
    for (const XMLNodePtr& entry : document.getNodeListForXQuery("/Icons/map/entry")) {
        saveIconMapEntry(entry, download.localFilePath);
    }
    return static_cast<bool>(document);
}

bool parseDownloadedIcons(const MessageDataVo& result) {
    const auto download = globalSession().sessionData.iconsDownload;
    if (!download) return false;
    if (!configuration().parseNewIconUrl) return parseIconsMapFile(*download);
    return parseAndSaveIconsFromNewFormatFile(*download, XMLParser::fromString(result.xmlData).text("//output/ETAG"));
}

void handlePrefetchResult(const MessageDataVo& result) {
    log.info("case ICONS_PREFETCH_RESULT Going to Parse now in Separate thread");
    if (parseDownloadedIcons(result)) {
        globalData().hasIconsPrefetched = true;
        log.info("Setting hasIconsPrefetched = true sending notification for kICONS_PREFETCHED_COMMAND");
    } else {
        log.warn("Icons seem to be corrupted. Deleting the cached folder...");
        FileUtils::deleteFolder(IconCache::getCacheFolder());
    }
    endPrefetch();
}

void invalidateETag() {
    FileUtils::deleteFile(IconCache::getCookieFolder());
}

}  // namespace

IconsRelatedCommand::IconsRelatedCommand()
    : BaseCommand({{kPrefetchProductsIcons, Handler::Prefetch},
                   {kIconsPrefetchResult, Handler::Result},
                   {kInvalidateIconsEtag, Handler::InvalidateETag}}) {}

void IconsRelatedCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Prefetch: return prefetchIcons();
        case Handler::Result: return handlePrefetchResult(notification.body<MessageDataVo>());
        case Handler::InvalidateETag: return invalidateETag();
    }
}

}  // namespace orvane::Pellworth
