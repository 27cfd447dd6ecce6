#include "catalog/definition/LocalizedProduct.h"

#include <algorithm>

#include "catalog/definition/CatalogueElements.h"
#include "catalog/definition/ProductDefinition.h"
#include "core/GlobalDataProxy.h"
#include "installer/QDTVBInterfaceHelper.h"
#include "installer/VostrelIL.h"
#include "installer/database/TVBDBInterface.h"
#include "panel/Lookups.h"
#include "panel/Text.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"LocalizedProduct"};
constexpr std::string_view kDefaultDownloadHost = "https://download.orvane.example";

/// The name becomes that of a local file, so it must not lead out of its folder.
std::string fileNameOf(const std::string& url) {
    const auto separator = url.find_last_of("/\\");
    if (separator == std::string::npos) return {};
    const std::string name = url.substr(separator + 1);
    return name == "." || name == ".." ? std::string() : name;
}

/// The `value` texts of each custom entry with this key.
std::vector<std::vector<std::string>> customValues(const XMLNodePtr& languageSet, std::string_view key) {
    std::vector<std::vector<std::string>> values;
    for (const XMLNodePtr& entry : customEntryElements(languageSet)) {
        if (entry.attribute("key") == key) values.push_back(entry.stringValueListForXQuery("value"));
    }
    return values;
}

template <typename Predicate>
std::vector<std::string> keepIf(std::vector<std::string> codes, Predicate holds) {
    std::erase_if(codes, [&](const std::string& code) { return !holds(code); });
    return codes;
}

}  // namespace

LocalizedProduct::LocalizedProduct(ProductDefinition& owner) : definition(&owner), suiteType(owner.suiteType) {}

InstallerType LocalizedProduct::installerTypeOf(const XMLNodePtr& languageSet) {
    const std::string packageType = languageSet.attribute("packageType");
    return packageType.empty() ? InstallerType::PLOV : getPackageTypeNumber(packageType);
}

void LocalizedProduct::parseLanguageSetAttributes(const XMLNodePtr& languageSet, ChannelPtr sourceChannel) {
    channel = std::move(sourceChannel);
    installerType = installerTypeOf(languageSet);
    name = languageSet.attribute("name");
    installSize = languageSet.attribute("installSize");
    productCode = languageSet.attribute("productCode");
    packageCode = languageSet.attribute("packageCode");
    bundleId = languageSet.attribute("bundleId");
    bundleVersion = languageSet.attribute("bundleVersion");
    fileType = languageSet.attribute("fileType");

    parseAdditionalProductCodes(languageSet);
    parseAdditionalPackageCodes(languageSet);
    parseAdditionalBundleIDVersions(languageSet);
    parseUrls(languageSet);
    parseLocales(languageSet);
    parseUpgradeProductCodes(languageSet);
    parseDependencies(languageSet);
}

void LocalizedProduct::parseAdditionalProductCodes(const XMLNodePtr& languageSet) {
    additionalProductCodes = languageSet.stringValueListForXQuery("additionalProductCodes/productCode");
    log.debug(" Total %d  orvane codes found  for %s", additionalProductCodes.size(), productCode);
}

void LocalizedProduct::parseAdditionalPackageCodes(const XMLNodePtr& languageSet) {
    for (const auto& codes : customValues(languageSet, "additionalPackageCodes")) {
        additionalPackageCodes.insert(additionalPackageCodes.end(), codes.begin(), codes.end());
        log.debug(" Total %d  additional pacakge codes found for %s", additionalPackageCodes.size(), productCode);
    }
}

void LocalizedProduct::parseAdditionalBundleIDVersions(const XMLNodePtr& languageSet) {
    for (const auto& values : customValues(languageSet, "additionalBundleIDVersions")) {
        for (const std::string& value : values) {
            if (value.empty()) continue;
            const auto pieces = splitString(value, ",");
            additionalBundleIDVersions.push_back({pieces[0], pieces.size() > 1 ? pieces[1] : ""});
        }
    }
}

void LocalizedProduct::parseUrls(const XMLNodePtr& languageSet) {
    const XMLNodePtr urls = languageSet.child("urls");
    downloadHost = globalData().applyHostRedirections(channel->secureCdn.empty() ? std::string(kDefaultDownloadHost)
                                                                                 : channel->secureCdn);
    manifestURL_ = globalData().applyHostRedirections(urls.childText("manifestURL"));
    manifestFileName_ = fileNameOf(manifestURL_);
    qxtURL = globalData().applyHostRedirections(urls.childText("qxtURL"));

    if (manifestURL_.starts_with('/')) {
        manifestURL_.insert(0, downloadHost);
    } else if (const auto slash = manifestURL_.rfind('/'); slash != std::string::npos) {
        downloadHost = manifestURL_.substr(0, slash);
    }

    if (const std::string parameters = urls.childText("payloadParam"); !parameters.empty()) {
        jxVersion = XMLParser::fromString(parameters).text("/PAYLOADPARAMS/jxVersion");
    }
}

void LocalizedProduct::parseLocales(const XMLNodePtr& languageSet) {
    for (const XMLNodePtr& locale : languageSet.getNodeListForXQuery("locales/locale")) {
        definition->languageSets[locale.attribute("name")] = this;
    }
}

void LocalizedProduct::parseUpgradeProductCodes(const XMLNodePtr& languageSet) {
    upgradeProductCodes = languageSet.stringValueListForXQuery("upgradeProductCodes/productCode");
}

void LocalizedProduct::parseDependencies(const XMLNodePtr& languageSet) {
    for (const XMLNodePtr& dependency : languageSet.getNodeListForXQuery("dependencies/dependency")) {
        dependencies.push_back({dependency.attribute("qorCode"), dependency.attribute("baseVersion")});
    }
}

