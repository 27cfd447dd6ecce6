/*
 * Prepares what the installer needs before it starts: a deployment document, the removals that go
 * first and the launch data. A product with a media database passes through two steps, where the
 * first stores the interface layer's reply in the primary asset and the second, started by
 * notification, opens the media and reads it. Another installer's package takes a single step that
 * builds the document from preferences and the proxy file. Results are left in the session and its
 * primary asset, since the notifications between the steps carry only the session.
 */
#include "install/commands/media/MediaPreparation.h"

#include <algorithm>

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "install/Notifications.h"
#include "installer/DeploymentDocument.h"
#include "installer/VostrelIL.h"
#include "installer/media/WBInstallerMedia.h"
#include "panel/Languages.h"
#include "sessions/SessionErrors.h"
#include "sessions/SingleProductSession.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "ui/preferences/ProdPreferences.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductInstallationRelatedCommand"};

using Codes = std::vector<std::string>;

void rejectMedia(SingleProductSession& session, std::string_view errorType) {
    raiseSessionError(session, errorType);
    sendNotification(kReleaseDeploymentLock, session);
}

void reportMediaCorrupt(SingleProductSession& session) {
    sendNotification(kReleaseDeploymentLock, session);
    raiseSessionError(session, SessionErrorType::kMediaCorrupt);
}

/// Reads the media's payloads; false when it cannot.
bool checkInstallerMedia(WBInstallerMedia& media) {
    const MediaResult result = media.fetchPayloads();
    if (result != MediaResult::Success) log.error("Got %d from WBInstallerMedia", result);
    return result == MediaResult::Success;
}

/// Those of the codes that are installed, without the product's own.
Codes findInstalledConflictingPayloads(Codes codes, const std::set<std::string>& installed,
                                       const LocalizedProduct& languageSet) {
    // Case is ignored for the product's own code, so "{ab}" also drops "{AB}" from the list. The
    // lookup among the installed codes takes each code as it is spelled.
    const std::string ownCode = StringUtils::toUpper(languageSet.productCode);
    std::erase_if(codes, [&](const std::string& code) {
        return !installed.contains(code) || StringUtils::toUpper(code) == ownCode;
    });
    return codes;
}

void planRemoval(SingleProductSession& session, const Codes& codes, RemovalReason reason) {
    for (const std::string& code : codes) {
        // The signature is looked up now, while the payload is still installed, and kept with the
        // planned removal.
        const std::string signature = VostrelIL::getInstance().getMediaSignatureOfInstalledPayload(code);
        session.uninstallData.addPayload(code, signature, reason);
    }
}

/// Plans the removal of what stands in the media's way. False when something does that may not be removed.
bool checkConflictingPayloads(const WBInstallerMedia& media, SingleProductSession& session) {
    const ProductDefinition& definition = *session.productData->definition;
    const LocalizedProduct& languageSet = *session.productData->localizedProduct;
    // One reading of the installed payloads serves both lists below, so conflicts and upgrades are
    // judged against the same state.
    const std::set<std::string> installed = VostrelIL::getInstance().getInstalledPayloads({});

    const Codes conflicts = findInstalledConflictingPayloads(media.conflictingPayloadIds(), installed, languageSet);
    // Only conflicts can block an installation. Older versions to be upgraded are looked at later
    // and never make this function fail.
    if (!conflicts.empty() && !definition.removeConflicts) {
        log.warn("Conflicting beta version installed on the machine");
        return false;
    }
    // A retry must not remove again what the first attempt has removed.
    session.uninstallData = {};
    planRemoval(session, conflicts, RemovalReason::Conflict);
    if (definition.upgradesOlderVersion) {
        // Conflicts are added before upgrades. A code that is on both lists is passed on twice,
        // first with the conflict reason.
        planRemoval(session, findInstalledConflictingPayloads(languageSet.upgradeProductCodes, installed, languageSet),
                    RemovalReason::Upgrade);
    }
    // Comes after both plans, so that the files cover every payload added, and runs even when
    // nothing is to be removed.
    session.uninstallData.generateDeploymentFiles(session.keepAppPreferences);
    return true;
}

void noteLaunchPayload(const WBInstallerMedia& media, SingleProductSession& session) {
    const std::optional<LaunchRecord> application = media.findLaunchPayload();
    // Media without an application to launch leaves the launch data of the session and the product
    // as they were.
    if (!application) return;
    session.launch = {.pathTemplate = application->launchPath,
                      .installedProductCode = application->payloadId,
                      .processorFamily = application->isX64 ? 1 : 0,
                      .resolvedLaunchPath = application->launchPath};
    // A provisional path from the media: showInstalled() replaces it with the one from the
    // installer database once the installation has succeeded.
    session.productData->launchPath = application->launchPath;
}

