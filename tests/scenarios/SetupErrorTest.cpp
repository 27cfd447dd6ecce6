#include "tests/support/SetupScenario.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kFatal = QDProgressType::FatalError;
constexpr auto kRecoverable = QDProgressType::RecoverableError;

constexpr const char* kTwoProcesses = "<errorData><conflictingProcesses><process>Sketch Pad</process>"
                                      "<process>Browser</process></conflictingProcesses></errorData>";

class SetupErrorScenario : public SetupScenario {
protected:
    void installKite() {
        load();
        click("KITE", "download");
    }

    void expectError(const std::string& code) { EXPECT_EQ(awaitRow("KITE", "error").text("errCode"), code); }
    size_t errorsShown() { return transcript().count(Match("UpdateUI").with("//object/mode", "error")); }

    /// Expects KITE to be installed in the end, after so many processes.
    void expectInstalledBy(size_t processes) {
        expectAllEnded();
        EXPECT_TRUE(isOnMachine(kKite));
        EXPECT_EQ(std::ranges::count(eventsOf("KITE"), "Install"), 1);
        EXPECT_EQ(setup().startedCount(), processes);
    }

    void expectNotInstalled() {
        expectAllEnded();
        EXPECT_EQ(modeOf("KITE"), "install");
        EXPECT_FALSE(isOnMachine(kKite));
    }
};

struct Failure {
    const char* name;
    void (*arrange)(SetupSupervisor&);
    const char* code;
    /// How many the installation takes when it is retried.
    size_t processes;
};

class SetupFailureScenario : public SetupErrorScenario, public testing::WithParamInterface<Failure> {
protected:
    SetupFailureScenario() {
        GetParam().arrange(setup());
        installKite();
        expectError(GetParam().code);
    }
};

TEST_P(SetupFailureScenario, IsRetried) {
    EXPECT_THAT(eventsOf("KITE"), ElementsAre("Install-Start", "Install-Error"));
    EXPECT_TRUE(world().host.services.signOutEnabled);
    click("KITE", "retry");
    expectInstalledBy(GetParam().processes);
}

TEST_P(SetupFailureScenario, IsCancelled) {
    click("KITE", "cancel");
    expectNotInstalled();
}

using Setup = SetupSupervisor;

template <QDProgressType kType, int kCode>
void failHalfway(Setup& setup) {
    setup.report(Setup::step("install", 50), kType, kCode);
}

INSTANTIATE_TEST_SUITE_P(
    , SetupFailureScenario,
    testing::Values(Failure{"Recoverable", failHalfway<kRecoverable, 119>, "119", 1},
                    Failure{"NoNetworkForNow", failHalfway<kRecoverable, 118>, "118", 1},
                    Failure{"NoNetwork", failHalfway<kFatal, 118>, "118", 2},
                    Failure{"SessionRefused", [](Setup& setup) { setup.refuse("qdtvbCreateSession", 105); }, "105", 2},
                    Failure{"InstallRefused", [](Setup& setup) { setup.refuse("qdtvbInstallProduct", 133); }, "133", 2},
                    Failure{"Killed", [](Setup& setup) { setup.killAt(Setup::step("install", 50)); }, "305", 2},
                    Failure{"KilledWhileWindingUp",
                            [](Setup& setup) {
                                failHalfway<kFatal, 147>(setup);
                                setup.killAt("qdtvbControlProgress");
                            },
                            "147", 2},
                    Failure{"StuckWhileWindingUp",
                            [](Setup& setup) {
                                failHalfway<kFatal, 147>(setup);
                                setup.hold("qdtvbTerminateSession");
                            },
                            "147", 2}),
    [](const auto& failure) { return failure.param.name; });

TEST_F(SetupErrorScenario, AMissingPackageIsARealErrorWithItsSummary) {
    world().layer.content.withdraw(kKite.packageUrl());
    Gate& downloading = setup().hold(step("install", 50));
    installKite();
    const std::string summary = lastRequest("qdtvbInstallProduct").text("//ClientWorkingDirectory") + "/Summary.htm";
    ASSERT_TRUE(orvane::Pellworth::FileUtils::writeFile(summary, "<html/>"));
    downloading.open();

    const Row row = awaitRow("KITE", "error");
    EXPECT_EQ(row.text("errDesc"), "DownloadErrors/genericHTTPError");
    EXPECT_EQ(row.text("errorLink[@type='file']"), summary);
}

TEST_F(SetupErrorScenario, ARefusedRetryIsAnErrorAgain) {
    setup().report(step("install", 50), kRecoverable, 119);
    setup().refuse(Match("qdtvbControlProgress").containing("QDTVB_DO_RETRY"), 106);
    installKite();
    click("KITE", "retry");
    expectError("106");
    click("KITE", "retry");
    expectInstalledBy(2);
}

TEST_F(SetupErrorScenario, ProxyCredentialsGoToTheWaitingProcess) {
    setup().report(step("install", 25), kRecoverable, 124);
    installKite();
    await("ShowProxyDialog");
    world().host.account.setProxyCredentials("sam", "open sesame");
    container().post(
        {.name = "proxyCredentialsUpdated", .xml = world().host.account.proxyPreferences(), .enableLog = false});
    expectInstalledBy(1);
    EXPECT_EQ(lastRequest("qdtvbControlProgress").text("//RequestInfo/ProxyPassword"), "open sesame");
    EXPECT_EQ(errorsShown(), 0);
}

