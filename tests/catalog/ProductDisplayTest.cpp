#include "catalog/product/ProdErrorMode.h"
#include "core/CommandLineProxy.h"
#include "host/VostrelBLManager.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SingleProductSession.h"
#include "tests/catalog/ModelFixture.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProductDisplay : public ModelFixture {
protected:
    ProductDisplay() {
        // Without an interface of its own the panel sends every update straight to the container.
        commandLine().parseArguments("<args><mode>zylUpdater</mode></args>", /*isFirstLaunch=*/true);
        load({{"A", "1", "qdPackage"}, {"B", "1"}, {"H", "1", "PLOV", {{"isVisibleProduct", "False"}}}});
        globalSession().sessionData.headerBarProductKey = "A_1";
    }

    /// The matches of the query in each message of this name, joined with "|".
    Texts shown(const std::string& name, XPath query) const {
        Texts messages;
        for (const XMLParser& payload : sent(name)) {
            std::string& line = messages.emplace_back();
            for (const std::string& text : payload.stringValueListForXQuery(query))
                line += (line.empty() ? "" : "|") + text;
        }
        return messages;
    }

    Texts progressRows() const {
        return shown(
            "UpdateUI",
            "//progressPercentText | //isCanceledEnabled | //progressText | //currUIActivity | //workflowType");
    }

    static void start(ProductSessionData& target, QDWorkflowType workflow) {
        const auto session = std::make_shared<SingleProductSession>(target.shared_from_this(), workflow);
        productSessions().addSession(target.key, session);
        target.currentSession = session;
    }
};

TEST_F(ProductDisplay, ProgressOnlyGrowsUntilTheOperationWaitsAgain) {
    ProductSessionData& a = product("A_1");
    start(a, QDWorkflowType::QD_INSTALL_WORKFLOW);
    a.showWaitingProgress();
    for (const int percent : {0, 50, 40, 50}) a.setProgressPercent(percent, true, true);
    a.showExtractingProgress();
    a.setProgressPercent(10, false, false);
    a.showInstallComplete(false, false);

    EXPECT_THAT(progressRows(), ElementsAre("true|Waiting|install", "0%|true|install", "50%|true|install",
                                            "false|Extracting|install", "10%|false|install"));
    EXPECT_THAT(shown("UpdateHeaderBar", "//headerText | //animateIcon"),
                ElementsAre("Installing A |true", "Installing A |true", "Extracting A... |true", "false"));
    EXPECT_THAT(shown("any.zelm.app.ProductDeploymentEvent", "//progress"), testing::IsSupersetOf({"0", "50", "10"}));
}

TEST_F(ProductDisplay, AnUninstallationSaysSoEvenBeforeItHasASession) {
    ProductSessionData& b = product("B_1");
    b.showWaitingProgressNoCancel(/*uninstall=*/true);
    for (const int percent : {-1, 30, 20}) b.setUninstallProgressPercent(percent);

    EXPECT_THAT(progressRows(), ElementsAre("false|Waiting|Uninstall|uninstall",
                                            "false|Uninstalling|Uninstall|uninstall", "30%|false|Uninstall|uninstall"));
    EXPECT_THAT(sent("UpdateHeaderBar"), IsEmpty()) << "the header bar follows another product";
}

TEST_F(ProductDisplay, WideBracketsAreTakenOffAPercentageWhole) {
    const auto dictionary = [](const std::string&) { return "<localizedData><data>（{0}％）</data></localizedData>"; };
    moduleManager().localizer = Localizer({dictionary});
    product("B_1").setProgressPercent(42, true, false);
    moduleManager().localizer = {};

    EXPECT_THAT(shown("UpdateUI", "//progressPercentText"), ElementsAre("42％"));
}

TEST_F(ProductDisplay, NothingIsShownOfAHiddenProductOrDuringShutDown) {
    globalSession().sessionData.headerBarProductKey = "H_1";
    product("H_1").showExtractingProgress();
    globalData().shuttingDown = true;
    product("A_1").showCancellingProgress();

    EXPECT_THAT(sent("UpdateUI"), IsEmpty());
    EXPECT_THAT(sent("UpdateHeaderBar"), IsEmpty());
    EXPECT_TRUE(product("A_1").hasViewMode(ViewModeId::Install));
}

TEST_F(ProductDisplay, AnErrorDimsThePanelOnlyOnceAndEndsWithARefresh) {
    BaseErrorVo error;
    error.errTitle = "UninstallErrors/uninstallFailed";
    error.showScrim = true;
    ProductSessionData& b = product("B_1");
    b.showError(error);

    EXPECT_FALSE(error.showScrim);
    EXPECT_FALSE(static_cast<const ProdErrorMode&>(*b.viewMode).error.showScrim);
    b.refreshProductMode(/*notify=*/true);
    EXPECT_THAT(shown("UpdateUI", "//object/mode | //currUIActivity"), ElementsAre("error|Uninstall", "install"));
}

}  // namespace
}  // namespace orvane::Pellworth
