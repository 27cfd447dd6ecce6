// What the machine has of a product: where it starts from, whether it can be removed, and which builds are there.

#include <algorithm>
#include <array>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "installer/VostrelIL.h"
#include "installer/database/TVBDBInterface.h"
#include "panel/Languages.h"
#include "panel/Lookups.h"
#include "panel/Text.h"
#include "panel/Versions.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/PathTokenExpander.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductSessionData"};
constexpr std::string_view kProxyFileName = "proxy.xml";
constexpr std::string_view kInstallDirToken = "[INSTALLDIR]";

std::string getValueOrDefault(const StringMap& values, const std::string& key, std::string_view fallback) {
    const auto entry = values.find(key);
    return entry == values.end() ? std::string(fallback) : entry->second;
}

/// The tokens of a proxy template stand in attributes as well as in text.
std::string escapeForXml(std::string text) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kEntities{
        {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}}};
    for (const auto& [character, entity] : kEntities) text = StringUtils::replaceAll(text, character, entity);
    return text;
}

/// Looks for the proxy file's launch path as it stands, then in the folders that the package's installer reports.
std::string locateInPackage(const std::string& launchPath, const std::string& location, const StringMap& package) {
    if (launchPath.empty() || FileUtils::exists(launchPath)) return launchPath;

    const auto under = [&](const std::string& folderKey) {
        const std::string folder = FileUtils::toNativePath(getValueOrDefault(package, folderKey, kInstallDirToken));
        return StringUtils::replaceAll(launchPath, kInstallDirToken, folder);
    };
    for (const std::string& candidate :
         {FileUtils::appendPath(location, FileUtils::getFileNameFromPath(launchPath)), under("installLocation")}) {
        if (FileUtils::exists(candidate)) return candidate;
    }
    return under("installDir");
}

const std::string& preferredLanguage() {
    return globalSession().prodPreferences.installLanguage;
}

bool isInstalledByOtherInstaller(const ProductDefinition& platform) {
    if (platform.isQDPackage()) return false;
    const std::string language = getNextBestLanguage(platform, preferredLanguage());
    const LocalizedProduct* languageSet = language.empty() ? nullptr : platform.getLocalizedProductForLocale(language);
    return languageSet != nullptr &&
           (languageSet->getInstalledProductCodes() || !languageSet->getRegisteredProductCodes().empty());
}

}  // namespace

InstalledCheck ProductSessionData::checkInstalledForLanguage(const std::string& language) {
    const std::string wanted = language.empty() && preferences ? preferences->installLanguage : language;
    LocalizedProduct* languageSet = definition->getLocalizedProductForLocale(wanted);
    if (languageSet == nullptr) {
        log.warn("No LocalizedProduct available for QOR: %s and Version: %s and language: %s", definition->code,
                 definition->version, wanted);
        return {};
    }

    InstalledCheck check = languageSet->isProductInstalledOnMachine(wanted);
    installedPackageCodes = check.packageCodes;
    if (!check) {
        log.warn("Product is not installed for QOR: %s and Version: %s and language: %s", definition->code,
                 definition->version, wanted);
    }
    return check;
}

void ProductSessionData::initProxyXmlPath() {
    const auto folder = FileUtils::appendCheckedName(
        FileUtils::appendPath(FileUtils::getCommonFilesMakerFolder(), "Installers", "Uninstall"),
        definition->id().key());
    proxyXmlPath = folder ? FileUtils::appendPath(*folder, kProxyFileName) : std::string();
}

void ProductSessionData::refreshUninstallAndLaunchInfo() {
    populateUninstallInfo();
    populateLaunchAppInfo();
}