TEST_F(SetupErrorScenario, ConflictingProcessesAreNamedUntilTheUserGoesOn) {
    setup().report(step("install", 75), kFatal, 131, kTwoProcesses);
    setup().report(step("install", 50), kRecoverable, 131, kTwoProcesses);
    installKite();
    const Popup popup = awaitPopup();
    EXPECT_EQ(popup.style, "ConflictingProcess");
    EXPECT_THAT(popup.title, HasSubstr("To install Kite"));
    EXPECT_THAT(popup.text("bodyText"), HasSubstr("- Sketch Pad<br>- Browser<br>"));
    EXPECT_EQ(popup.text("bodyData"), "Sketch Pad,Browser");

    answer("primary");
    EXPECT_EQ(setup().startedCount(), 1);
    answer("primary");
    expectInstalledBy(2);
    EXPECT_EQ(errorsShown(), 0);
}

TEST_F(SetupErrorScenario, AnUnattendedRunGivesWayToConflictingProcessesSilently) {
    addCustomEntry(kite, "autoInstall", "true");
    setup().report(step("install", 50), kFatal, 131, kTwoProcesses);
    load();
    EXPECT_EQ(await("ElevatedTaskRequest").text("//shouldShowPrompt"), "False");
    EXPECT_THAT(ui().view().popups, IsEmpty());
    expectNotInstalled();
}

TEST_F(SetupErrorScenario, TheDialogOfAProcessThatHasGoneIsAnsweredInVain) {
    // The first is the dialog of the check before the operation, the second that of the process's own finding.
    world().layer.programs.start("KITE", "Kite");
    installKite();
    setup().kill();
    expectError("305");
    answer("tertiary");
    expectError("305");

    world().layer.programs.quit("KITE");
    setup().report(step("install", 50), kRecoverable, 131, kTwoProcesses);
    click("KITE", "retry");
    setup().kill();
    expectError("305");
    answer("primary");
    EXPECT_EQ(setup().startedCount(), 2);

    click("KITE", "retry");
    expectInstalledBy(3);
}

TEST_F(SetupErrorScenario, AProcessKilledAfterACancelRaisesNoError) {
    setup().hold(step("install", 50));
    setup().killAt("qdtvbControlProgress");
    installKite();
    click("KITE", "cancel");
    EXPECT_EQ(errorsShown(), 0);
    expectNotInstalled();

    container().finalize();
    EXPECT_EQ(transcript().countLogged("Waiting for Tarnwick to close running sessions."), 0);
}

TEST_F(SetupErrorScenario, FinalizeCancelsTheRunningOperation) {
    setup().hold(step("install", 50));
    installKite();
    container().finalize();
    EXPECT_TRUE(setup().waitUntilGone());
    EXPECT_THAT(requests(), ElementsAre("qdtvbCreateSession", "qdtvbInstallProduct", "QDTVB_DO_CANCEL",
                                        "qdtvbTerminateSession", "Quit"));
}

TEST_F(SetupErrorScenario, ARequestThatIsTooLargeFailsAndItsRetryKeepsItsTurn) {
    world().host.account.setProxyCredentials("sam", std::string(500'000, '*'));
    installKite();
    expectError("303");
    EXPECT_EQ(setup().runningCount(), 0);

    world().host.account.setProxyCredentials("sam", "open sesame");
    container().post(
        {.name = "proxyCredentialsUpdated", .xml = world().host.account.proxyPreferences(), .enableLog = false});
    container().settle();
    click("KITE", "retry");
    expectInstalledBy(2);
}

TEST_F(SetupErrorScenario, RefusedRightsCloseTheSessionAndOtherLaunchFailuresAreShown) {
    world().host.elevation.refused = true;
    installKite();
    EXPECT_EQ(transcript().last("any.zelm.app.ProductDeploymentEvent").value_or(Entry{}).text("//errorCode"), "302");
    EXPECT_EQ(errorsShown(), 0);
    expectNotInstalled();

    world().host.elevation.refused = false;
    container().replaceReply("ElevatedTaskRequest", "", 1);
    container().replaceReply("ElevatedTaskRequest", "<output><errorType>VPKCorrupt</errorType></output>", 1);
    click("KITE", "download");
    expectError("304");
    click("KITE", "retry");
    expectError("301");
    click("KITE", "retry");
    expectInstalledBy(1);
}

TEST_F(SetupErrorScenario, AMissingSystemComponentStopsTheRunBeforeAnyProcess) {
    addCustomEntry(kite, "CheckForOSComponents", "absent.dll");
    installKite();
    expectError("404");
    click("KITE", "cancel");
    EXPECT_EQ(setup().startedCount(), 0);
    expectNotInstalled();
}

TEST_F(SetupErrorScenario, AListedCodeFailsOverToTheOtherInstaller) {
    const XMLNodePtr moss = catalogue.getNodeForXQuery("//product[@id='MOSS']//platform");
    moss.addCopyOf(kite.getNodeForXQuery(".//languageSet"));
    publishSetupProduct(world().layer.content, {"MOSS", "1.0", "Moss"});
    world().host.account.setFeature(
        "com.orvane.prevo.zel.v1.apps.qdErrorCodes", true,
        "<error-codes><error-code>113</error-code><error-code>146</error-code></error-codes>");
    setup().report(step("install", 50), kFatal, 146);
    setup().report(step("install", 50), kFatal, 147);
    load();

    click("MOSS", "download");
    click("MOSS", "retry");
    EXPECT_EQ(awaitRow("MOSS", "error").text("errCode"), "146");
    EXPECT_EQ(transcript().count(Match::job("startInstallation")), 0);

    click("MOSS", "retry");
    EXPECT_EQ(setup().startedCount(), 2);
    EXPECT_EQ(transcript().count(Match::job("startInstallation")), 1);
    EXPECT_THAT(eventsOf("MOSS"), Contains("Install"));
    expectAllEnded();
}

}  // namespace
}  // namespace sandbox
