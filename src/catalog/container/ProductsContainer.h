#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalog/definition/ChannelInfo.h"
#include "catalog/definition/InstallerType.h"
#include "catalog/definition/ProductId.h"
#include "catalog/product/ProductFwd.h"

namespace orvane::Pellworth {

class ProductDefinition;
class SingleProductSession;
class UpdatesInfoContainer;
class XMLNodePtr;
struct AppInfoEntry;
struct RecommendingProductsInfo;

inline constexpr std::string_view kCurrentVersionSection = "current-version";
inline constexpr std::string_view kNewAppSection = "newapp";
inline constexpr std::string_view kPreviousVersionSection = "previous-version";

/// Whether a query takes in the products that an operation is working on.
enum class BusyProducts { Skip, Admit };

/// The listed products by section name; a section without products is absent.
using ProductSections = std::map<std::string_view, ProductList>;

/// Every desktop product of the catalogue, one record per code and version, and the stand-alone patches of the update
/// tracker. Lists come back as copies in order of code and version, so they are safe to walk while sending.
class ProductsContainer {
public:
    // Filling and finding: ProductsContainer.cpp

    void clear();
    /// Adds the product of one `product` element, unless it is known already or does not apply to this machine.
    void parseProductNode(const XMLNodePtr& product, const ChannelPtr& channel);
    void addProductSession(std::string_view channelName, const ProductPtr& product);
    /// Adds a product for each stand-alone patch channel that has none yet.
    void createStandAlonePatchProducts(const UpdatesInfoContainer& updates);

    /// Null when the catalogue lacks it. An empty version asks for the code's highest.
    ProductPtr getProductSession(const std::string& code, const std::string& version) const;
    ProductPtr getProductSession(const ProductId& id) const;
    ProductPtr getHighestVersionProduct(const std::string& code) const;
    bool isHighestVersion(const ProductSessionData& product) const;
    /// Works out the code's highest version again, passing over versions that the user cannot be offered.
    void updateHighestVersion(const std::string& code);

    ProductList getAllProducts() const;
    /// The versions of each code, highest first. Copy what you walk while sending.
    const std::map<std::string, ProductList>& versionsByCode() const { return versionsByCode_; }
    const ProductList& getVersions(const std::string& code) const;

    // Links between versions: ProductLinks.cpp

    void linkUninstallVersions();
    void linkUpdateVersions();
    /// Links the versions of one code again, now that some of them turned out not to be applicable.
    void relinkUpdateVersions(const std::string& code);

    // The sections of the list: ProductGrouping.cpp

    ProductSections groupProductsIntoSections();
    /// The product, listed or hidden, that the last grouping filed under a key ("code_version"), or null.
    ProductPtr getHiddenProduct(const std::string& key) const;

    // Queries: ProductQueries.cpp

    /// Products with an update, then the stand-alone patches; idle ones unless asked otherwise.
    /// `InstallerType::None` admits every type.
    ProductList getProductsWithUpdates(bool includeHiddenDependencies,
                                       InstallerType installerType = InstallerType::None,
                                       BusyProducts busy = BusyProducts::Skip) const;
    /// Highest versions offered beside an installed older one.
    ProductList getPreviousVersionUpdates() const;
    /// New versions and patches within the current version group, by sort index.
    ProductList getNewAppUpdates() const;
    /// Patches outside the current version group.
    ProductList getPatchUpdates() const;
    /// New versions outside the current version group.
    ProductList getAppUpdates() const;
    /// Installed products, then the stand-alone patches.
    ProductList getInstalledProducts() const;
    /// The stand-alone patches that apply to something installed.
    ProductList getStandAlonePatchProducts() const;
    ProductList getAllStandAlonePatchProducts() const;
    std::vector<std::string> getAllInstalledProductCodes() const;
    ProductList getUnsupportedOnThisOSProducts() const;
    ProductList getAutoInstallProducts() const;
    ProductList getAutoUpdateProducts() const;
    /// Appends the launch entries of every version of a code; returns how many.
    int appendProductEntriesForCode(const std::string& code, std::vector<AppInfoEntry>& entries) const;
    /// Whether an operation runs on any product.
    bool isAnyProductFlagged() const;

    // The versions of one QD product: QDVersionQueries.cpp

    /// Whether an applicable higher version patches this one.
    bool isPatchOfOtherQDVersion(const ProductSessionData& product) const;
    /// The highest version, applicable or not, that patches this one; empty when none does.
    std::string getHighestInstalledQDVersion(const ProductSessionData& product) const;
    /// The running session of another version of the same base, or null.
    std::shared_ptr<SingleProductSession> findBusyQDVersion(const ProductSessionData& product) const;
    /// The installed higher version of the same base, or null.
    ProductPtr queryInstalledQDVersion(const ProductSessionData& product) const;
    /// The installed version of the same base; empty when there is none.
    std::string getInstalledQDVersion(const ProductSessionData& product) const;
    /// The highest QD version of the same base, else the product itself; null only for null.
    ProductPtr getHighestAvailablePatchVersion(const ProductPtr& product) const;
    /// The same among the applicable versions.
    ProductPtr getHighestApplicablePatchVersion(const ProductPtr& product) const;

private:
    void addStandAlonePatchProduct(const RecommendingProductsInfo& channel);
    void raiseHighestVersion(const ProductDefinition& definition);
    ProductList getVersionsInKeyOrder(const std::string& code) const;

    void addUpdateVersionLinks(ProductSessionData& product) const;
    void addUpdateVersionRange(ProductSessionData& product, bool openEnded, std::string_view from,
                               std::string_view to) const;
    void applyUpdateVersionLinks(const ProductSessionData& product) const;
    void applyUninstallVersionLinks(const ProductSessionData& product) const;

    void fileListedProduct(const ProductPtr& product);
    bool isSuperseded(const ProductSessionData& product) const;

    template <typename Predicate>
    ProductList select(Predicate matches) const;
    bool hasPatchUpdate(const ProductSessionData& product) const;

    std::map<ProductId, ProductPtr> allProdsQorVersionAndSessionsInfo_;
    std::map<std::string, ProductList> versionsByCode_;
    std::unordered_map<std::string, std::string> highestVersionByCode_;
    std::unordered_map<std::string, ProductPtr> listedProductsByKey_;
    ProductList standAlonePatchProducts_;
    std::set<std::string> standAloneChannels_;  ///< the ids of their channels
};

/// The products of the current load.
ProductsContainer& catalogProducts();

/// Whether a system version lies in a range of the catalogue: "6.1-6.3", "10.0-" or exactly "10.0".
bool isOSVersionInRange(std::string_view range, std::string_view osVersion);

}  // namespace orvane::Pellworth