void ProductSessionData::populateLaunchAppInfo() {
    switch (installerType()) {
        case InstallerType::PLOV:
            launchPath = LocalizedProduct::getLaunchPathForPLOVProductCodes(localizedProduct->productCode,
                                                                            localizedProduct->additionalProductCodes);
            break;
        case InstallerType::MsiPackage: launchPath = getLaunchPathForMSI(); break;
        case InstallerType::ApplePackage:
        case InstallerType::Application: launchPath = findPackageLaunchPath(); break;
        case InstallerType::QDPackage: launchPath = findQDLaunchPath(); break;
        case InstallerType::None: break;
    }
    if (launchPath.empty()) {
        log.info("populateLaunchAppInfo: No launch path could be found for product %s", definition->displayName);
    }
}

/// The row of a patch starts the version that the patch applies to.
std::string ProductSessionData::findQDLaunchPath() const {
    const std::string version = installState == InstallState::UpdateAvailable
                                    ? catalogProducts().getInstalledQDVersion(*this)
                                    : definition->version;
    return TVBDBInterface().getProductLaunchPath(definition->code, version, definition->platform);
}

std::string ProductSessionData::findPackageLaunchPath() const {
    const LocalizedProduct& package = *localizedProduct;
    if (!package.packageCode.empty()) return getLaunchPathForMSI();

    std::string path = resolveInstallLocation({}, package.bundleId, package.bundleVersion, package.fileType);
    for (const auto& bundle : package.additionalBundleIDVersions) {
        if (path.empty()) path = resolveInstallLocation({}, bundle.id, bundle.version, package.fileType);
    }
    return path;
}

std::string ProductSessionData::getLaunchPathForMSI() const {
    const LocalizedProduct& package = *localizedProduct;
    const StringMap properties =
        getNonPLOVInstalledProductInfo(package.packageCode, package.bundleId, package.bundleVersion, package.fileType);
    std::string location = FileUtils::toNativePath(getValueOrDefault(properties, "installLocation", {}));
    if (!FileUtils::exists(location)) return {};
    if (!FileUtils::isDirectory(location)) return location;
    if (proxyXmlPath.empty()) return {};

    const auto proxy = XMLParser::fromFile(proxyXmlPath);
    if (!proxy) {
        log.warn("getLaunchPathForMSI: Proxy xml init failed for product %s", definition->displayName);
        return {};
    }
    const std::string processorFamily = proxy.text("/PayloadInfo/BuildInfo/Property[@name='ProcessorFamily']");
    const std::string path =
        expandPathTokens(proxy.text("/PayloadInfo/AppLaunch/@path"), StringUtils::contains(processorFamily, "64"));
    return locateInPackage(path, location, properties);
}

void ProductSessionData::populateUninstallInfo() {
    const InstallerType type = installerType();
    if (type == InstallerType::QDPackage) {
        if (dependencyKind == DependencyKind::Visible) isUninstallable = false;
    } else if (type == InstallerType::PLOV && !installedProductCodes.empty()) {
        checkMediaSignature();
    } else if (type != InstallerType::None) {
        readUninstallCapability();
    }
}

/// A product that came on other media, such as those of a suite, can be removed only with them.
void ProductSessionData::checkMediaSignature() {
    const std::string ownCode = localizedProduct->productCode;
    std::string signature = VostrelIL::getInstance().getMediaSignatureOfInstalledPayload(ownCode);
    for (const std::string& code : std::vector(installedProductCodes)) {
        if (signature.empty()) signature = VostrelIL::getInstance().getMediaSignatureOfInstalledPayload(code);
    }
    if (!signature.empty() && signature != ownCode) isUninstallable = false;
}

/// A package is removed by way of its proxy.xml: the one that its installation left, else one made from the catalogue.
void ProductSessionData::readUninstallCapability() {
    const std::string& proxyTemplate = definition->getCustomEntryValue("proxyXml");
    if (FileUtils::exists(proxyXmlPath)) {
        const auto proxy = XMLParser::fromFile(proxyXmlPath);
        if (!proxy) log.warn("populateUninstallInfo: Proxy xml init failed for product %s", definition->displayName);
        const std::string capable =
            proxy.text("/PayloadInfo/ThirdPartyComponent/Capabilities/Uninstall/@isUninstallable");
        if (!proxy || (!capable.empty() && StringUtils::stringToInt64(capable) == 0)) isUninstallable = false;
    } else if (proxyTemplate.empty() || installedPackageCodes.empty()) {
        isUninstallable = false;
    } else if (const auto path = writeProxyXmlToTemp(proxyTemplate)) {
        isUninstallable = true;
        proxyXmlInTemp = true;
        proxyXmlPath = *path;
    }
}