const std::string& LocalizedProduct::getPrimaryProductCode() const {
    return installerType == InstallerType::PLOV || installerType == InstallerType::None ? productCode : packageCode;
}

std::string_view LocalizedProduct::getLocaleRecord(std::string_view locale) const {
    for (const std::string_view localeName : {ProductDefinition::kMultiLanguage, locale}) {
        const auto entry = definition->languageSets.find(localeName);
        if (entry != definition->languageSets.end() && entry->second == this) return entry->first;
    }
    return {};
}

InstalledCheck LocalizedProduct::isProductInstalledOnMachine(const std::string& language) {
    const bool ignoreLanguage = definition->getCustomEntryValue("ignoreInstalledLang") == "true";
    if (ignoreLanguage) {
        log.info(
            "isProductInstalledOnMachine : Ignoring the installed language for QOR : %s Version: %s while checking installation \t\t\t\t\tstatus on machine",
            definition->code, definition->baseVersion);
    }
    if (installerType == InstallerType::None) return {};
    if (installerType == InstallerType::QDPackage) return {.installed = isQDPackageInstalled(language)};

    const std::string mediaLanguage = ignoreLanguage ? std::string() : language;
    InstalledCheck check;
    check.productCodes = keepIf(mediaProductCodes(), [&](const std::string& code) {
        return VostrelIL::getInstance().isProdInstalledInLang(code, mediaLanguage);
    });
    if (namesPackage()) {
        check.packageCodes = findInstalledPackageCodes();
        check.uninstallable = installerType != InstallerType::PLOV || !check.productCodes.empty();
    }
    check.installed = !check.productCodes.empty() || !check.packageCodes.empty();
    return check;
}

InstalledCheck LocalizedProduct::getInstalledProductCodes() const {
    if (installerType == InstallerType::None) return {};
    if (installerType == InstallerType::QDPackage) {
        return {.installed = getInstallerLibraryBridge().getProductInstallStatus(definition->code, definition->version,
                                                                                 definition->platform)};
    }

    InstalledCheck check;
    check.productCodes = keepIf(mediaProductCodes(),
                                [](const std::string& code) { return VostrelIL::getInstance().isProdInstalled(code); });
    check.installed = !check.productCodes.empty() ||
                      (namesPackage() && isNonPLOVProductInstalled(packageCode, bundleId, bundleVersion, fileType));
    return check;
}

std::vector<std::string> LocalizedProduct::getRegisteredProductCodes() const {
    return keepIf(mediaProductCodes(),
                  [](const std::string& code) { return VostrelIL::getInstance().isProdPartiallyInstalled(code); });
}

/// The codes that the interface layer can be asked about: none unless this is a media product with a proper code.
std::vector<std::string> LocalizedProduct::mediaProductCodes() const {
    if (installerType != InstallerType::PLOV || !productCode.starts_with('{')) return {};
    std::vector<std::string> codes{productCode};
    codes.insert(codes.end(), additionalProductCodes.begin(), additionalProductCodes.end());
    return codes;
}

std::vector<std::string> LocalizedProduct::findInstalledPackageCodes() const {
    std::vector<std::string> found;
    const auto lookFor = [&](const std::string& code, const std::string& id, const std::string& version) {
        if (isNonPLOVProductInstalled(code, id, version, fileType)) found.push_back(code);
    };
    lookFor(packageCode, bundleId, bundleVersion);
    for (const std::string& code : additionalPackageCodes) lookFor(code, bundleId, bundleVersion);
    for (const Bundle& bundle : additionalBundleIDVersions) lookFor(packageCode, bundle.id, bundle.version);
    return found;
}

bool LocalizedProduct::isQDPackageInstalled(const std::string& language) {
    const QDTVBInterfaceHelper& library = getInstallerLibraryBridge();
    const std::string askedLanguage = definition->languageForInstallerLibrary(language);
    const bool installed =
        library.getProductInstallStatus(definition->code, definition->version, definition->platform, askedLanguage);
    if (installed) {
        installedBuildVersion =
            TVBDBInterface().getProductBuildVersion(definition->code, definition->version, definition->platform);
    }
    installedVersions = library.getProductInstalledVersions(definition->code, definition->platform, askedLanguage);
    return installed;
}

std::string LocalizedProduct::getLaunchPathForPLOVProductCodes(const std::string& productCode,
                                                               const std::vector<std::string>& additionalProductCodes) {
    WqdArgs args;
    args.add("productCode", productCode);
    if (!additionalProductCodes.empty()) args.addList("additionalProductCodes", "productCode", additionalProductCodes);

    const std::string reply = VostrelIL::getInstance().sendMessageSync("getLaunchPathForPLOVProductCodes", args);
    const auto output = XMLParser::fromString(reply);
    if (hasErrorResult(output)) return {};

    const auto reportedPath = output.stringValueForXQuery("/output/launchPath");
    if (!reportedPath) {
        log.warn("No launch path exist in return xml from InterfaceLayer : %s", reply);
        return {};
    }
    std::string path = FileUtils::toNativePath(*reportedPath);
    if (!FileUtils::exists(path)) {
        log.warn("launch path: %s does not exist", path);
        return {};
    }
    return path;
}

std::string resolveInstallLocation(const std::string& packageCode, const std::string& bundleId,
                                   const std::string& bundleVersion, const std::string& fileType) {
    auto info = getNonPLOVInstalledProductInfo(packageCode, bundleId, bundleVersion, fileType);
    const std::string location = FileUtils::toNativePath(info["installLocation"]);
    return FileUtils::exists(location) && !FileUtils::isDirectory(location) ? location : std::string();
}

}  // namespace orvane::Pellworth
