/*
 * Sends analytics events through the registered command and compares the parameters that reach two
 * channels. The fixture gives its session known keys and registers it; report then sends one event
 * and turns the newest message of a channel into a line of name=value pairs, or into nothing when
 * the channel stayed silent. The tests cover the order of the parameters, the events that one
 * channel leaves out, and the silence after an update has succeeded.
 */
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/commands/SendAnalyticsCommand.h"
#include "updates/SingleUpdateSession.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

constexpr const char* kZvn = "zelm.analytics.zvn.sendEvent";
constexpr const char* kIngest = "zelm.analytics.ingest.sendEvent";

class Analytics : public PanelFixture {
protected:
    // The keys are easy to recognise in the output: {S} comes back as Session_ID and {K} as
    // Sequence_ID, while the ingest channel writes the latter as K, without its braces.
    Analytics() {
        facade().registerCommand<SendAnalyticsCommand>();
        globalSession().sessionData.workflowSession.sessionKey = "{S}";
        session->nativeSession.sessionKey = "{K}";
        productSessions().addSession("{K}", session);
    }

    /// The parameters that the event gives on a channel, as "name=value" in their order; empty when none is sent.
    static std::string report(const char* channel, const AnalyticsEventVo& event) {
        // Messages of earlier events stay in the list, so only a growth of the count proves that
        // this event was sent; without the check, back() would return an old report.
        const size_t before = sent(channel).size();
        sendAnalytics(event);
        if (sent(channel).size() == before) return {};

        std::vector<std::string> params;
        for (const XMLNodePtr& param :
             XMLParser::fromString(sent(channel).back()).getNodeListForXQuery("//eventParam")) {
            params.push_back(param.attribute("name") + "=" + param.text());
        }
        return StringUtils::join(params, " ");
    }

    /// It has no preferences of its own.
    const ProductPtr product = addProduct("KITE", "1.0", InstallerType::QDPackage);
    const std::shared_ptr<SingleProductSession> session =
        std::make_shared<SingleProductSession>(product, QDWorkflowType::QD_INSTALL_WORKFLOW);
};

TEST_F(Analytics, EachZvnEventHasItsOwnParametersInOrder) {
    // Three different percentages show which one a parameter takes: a cancel reports 40 and then
    // 10 under the same name, and 25 as the overall progress.
    session->downloadPercent = 40;
    session->installPercent = 10;
    session->overallPercent = 25;
    session->progress.bytesPerSecond = 192;
    session->lastResult.errorMessageText = "disk";
    const std::string ofProduct = "Product_ID=KITE Product_Version=1.0 Product_Language= ";
    const std::string ofSession = "DL_Init=ZELM " + ofProduct + "Sequence_ID={K} ";

    // The first case gives b before a and expects a before b, because the extra parameters are
    // ordered by name. In the cancel case 192 bytes per second are expected as 1.5, that is 192 /
    // 128.
    const std::pair<AnalyticsEventVo, std::string> cases[]{
        {{.eventCode = "OTHER", .params = {{"b", "<2>"}, {"a", "1"}}}, "DL_Init= a=1 b=<2>"},
        {{.eventCode = "ZELM_APPS_UNINSTALL_END", .productData = product}, ofProduct + "ZELM_KOVAR_BUILD_PVALUE=QD"},
        {{.eventCode = "ZELM_DL_START", .productSession = session},
         ofSession + "ZELM_KOVAR_BUILD_PVALUE=QD ZELM_REQUEST_ORIGINATING_SOURCE_PVALUE=ZEL"},
        {{.eventCode = "ZELM_APPS_QD_CANCEL", .productSession = session},
         ofSession + "ZELM_installorupdate_progress=40 PREVO_DownloadRate=1.5 ZELM_DL_Complete_BefCancel=40 "
                     "ZELM_Install_Upgrade_BtnClickTime=0 ZELM_APPS_DL_Cancel_QueueLst_Count=1 "
                     "ZELM_APPS_DL_Cancel_QueueLst=KITE_1.0 ZELM_installorupdate_progress=10 ZELM_qdProgress=25 "
                     "ZELM_KOVAR_BUILD_PVALUE=QD"},
        {{.eventCode = "ZELM_APPS_UPDATE_FAIL",
          .errorType = "DownloadError",
          .errorCode = "7",
          .productSession = session},
         ofSession +
             "ZELM_IsUpdateAfterInstall=No Error_Type=DownloadError Error_Code=7 ZELM_Failure_Scenario=Download "
             "ZELM_qdProgress=25 ZELM_KOVAR_BUILD_PVALUE=QD Error_Subcode_Details=disk"},
        {{.eventCode = "ZELM_TARNWICK_FILTER", .filter = "Media", .filterOrigin = "Menu", .productData = product},
         "DL_Init=ZELM " + ofProduct + "ZELM_TARNWICK_FILTER_PVALUE=Media ZELM_TARNWICK_FILTER_ORIGIN_PVALUE=Menu"},
        {{.eventCode = "ZELM_APPS_INSTALL_UPDATE_PREFUPGRET"}, "DL_Init= ZELM_Pref_Upg_Ret=Upgrade"},
    };
    // The session key leads the parameters of every case, even of those without a product.
    for (const auto& [event, params] : cases) EXPECT_EQ(report(kZvn, event), "Session_ID={S} " + params);
    // The last case has set no sub-code, and the document says so with a fixed word.
    EXPECT_EQ(XMLParser::fromString(sent(kZvn).back()).text("/event/eventSubCode"), "NULL_SUB_CODE");

    // Cleared last, since the cases above share this product and expect QD from it.
    product->localizedProduct = nullptr;
    EXPECT_THAT(report(kZvn, {.eventCode = "OTHER", .productSession = session}), EndsWith("BUILD_PVALUE=PLOV"));
}