std::optional<std::string> ProductSessionData::writeProxyXmlToTemp(std::string proxyTemplate) const {
    replaceFirst(proxyTemplate, "[ProductCode]", escapeForXml(installedPackageCodes.front()));
    replaceFirst(proxyTemplate, "[BundleID]", escapeForXml(localizedProduct->bundleId));
    replaceFirst(proxyTemplate, "[BundleVersion]", escapeForXml(localizedProduct->bundleVersion));
    const auto proxy = XMLParser::fromString(proxyTemplate);
    if (!proxy) return std::nullopt;

    const std::string temporaryFolder = FileUtils::getTempFolderPath();
    const std::string folder = FileUtils::appendPath(temporaryFolder, StringUtils::createGUIDString());
    std::string path = FileUtils::appendPath(folder, kProxyFileName);
    if (!FileUtils::exists(temporaryFolder)) {
        log.warn("Could not find user temp path for creating proxy xml!");
    } else if (!FileUtils::createDirectoryTree(folder)) {
        log.warn("Could not create directory in user temp for proxy xml!");
    } else if (!FileUtils::writeFile(path, proxy.getXMLString())) {
        log.warn("Unable to create proxy xml at user temp location!");
    } else {
        return path;
    }
    return std::nullopt;
}

bool ProductSessionData::isPatchOfInstalledQDVersion() {
    if (localizedProduct == nullptr) return false;
    for (const std::string& version : localizedProduct->installedVersions) {
        const ProductPtr installed = catalogProducts().getProductSession(definition->code, version);
        if (installed && compareVersions(installed->definition->baseVersion, definition->baseVersion) == 0 &&
            compareVersions(version, definition->version) < 0) {
            patchedInstalledVersion = version;
            return true;
        }
    }
    return false;
}

bool ProductSessionData::isUpdateAvailable() const {
    if (!isQDInstallerProduct() || definition->isVersionDisabled()) return false;
    const std::string& installedBuild = localizedProduct->installedBuildVersion;
    return !installedBuild.empty() && !definition->productVersion.empty() &&
           compareVersions(definition->productVersion, installedBuild) > 0;
}

bool ProductSessionData::hasHigherNonProdVersion() const {
    if (localizedProduct == nullptr) return false;
    const TVBDBInterface database;
    for (const std::string& version : localizedProduct->installedVersions) {
        if (compareVersions(version, definition->version) <= 0) continue;
        const std::string base = database.getProductBaseVersion(definition->code, version, definition->platform);
        if (compareVersions(base, definition->baseVersion) == 0) {
            log.info("A higher Non-Prod version %s is installed for the product - %s", version,
                     definition->displayName);
            return true;
        }
    }
    return false;
}

bool ProductSessionData::isBaseInstalledThroughOtherPlatform() const {
    if (definition->version == definition->baseVersion) return false;
    const ProductPtr base = catalogProducts().getProductSession(definition->code, definition->baseVersion);
    return base && std::ranges::any_of(base->platformDefinitions,
                                       [](const auto& platform) { return isInstalledByOtherInstaller(*platform); });
}

bool ProductSessionData::fallBackToNonQDPlatform() {
    const auto other = std::find_if(platformDefinitions.begin() + 1, platformDefinitions.end(),
                                    [](const auto& platform) { return !platform->isQDPackage(); });
    if (other == platformDefinitions.end()) return false;

    definition = other->get();
    const std::string language = getNextBestLanguage(*definition, preferredLanguage());
    setLocalizedProduct(definition->getLocalizedProductForLocale(language), globalSession().prodPreferences,
                        /*force=*/true, language != preferredLanguage(), language);
    return true;
}

}  // namespace orvane::Pellworth
