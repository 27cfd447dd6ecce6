#include "install/commands/qd/QDMachine.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {
namespace {

using enum QDWorkflowType;
using testing::ElementsAre;
using testing::IsEmpty;

/// What the user and the analytics are told of the set-up process's messages.
class SetupReports : public PanelFixture {
protected:
    SetupReports() {
        on(kSendAnalytics, [this](const Notification& sent) { events.push_back(sent.body<AnalyticsEventVo>()); });
    }

    void start(QDWorkflowType workflow) {
        session = std::make_shared<SingleProductSession>(product, workflow);
        events.clear();
    }

    static SetupMessage message(const std::string& data) {
        return SetupMessage(XMLParser::fromString("<QDSetupMsg><MsgData>" + data + "</MsgData></QDSetupMsg>"));
    }

    static SetupMessage failure(int code, int progressType = 8) {
        return message("<progressType>" + std::to_string(progressType) + "</progressType><errorCode>" +
                       std::to_string(code) + "</errorCode>");
    }

    /// The codes of the events that the message leads to.
    std::vector<std::string> progress(const std::string& data) {
        events.clear();
        qd::sendProgressAnalytics(*session, message(data));
        std::vector<std::string> codes;
        codes.reserve(events.size());
        for (const AnalyticsEventVo& event : events) codes.push_back(event.eventCode);
        return codes;
    }

