#pragma once

#include <compare>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/definition/ChannelInfo.h"
#include "catalog/definition/InstallerType.h"
#include "catalog/definition/LocalizedProduct.h"
#include "catalog/definition/ProductId.h"
#include "catalog/definition/UpdateDialogData.h"

namespace orvane::Pellworth {

class XMLNodePtr;

/// On which platform, in which language and from which source the user is to get a product.
struct UserContextEntry {
    std::string platform;
    std::string locale;
    std::string version;
    std::string source;
};

/// One installed application in the answer to "GetProductInfo".
struct AppInfoEntry {
    std::string appLaunchPath;
    std::string version;
    bool isActive = false;  ///< an operation runs on the product; the answer writes "1" or an empty text
    std::map<std::string, std::string> attributes;
};

/// Whether a referenced product is installed before or after the product that names it.
enum class ReferenceSequence { Pre, Post };

/// One product version of the catalogue, seen through one of its platforms and one installer type.
class ProductDefinition {
public:
    /// Ordered by the sort order as text, so "100" comes before "20".
    struct Category {
        std::string sortOrder;
        std::string name;

        auto operator<=>(const Category&) const = default;
    };

    /// The locale name of a language set that serves every language.
    static constexpr std::string_view kMultiLanguage = "mul";

    ProductDefinition() = default;
    ProductDefinition(const ProductDefinition&) = delete;
    ProductDefinition& operator=(const ProductDefinition&) = delete;

    /// Fills the definition from a `product` element and one of its `platform` elements, and runs the product's
    /// compatibility script. False when the platform has no language set of the installer type.
    bool initWithXML(const XMLNodePtr& product, const XMLNodePtr& platformNode, const ChannelPtr& channel,
                     InstallerType type, bool osCompatible);

    ProductId id() const { return {code, version}; }
    bool isQDPackage() const { return installerType == InstallerType::QDPackage; }

    /// The first value of a custom entry; empty when there is none.
    const std::string& getCustomEntryValue(std::string_view key) const;
    const std::vector<std::string>& getCustomEntryValues(std::string_view key) const;
    /// Whether the first value of a custom entry, in lower case, is `word`.
    bool customEntryIs(std::string_view key, std::string_view word) const;

    bool shouldShowNotice() const;
    bool isVersionDisabled() const;
    bool isUwpProduct() const;
    const std::string& getBrandingName() const;
    const std::string& getUiSectionOverride() const;
    const std::string& getProductWhatsNewPage() const { return getCustomEntryValue("prodWhatsNewPage"); }
    /// The tagline in the user-interface locale, else in "en_US".
    std::string getProductDescriptionTagline() const;
    /// Appends the `categories` element to a product's row.
    void writeCategoriesXml(const XMLNodePtr& row) const;

    /// The set for a locale, or null. Unless `exactOnly`, the "mul" set serves every locale without one of its own.
    LocalizedProduct* getLocalizedProductForLocale(std::string_view locale, bool exactOnly = false) const;
    bool hasMulLanguageSet() const;
    /// Lets the "mul" set, if there is one, stand under each of these locales too.
    void shareMulLanguageSet(const std::set<std::string>& locales);
    /// The language to name when asking the installer library about this product: none when any will do.
    std::string languageForInstallerLibrary(const std::string& language) const;

    /// Appends one entry for each launch path not yet listed, and at least one. Returns how many.
    int appendAppInfoEntries(std::vector<AppInfoEntry>& entries) const;

    std::string code;
    std::string version;
    std::string baseVersion;
    std::string productVersion;  ///< the build
    std::string platform;
    std::string suiteType;
    std::string uwpProduct;
    std::string dependencyType;
    InstallerType installerType = InstallerType::None;
    bool upgradesOlderVersion = false;
    bool removeConflicts = false;
    /// Non-empty values in document order, the product's before the platform's.
    std::map<std::string, std::vector<std::string>, std::less<>> customEntries;

    std::string displayName;
    std::string family;
    std::string subHeading;
    std::string familySubHeading;
    std::string iconPath;
    std::string sortIndex = "0";
    std::string productInfoPage;
    std::string tutorialsPage;                          ///< for the chosen install language
    std::map<std::string, std::string> tutorialsPages;  ///< by locale
    std::set<Category> categories;
    std::vector<std::string> groups;
    bool inCurrentVersionGroup = false;
    bool showInNewApps = true;
    bool showInPrevVersion = true;

    bool systemCompatible = true;
    std::string minOsVersion;
    std::string hardwareFailureText;
    std::string hardwareOverrideMessage;
    std::set<std::string> failingRequirementTypes;

    std::vector<std::unique_ptr<LocalizedProduct>> localizedProducts;
    std::map<std::string, LocalizedProduct*, std::less<>> languageSets;  ///< by locale, into `localizedProducts`
    std::map<ReferenceSequence, std::vector<ProductId>> referencedProducts;
    std::map<std::string, std::string> baseCompatibleVersions;
    std::vector<UserContextEntry> userContexts;
    FullAppUpdateDialogData fullAppUpdateDialog;
    CurrentVersionUpdateDialogData currentVersionUpdateDialog;

private:
    std::string chooseIcon(const XMLNodePtr& product) const;
    void parseProductCustomData(const XMLNodePtr& product);
    void parseVisibility();
    void parseSubHeadingData();
    void parseFamilySubHeadingData();
    void parseFullAppUpdateDialogData();
    void parseCurrentVersionUpdateDialogData();
    void parseBaseCompatibleVersion();
    void populateGroupsInfo(const XMLNodePtr& product, const ChannelInfo& channel);
    void parseCategories(const XMLNodePtr& product);
    void parseReferencedProducts(const XMLNodePtr& product);

    void parsePlatformCustomData(const XMLNodePtr& platformNode);
    void parseSystemCompatibility(const XMLNodePtr& platformNode);
    bool parseLanguageSets(const XMLNodePtr& platformNode, const ChannelPtr& channel);
    std::vector<std::string> findLaunchPaths() const;

    void checkHardwareRequirements();
    void applyScriptVerdict(const std::string& json);
    void addFailingRequirement(std::map<std::string, std::string> requirement);
    void sendIncompatibleAnalytics(std::string_view reason) const;
};

}  // namespace orvane::Pellworth
