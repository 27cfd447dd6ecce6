#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/definition/ChannelInfo.h"
#include "catalog/definition/InstallerType.h"

namespace orvane::Pellworth {

class ProductDefinition;
class XMLNodePtr;

/// What one look at the machine found of a language set. Converts to whether it is installed.
struct InstalledCheck {
    bool installed = false;
    bool uninstallable = true;  ///< false for a media product that only another installer could have put there
    std::vector<std::string> productCodes;
    std::vector<std::string> packageCodes;

    explicit operator bool() const { return installed; }
};

/// One language set of a product: the package that is installed for a group of locales, its installer codes and its
/// download addresses. Owned by its definition. The installed checks give up the business lock, so their caller
/// holds the product.
class LocalizedProduct {
public:
    struct Bundle {
        std::string id;
        std::string version;
    };

    /// A product that this one needs, in any version of the given base.
    struct Dependency {
        std::string code;
        std::string baseVersion;

        auto operator<=>(const Dependency&) const = default;
    };

    explicit LocalizedProduct(ProductDefinition& owner);

    /// The installer type of a `languageSet` element; one without a package type is installed from media.
    static InstallerType installerTypeOf(const XMLNodePtr& languageSet);

    /// Reads a `languageSet` element and registers the set with its definition under each locale that it lists.
    void parseLanguageSetAttributes(const XMLNodePtr& languageSet, ChannelPtr sourceChannel);

    const std::string& getManifestURL() const { return manifestURL_; }
    const std::string& getManifestFileName() const { return manifestFileName_; }
    /// The code that identifies the package with its installer; may be empty.
    const std::string& getPrimaryProductCode() const;
    /// The name under which this set serves the locale: "mul", the locale itself, or empty when it does not.
    std::string_view getLocaleRecord(std::string_view locale) const;

    /// Is the package installed in this language? Also refreshes `installedVersions` and `installedBuildVersion`.
    InstalledCheck isProductInstalledOnMachine(const std::string& language);
    /// Is the package installed in any language?
    InstalledCheck getInstalledProductCodes() const;
    /// The codes of a media product that the interface layer reports as partly installed.
    std::vector<std::string> getRegisteredProductCodes() const;

    /// Where an installed media product starts from; empty when unknown or missing on disk.
    static std::string getLaunchPathForPLOVProductCodes(const std::string& productCode,
                                                        const std::vector<std::string>& additionalProductCodes);

    ProductDefinition* const definition;
    ChannelPtr channel;
    InstallerType installerType = InstallerType::PLOV;
    std::string name;
    std::string suiteType;
    std::string installSize;

    std::string downloadHost;  ///< the base of relative download addresses
    std::string qxtURL;
    std::string jxVersion;

    std::string productCode;  ///< of a media product, in curly braces
    std::vector<std::string> additionalProductCodes;
    std::vector<std::string> upgradeProductCodes;

    std::string packageCode;  ///< of a package of another installer
    std::string bundleId;
    std::string bundleVersion;
    std::string fileType;
    std::vector<std::string> additionalPackageCodes;
    std::vector<Bundle> additionalBundleIDVersions;

    std::vector<Dependency> dependencies;
    std::vector<std::string> installedVersions;  ///< of a QD package, as the installer library last reported them
    std::string installedBuildVersion;           ///< of a QD package, from the products database

private:
    void parseAdditionalProductCodes(const XMLNodePtr& languageSet);
    void parseAdditionalPackageCodes(const XMLNodePtr& languageSet);
    void parseAdditionalBundleIDVersions(const XMLNodePtr& languageSet);
    void parseUrls(const XMLNodePtr& languageSet);
    void parseLocales(const XMLNodePtr& languageSet);
    void parseUpgradeProductCodes(const XMLNodePtr& languageSet);
    void parseDependencies(const XMLNodePtr& languageSet);

    std::vector<std::string> mediaProductCodes() const;
    bool namesPackage() const { return !packageCode.empty() || !bundleId.empty(); }
    std::vector<std::string> findInstalledPackageCodes() const;
    bool isQDPackageInstalled(const std::string& language);

    std::string manifestURL_;
    std::string manifestFileName_;
};

/// The file that starts an installed package of another installer; empty unless its location is an existing file.
std::string resolveInstallLocation(const std::string& packageCode, const std::string& bundleId,
                                   const std::string& bundleVersion, const std::string& fileType);

}  // namespace orvane::Pellworth