    ProductPtr product = addProduct("KITE", "1.0", InstallerType::QDPackage);
    std::shared_ptr<SingleProductSession> session;
    std::vector<AnalyticsEventVo> events;
};

TEST_F(SetupReports, EachErrorHasItsWordsAndItsEvent) {
    constexpr auto kInstall = QD_INSTALL_WORKFLOW;
    constexpr auto kUpdate = QD_UPDATE_WORKFLOW;
    constexpr auto kUninstall = QD_UNINSTALL_WORKFLOW;
    const std::string failed = "InstallErrors/installFailed";
    const std::string download = "DownloadErrors/commonDownloadErrTitle";
    const std::string notRemoved = "UninstallErrors/uninstallFailed";
    const struct {
        QDWorkflowType workflow;
        qd::ErrorCause cause;
        std::string title, description, eventCode, errorType;
    } cases[] = {
        {kInstall, failure(104), failed, "DownloadErrors/InvalidFile", "ZELM_ERROR", "InstallationError"},
        {kInstall, failure(126), download, "DownloadErrors/InvalidFile", "ZELM_ERROR", "DownloadError"},
        {kInstall, failure(118), download, "DownloadErrors/networkUnavailable", "ZELM_RESOURCE_ERROR", "DownloadError"},
        {kInstall, failure(127), failed, "ExtractionErrors/genericExtractionErr", "ZELM_ERROR", "ExtractionError"},
        {kInstall, failure(133), failed, "InstallErrors/diskSpaceErr", "ZELM_RESOURCE_ERROR", "InstallationError"},
        {kInstall, failure(135), notRemoved, "uninstallError", "ZELM_ERROR", "GenericError"},
        {kInstall, failure(0), failed, "InstallErrors/InitializeFailed", "ZELM_ERROR", "InstallationError"},
        {kUpdate, failure(105), "ErrorUpdateFailed", "InstallErrors/InitializeFailed", "ZELM_APPS_UPDATE_FAIL",
         "GenericError"},
        {kUpdate, failure(106, 16), "ErrorUpdateFailed", "UpdateErrors/genericInstallFailure", "ZELM_APPS_UPDATE_ERROR",
         "GenericError"},
        {kUpdate, failure(189), "ErrorUpdateFailed", "InstallErrors/UpdateDiskSpaceError", "ZELM_RESOURCE_ERROR",
         "GenericError"},
        {kUninstall, failure(105), notRemoved, "uninstallError", "", "GenericError"},
        {kUninstall, failure(149), notRemoved, "InstallErrors/FolderDelError", "", "GenericError"},
        {kInstall, PanelErrorCode::ChannelFailed, failed, "InstallErrors/relaunchVPK", "ZELM_ERROR", "GenericError"},
        {kInstall, PanelErrorCode::DownloadFailed, download, "DownloadErrors/genericHTTPError", "ZELM_ERROR",
         "GenericError"},
        {kInstall, PanelErrorCode::OSComponentMissing, failed, "InstallErrors/OSComponentMissingError",
         "ZELM_RESOURCE_ERROR", "GenericError"},
        {kUpdate, PanelErrorCode::AdminPrivilegeFailed, "ErrorUpdateFailed", "UpdateErrors/adminPriviledgeUpdateErr",
         "ZELM_APPS_UPDATE_ERROR", "GenericError"},
        {kUninstall, PanelErrorCode::SetupTerminated, notRemoved, "UninstallErrors/criticalUninstallErr", "",
         "GenericError"},
    };
    for (const auto& each : cases) {
        start(each.workflow);
        BaseErrorVo error;
        EXPECT_FALSE(qd::populateErrorDetails(*session, error, each.cause));

        SCOPED_TRACE(std::string(operationName(each.workflow)) + " " + error.errCode);
        EXPECT_EQ(error.errTitle, each.title);
        EXPECT_EQ(error.errDesc, each.description);
        EXPECT_EQ(events.back().eventCode, each.eventCode);
        EXPECT_EQ(events.back().errorType, each.errorType);
        EXPECT_EQ(events.back().errorCode, error.errCode);
    }
}

TEST_F(SetupReports, AReplacementFailsAsAnUpdateAndNamesOnlyThePackagesThatFailed) {
    start(QD_INSTALL_WORKFLOW);
    session->appUpdate = true;
    BaseErrorVo error;
    qd::populateErrorDetails(*session, error, message(R"(<errorCode>145</errorCode><packages>
        <package><errorCode>0</errorCode></package><package><errorCode>131</errorCode></package>
        <package><packageID>core</packageID><packageSize>3145728</packageSize><errorCode>145</errorCode></package>
        </packages>)"));

    EXPECT_EQ(error.errTitle, "ErrorUpdateFailed");
    EXPECT_EQ(error.subTitleGlosID, "ErrorUpdating");
    EXPECT_THAT(sent("any.zelm.app.ProductDeploymentEvent").back(), testing::HasSubstr("Update-Error"));
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events[0].eventCode, "ZELM_QD_PACKAGE_ERROR");
    EXPECT_EQ(events[0].params["ZELM_QD_PACKAGE_ID_PVALUE"], "core");
    EXPECT_EQ(events[0].params["ZELM_QD_PACKAGE_SIZE"], "3");
    EXPECT_EQ(events[0].params["ZELM_QD_PACKAGE_TOTALCOUNT"], "3");
}

TEST_F(SetupReports, MilestonesAreReportedAsTheyArePassed) {
    const auto run = [](int download, int install) {
        return "<downloadPercentage>" + std::to_string(download) + "</downloadPercentage><installPercentage>" +
               std::to_string(install) + "</installPercentage>";
    };
    const auto package = [](int percent) {
        return "<packages><package><packageID>core</packageID><pkgDlPercent>" + std::to_string(percent) +
               "</pkgDlPercent><pkgExPercent>-1</pkgExPercent><pkgInPercent>-1</pkgInPercent></package></packages>";
    };
    start(QD_INSTALL_WORKFLOW);
    EXPECT_THAT(progress(run(30, 0) + package(0)), ElementsAre("ZELM_QD_PACKAGE_DL_START", "ZELM_DL_25_PERCENT"));
    EXPECT_THAT(progress(run(80, 1) + package(0)),
                ElementsAre("ZELM_DL_50_PERCENT", "ZELM_DL_75_PERCENT", "ZELM_INSTALL_START"));
    EXPECT_THAT(progress(run(100, 30) + package(100)),
                ElementsAre("ZELM_QD_PACKAGE_DL_END", "ZELM_DL_END", "ZELM_INSTALL_25_PERCENT"));
    EXPECT_THAT(progress(run(100, 30) + package(100)), IsEmpty());

    start(QD_UPDATE_WORKFLOW);
    EXPECT_THAT(progress(run(100, 100)), ElementsAre("ZELM_APPS_UPDATE_DL_END"));
    start(QD_UNINSTALL_WORKFLOW);
    EXPECT_THAT(progress(run(100, 100) + package(100)), IsEmpty());
}

}  // namespace
}  // namespace orvane::Pellworth
