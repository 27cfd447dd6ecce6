#include "host/ErrorDialog.h"

#include <algorithm>

#include "core/GlobalSessionProxy.h"
#include "host/HostMessage.h"
#include "host/handlers/HandlerTables.h"
#include "tests/support/PanelFixture.h"

namespace orvane::Pellworth {
namespace {

using ErrorDialogTest = PanelFixture;

TEST_F(ErrorDialogTest, AButtonIsRelayedAsAClickOnTheControlThatItStandsFor) {
    struct Case {
        const char* callback;
        const char* context;
        const char* click;
    };
    for (const auto& [callback, context, click] : {
             Case{"ErrorDialogCallbackHandler", "MOSS_1.0", "primary 4004 retry"},
             Case{"ErrorDialogCallbackHandlerTertiary", "MOSS_1.0", "tertiary 4004 retry"},
             Case{"ErrorDialogCallbackHandlerCancel", "MOSS_1.0", "secondary 4005 cancel"},
             Case{"ErrorDialogCallbackHandlerLink", "", "link 4006 link"},
             Case{"OnPebrelErrorCloseCancel", "", "secondary 0 cancel"},
         }) {
        SCOPED_TRACE(callback);
        invokeHandler({.message = callback, .xmlData = context});
        ASSERT_FALSE(sent("PropertyChange").empty());
        const XMLParser relayed = XMLParser::fromString(sent("PropertyChange").back());
        EXPECT_EQ(relayed.text("//context"), context);
        EXPECT_EQ(relayed.text("//buttonClicked") + " " + relayed.text("//componentID") + " " +
                      relayed.text("//componentMode"),
                  click);
    }
}

TEST_F(ErrorDialogTest, TheAlertAboutAPreferenceStandsForNoControl) {
    onErrorDialogPrimary("PrefUpdate");
    EXPECT_THAT(sent("PropertyChange"), testing::IsEmpty());
}

/// The alert of a failed load can outlive it, once a later load has run.
TEST_F(ErrorDialogTest, TheAlertOfAFailedLoadBringsBackTheSpinnerOnlyWhileThatLoadIsStopped) {
    const auto spinners = [this] {
        return std::ranges::count_if(sent("PropertyChange"),
                                     [](const std::string& text) { return text.find("<ShowSpinner/>") != text.npos; });
    };
    onPebrelErrorClose("");
    EXPECT_EQ(spinners(), 0);

    globalSession().continueWorkflow = false;
    onPebrelErrorClose("");
    EXPECT_EQ(spinners(), 1);
}

}  // namespace
}  // namespace orvane::Pellworth