/// Only its media knows which languages a product of the "mul" language set really has.
std::string chooseInstallLanguage(const WBInstallerMedia& media, ProductSessionData& product) {
    // A reference, so a language chosen below is written back to the product's preferences and
    // stays there for later steps.
    std::string& language = product.preferences->installLanguage;
    if (product.definition->hasMulLanguageSet()) {
        product.definition->shareMulLanguageSet(media.languages());
        const std::string best = getNextBestLanguageFromSet(language, media.languages(), product);
        // Without a match the preferred language is kept. The result can therefore still be empty,
        // which parseMediaInformation() reports as corrupt media.
        if (!best.empty()) language = best;
    }
    return language;
}

bool leadsOutOfItsFolder(const std::string& path) {
    const bool namesDrive = path.size() > 1 && path[1] == ':';
    // "C:x", "/x" and "a/../b" are refused, while "..x" passes because only a whole part equal to
    // ".." counts.
    return namesDrive || path.starts_with('/') || std::ranges::count(StringUtils::split(path, "/"), "..") != 0;
}

/// The other assets go into the folder that the proxy file names, where the package's installer looks for them.
void copyComponentFiles(const SingleProductSession& session, const DownloadAssetContainer& primary) {
    // A single asset is the primary one itself, so there is nothing to copy and the proxy file
    // need not be read.
    if (session.assets.size() < 2) return;
    const XMLParser proxy = XMLParser::fromFile(primary.assetFile->file.proxyFilePath);
    const std::string name = FileUtils::toNativePath(proxy.text("/PayloadInfo/ThirdPartyComponent/Metadata/Name"));
    if (!proxy || leadsOutOfItsFolder(name)) return;

    const std::string target = FileUtils::appendPath(FileUtils::removeFileSpec(primary.assetFile->extractedPath), name);
    for (const auto& asset : session.assets) {
        // The primary asset is told apart by its address, and assets not selected for download are
        // left out because this session has not asked for their files.
        if (asset->selectedForDownload && asset.get() != &primary) {
            FileUtils::copyFileToFolder(asset->assetFile->file.getFullLocalPath(), target);
        }
    }
}

}  // namespace

void fetchMediaInformation(SingleProductSession& session) {
    const auto asset = session.getPrimaryAsset();
    if (!asset) return;

    // Waits for the answer, because the next step depends on what it says about the media.
    const std::string reply =
        VostrelIL::getInstance().performSessionJobSync(asset->assetFile->getFetchMediaInformationArgs());
    if (const XMLParser output = XMLParser::fromString(reply); hasErrorResult(output)) {
        raiseSessionError(session, output);
        sendNotification(kReleaseDeploymentLock, session);
        return log.error("Recieved invalid xml: %s from InterfaceLayer", output.getXMLString());
    }
    // The reply must be stored before the notification goes out, since parseMediaInformation()
    // receives only the session and works from this asset.
    asset->assetFile->parserFetchMedia(reply);
    sendNotification(kParseMediaInformation, session);
}

void parseMediaInformation(SingleProductSession& session) {
    const auto asset = session.getPrimaryAsset();
    if (!asset) return;
    BaseDownloadAssetFile& file = *asset->assetFile;
    ProductSessionData& product = *session.productData;

    SystemInfo system;
    system.readFromXml(globalData().systemInfo.replyXml);
    WBInstallerMedia media(file.mediaPayloadPath, MediaOptions{}, std::move(system));
    // The payloads have to be read first: the conflicts, the launch payload and the languages are
    // all asked of this same media object afterwards.
    if (!checkInstallerMedia(media)) return rejectMedia(session, SessionErrorType::kMediaCorrupt);
    if (!checkConflictingPayloads(media, session)) return rejectMedia(session, SessionErrorType::kBetaVersionInstalled);

    file.deployArgs = WBInstallerMedia::buildDeployArgs({}, /*quote=*/globalData().systemInfo.isWindows);
    noteLaunchPayload(media, session);

    const std::string language = chooseInstallLanguage(media, product);
    if (language.empty()) return reportMediaCorrupt(session);
    // The document needs the final language, so it is built after chooseInstallLanguage() may have
    // changed the preference.
    file.deploymentXml = media.buildDeploymentXml(language, product.preferences->installLocation);
    sendNotification(kMediaInformationParsed, session);
}

void generateDeploymentFile(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    const auto asset = session.getPrimaryAsset();
    // The language is required here because no media is read that could suggest another one.
    if (!asset || product.preferences->installLanguage.empty()) return reportMediaCorrupt(session);
    BaseDownloadAssetFile& file = *asset->assetFile;

    DeploymentDocument document;
    // An empty location or source path is left out of the document, whereas the language is known
    // to be set by the check above.
    document.addPropertyIfSet("INSTALLDIR", product.preferences->installLocation);
    document.addProperty("installLanguage", product.preferences->installLanguage);
    document.addPropertyIfSet("installSourcePath", file.extractedPath);
    document.addProxyFile(file.file.proxyFilePath, product.getProxyXmlPath());
    document.addPayload("", "install");
    file.deploymentXml = document.getXMLString();

    // The files have to be in place before the notification, because the start of the installer
    // follows it.
    copyComponentFiles(session, *asset);
    sendNotification(kMediaInformationParsed, session);
}

}  // namespace orvane::Pellworth
