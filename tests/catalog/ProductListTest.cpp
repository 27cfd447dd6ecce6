#include "catalog/list/ProductsInfoDocument.h"
#include "framework/FacadeWrapper.h"
#include "sessions/AllSessionsDataProxy.h"
#include "tests/catalog/ModelFixture.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;

class ProductListDocument : public ModelFixture {
protected:
    ProductListDocument() { FacadeWrapper::getInstance().registerProxy<AllSessionsDataProxy>(); }

    static XMLNodePtr list(ProductListRefreshFlags flags = {}) {
        return buildProductsInfoDocument(catalogProducts().groupProductsIntoSections(), flags);
    }

    static Offer older(const std::string& version, const std::string& base) {
        return {.code = "A",
                .version = version,
                .entries = {{"branding_name", "Alpha"}},
                .baseVersion = base,
                .groups = "old"};
    }
};

TEST_F(ProductListDocument, TheDropDownOffersTheBestOfEachOlderBaseThatIsFreeToInstall) {
    installed = {"{A-2.0}"};
    load({older("1.0", "1.0"), older("1.1", "1.0"), older("2.0", "2.0"), older("3.0", "3.0"), {"A", "4.0"}});

    const XMLNodePtr ownRow = list().getNodeForXQuery("objects/object[context='A']");
    EXPECT_EQ(ownRow.childText("productVersion"), "3.0");
    EXPECT_EQ(ownRow.childText("previousVersionsContext"), "A_3.0{|}A_1.1{|}");
    EXPECT_EQ(ownRow.childText("previousVersionsLabel"), "Alpha{|}3.0{|}Alpha{|}1.1");

    product("A_3.0").isBusy = true;
    EXPECT_EQ(list().text("objects/object[context='A_4.0']/previousVersionsContext"), "A_1.1{|}");
    EXPECT_FALSE(product("A_3.0").previousVersionRequested);
}

TEST_F(ProductListDocument, APartialListLeavesBusyRowsAloneAndNeverCountsThem) {
    installed = {"{A-1}", "{B-1}"};
    load({{"A", "1"}, {"B", "1"}});
    product("B_1").isBusy = true;

    EXPECT_THAT(list().stringValueListForXQuery("objects/object/context"), ElementsAre("B_1", "A_1"));
    EXPECT_EQ(list().text("subsectionInstalledCount/current-version"), "1");
    EXPECT_THAT(list({.fullRefresh = false}).stringValueListForXQuery("objects/object/context"), ElementsAre("A_1"));
}

TEST_F(ProductListDocument, UpdateAllShowsForAnUpdateOfACurrentVersionUntilThatCampaignIsDismissed) {
    setFeature("apps.showUpdateAllBanner", "enabled", "spring");
    load({{"A", "1"}, {"A", "2", "PLOV", {{"updateVersion", "1"}}}});
    EXPECT_EQ(list().text("updateAllRow/isVisible"), "false");

    installed = {"{A-1}"};
    resolve();
    EXPECT_EQ(list().text("updateAllRow/isVisible"), "true");

    globalSession().globalPreferences.wasUpdateAllHidden = "spring";
    EXPECT_EQ(list().text("updateAllRow/isVisible"), "false");
}

TEST_F(ProductListDocument, ADismissedBannerGivesWayToTheNextAndAPageReplacesThemAll) {
    load({{"A", "1"}});
    globalData().showAppsBanner2016 = globalData().showAppsBanner2015 = true;
    EXPECT_EQ(list().text("bannerInfo/bannerStyle"), "QM2016");

    globalSession().globalPreferences.wasQM2016BannerCancelClicked = "1";
    EXPECT_EQ(list().text("bannerInfo/bannerStyle"), "QM2015_1");

    setFeature("apps.dynamicBannerURL", "enabled", "https://www.orvane.example/banner");
    EXPECT_FALSE(list().child("bannerInfo"));
}

}  // namespace
}  // namespace orvane::Pellworth