TEST_F(Analytics, TheIngestChannelTakesOnlyTheEventsThatItHasWordsFor) {
    const std::string content = "content.id=KITE content.name=KITE";
    const std::string consumer = " consumer.client_id=KITE consumer.name=KITE consumer.version=1.0";
    // A launch by AutoLaunch gives an event of the type auto, one from a ROW gives click. In the
    // last case the Product_ID among the parameters wins over productCode, so content.id is X and
    // not KITE.
    const std::pair<AnalyticsEventVo, std::string> cases[]{
        {{.eventCode = "INGEST_PII_DIALOG", .eventSubCode = "BACK_CLICK", .productSession = session},
         "event.workflow=Apps:PII event.type=click event.subtype=back event.context_guid=K " + content},
        {{.eventCode = "ZELM_DL_50_PERCENT", .productSession = session},
         "event.workflow=Apps:App event.type=download event.context_guid=K content.id=KITE event.value=50% "
         "content.name=KITE" +
             consumer},
        {{.eventCode = "ZELM_QD_PACKAGE_DL_END",
          .productData = product,
          .params = {{"ZELM_QD_PACKAGE_ID_PVALUE", "P"}}},
         "event.workflow=Apps:App event.type=download-package event.subtype=end event.context_guid= " + content +
             consumer + " event.value=P"},
        {{.eventCode = "ZELM_LAUNCHAPP", .launchSource = "AutoLaunch", .productData = product},
         "event.type=auto event.subtype=app-launch event.workflow=Apps:App " + content},
        {{.eventCode = "INGEST_ZELM_LAUNCHAPP", .eventSubCode = "ROW", .productData = product},
         "event.type=click event.value=app event.subtype=app-launch event.workflow=Apps:App " + content},
        {{.eventCode = "ZELM_PRODUCT_LINK_CLICK",
          .productCode = "KITE",
          .params = {{"Product_ID", "X"}, {"ZELM_Product_Link_Mode", "WhatsNew_Web"}}},
         "event.workflow=Apps:App event.type=click event.subtype=whats-new event.value=install-or-full-update "
         "content.id=X"},
    };
    // The selected tab leads each report below, as the subcategory Installed Apps.
    globalData().selectedTabId = "Installed";
    for (const auto& [event, params] : cases) {
        EXPECT_EQ(report(kIngest, event), "event.subcategory=Installed Apps " + params);
    }
    // The event code that was taken above is dropped when the launch comes from Tarnwick.
    EXPECT_EQ(report(kIngest, {.eventCode = "ZELM_LAUNCHAPP", .launchSource = "Tarnwick"}), "");
    EXPECT_EQ(report(kIngest, {.eventCode = "OTHER"}), "");

    // ZELM_DL_START does go out on the other channel through sendAnalytics, so an unchanged count
    // shows that this call bypasses it.
    const size_t zvnEvents = sent(kZvn).size();
    sendIngestAnalytics({.eventCode = "ZELM_DL_START"});
    EXPECT_EQ(sent(kZvn).size(), zvnEvents);
}

TEST_F(Analytics, AnUpdateThatHasSucceededIsNotReportedAgainExceptForItsFailures) {
    const auto update = std::make_shared<SingleUpdateSession>(addProduct("PIER", "1.0"));
    update->updates.resize(2);
    update->updates[0].refId = "PIER/1";
    update->updates[1].refId = "PIER/2";
    const auto reportOf = [&](const std::string& step) {
        return report(kZvn,
                      {.eventCode = "ZELM_APPS_UPDATE_" + step, .errorType = "DownloadError", .updateSession = update});
    };

    // The first success is still reported, and from then on it silences the update that it names.
    EXPECT_THAT(reportOf("SUCCESS"), HasSubstr("Product_Language=en_US Update_ID=PIER/1 Product_Language=en_US"));
    for (const char* step : {"SUCCESS", "DL_START", "DL_END", "INSTALL_START"}) EXPECT_EQ(reportOf(step), "") << step;
    for (const char* step : {"DL_CANCEL", "ERROR"}) EXPECT_THAT(reportOf(step), HasSubstr("PIER/1")) << step;

    // The silence belongs to one update, not to the session. Only the download has moved on to
    // PIER/2, so its start is reported, while the installation still concerns PIER/1 and stays
    // silent.
    update->downloadIndex = 1;
    EXPECT_THAT(reportOf("DL_START"), HasSubstr("PIER/2"));
    EXPECT_EQ(reportOf("INSTALL_START"), "");
}

}  // namespace
}  // namespace orvane::Pellworth
