/*
 * Feeds error documents to the classifiers of downloads, extractions, installations,
 * uninstallations and fatal errors, and checks the text, category and link that they make of them.
 * Most tests hand a table to expectCases, which flattens an error into one line, so that a row
 * shows the whole outcome. The last two tests follow an error further: into the document built for
 * the interface, and back from it into display texts.
 */
#include "core/Configuration.h"
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/DownloadErrorVo.h"
#include "ui/errors/ErrorDescription.h"
#include "ui/errors/ErrorDocument.h"
#include "ui/errors/ExtractionErrorVo.h"
#include "ui/errors/GenericFatalErrorVo.h"
#include "ui/errors/InstallationErrorVo.h"

namespace orvane::Pellworth {
namespace {

using enum ErrCategory;
using testing::ElementsAre;
using testing::Pair;

struct Case {
    std::string document;
    ErrCategory category;
    /// The description's id, its parameters, the suffix and the link's target, as far as there are any.
    std::string shown;
};

std::string output(const std::string& type, const std::string& more = {}) {
    return "<output><errorType>" + type + "</errorType>" + more + "</output>";
}

std::string exitWith(const std::string& code, const std::string& more = {}) {
    return output("JXCode", "<exitCode>" + code + "</exitCode>" + more);
}

// The result is taken as a BaseErrorVo, so the tables compare what the kinds of error have in
// common. For a full disk the line is built from the description DownloadErrors/diskSpaceError,
// the parameter D: and the suffix (7), giving "DownloadErrors/diskSpaceError D:(7)".
void expectCases(const std::vector<Case>& cases, const std::function<BaseErrorVo(const std::string&)>& classify) {
    for (const Case& c : cases) {
        const BaseErrorVo error = classify(c.document);
        std::string shown = error.errDesc;
        for (const ErrorParameter& parameter : error.errDescParameters) shown += " " + parameter.value;
        shown += error.errorDescSuffix;
        if (!error.errorLink.target.empty()) shown += " -> " + error.errorLink.target;
        EXPECT_EQ(shown, c.shown) << c.document;
        EXPECT_EQ(error.errCategory, c.category) << c.document;
    }
}

class Errors : public PanelFixture {
protected:
    // The path turns up in the links to the summary, as /run/Summary.htm.
    Errors() { session->nativeSession.tempPath = "/run"; }

    InstallationErrorVo installError(const std::string& document) {
        InstallationErrorVo error(*session);
        error.initFromInstallErrorXml(document, /*isUpdate=*/false);
        return error;
    }

    std::shared_ptr<SingleProductSession> session =
        std::make_shared<SingleProductSession>(addProduct("LOOM", "1.0"), QDWorkflowType::QD_INSTALL_WORKFLOW);
};

TEST_F(Errors, OfDownloads) {
    // The two codes differ so that a suffix shows its source: a full disk gives 7, an HTTP failure
    // 503, and InvalidUrl 404 although neither code says so. Type names are matched with their
    // case, so invalidurl falls through to the common error with 7.
    const std::string codes = "<yrhErrorType>7</yrhErrorType><yrhErrorCode>503</yrhErrorCode>";
    expectCases(
        {
            {"", FatalWithRetry, ""},
            {output("InvalidUrl", codes), FatalWithRetry, "DownloadErrors/commonDownloadErr(404)"},
            {output("GenericHttpFailure", codes), FatalWithRetry, "DownloadErrors/genericHTTPError(503)"},
            {output("DiskFullError", codes + "<driveName>D:</driveName>"), FatalWithRetry,
             "DownloadErrors/diskSpaceError D:(7)"},
            {output("networkDisconnect", codes), Recoverable, "DownloadErrors/networkUnavailable"},
            {output("ServerUnresponsive", codes), Recoverable, "DownloadErrors/networkUnavailable"},
            {output("ProxyAuthenticationFailure"), AuthProxy, "DownloadErrors/commonDownloadErr"},
            {output("UpdaterInvalidFileError", codes), FatalWithRetry,
             "InstallErrors/zelReinstallErr(503) -> Common/vpkDownloadLink"},
            {output("invalidurl", codes), FatalWithRetry, "DownloadErrors/commonDownloadErr(7)"},
        },
        [](const std::string& document) {
            DownloadErrorVo error;
            error.initFromErrorXml(document);
            return error;
        });
}

TEST_F(Errors, OfExtractions) {
    // A document that cannot be parsed leaves the description empty but can still be retried. The
    // EX codes do not come from the document: an errorCode of 3 still gives EX20.
    expectCases(
        {
            {"<output>", FatalWithRetry, ""},
            {output("DiskFullError", "<drivePath>/mnt</drivePath>"), FatalWithRetry,
             "ExtractionErrors/diskSpaceErr /mnt(EX10)"},
            {output("LongPathError"), FatalWithRetry, "ExtractionErrors/maxPathErr(EX11)"},
            {output("Other", "<errorCode>3</errorCode>"), FatalWithRetry,
             "ExtractionErrors/genericExtractionErr(EX20)"},
        },
        [](const std::string& document) {
            ExtractionErrorVo error;
            error.initFromErrorXml(document, /*isUpdate=*/false);
            return error;
        });
}

TEST_F(Errors, ThatAreFatal) {
    // An empty document may be retried, while one with an empty type is fatal. The kind passed
    // below is that of uninstallations, yet UpdaterUACError keeps the wording of an installation.
    expectCases(
        {
            {"", FatalWithRetry, "DownloadErrors/fatalDownloadErr"},
            {output(""), Fatal, "DownloadErrors/fatalDownloadErr"},
            {output("VPKCorrupt"), Fatal, "InstallErrors/zelReinstallErr -> Common/vpkDownloadLink"},
            {output("AdminPrivilegeFailed"), FatalWithRetry, "UninstallErrors/adminPriviledgeErr"},
            {output("UpdaterUACError"), FatalWithRetry, "InstallErrors/adminPriviledgeErr"},
            {output("writePermissionFailure", "<filePath>/x</filePath>"), FatalWithRetry,
             "fileSystemError/writePermissionError /x"},
        },
        [](const std::string& document) {
            GenericFatalErrorVo error;
            error.initFromErrorXml(document, FatalErrorKind::UninstallErrorType);
            return error;
        });
}

TEST_F(Errors, OfInstallations) {
    // An exit code that is no number reads as 0 and falls under the critical error; -1 gets the
    // same text without a suffix.
    expectCases(
        {
            {"", FatalWithRetry, "InstallErrors/InitializeFailed"},
            {output("VPKHelperFailure"), FatalWithRetry, "InstallErrors/relaunchVPK"},
            {exitWith("6"), FatalWithRetry, "InstallErrors/doneWithError(6) -> /run/Summary.htm"},
            {exitWith("23"), FatalWithRetry, "InstallErrors/systemReqErr(23) -> Common/sysReqLink"},
            {exitWith("19"), Recoverable, "InstallErrors/conflictingProcessErr"},
            {exitWith("36"), FatalWithRetry, "InstallErrors/msiRunningErr(36)"},
            {exitWith("-1"), FatalWithRetry, "InstallErrors/criticalInstallErr -> /run/Summary.htm"},
            {exitWith("none"), FatalWithRetry, "InstallErrors/criticalInstallErr(0) -> /run/Summary.htm"},
        },
        [this](const std::string& document) { return installError(document); });

    EXPECT_FALSE(installError(exitWith("6")).installLocationError);
    // A simulated code replaces the one in the document: 6 is sent, yet the error is classified as
    // 30, which counts as a problem of the install location.
    configuration().simulateJXCode = 30;
    const InstallationErrorVo simulated = installError(exitWith("6"));
    // Put back before the checks, so that nothing classified later sees the simulated code.
    configuration().simulateJXCode = -1;
    EXPECT_TRUE(simulated.installLocationError);
    EXPECT_EQ(simulated.errorDescSuffix, "(30)");
}

TEST_F(Errors, OfUninstallationsAreAlsoReported) {
    std::map<std::string, std::string> reported;
    // Each report replaces the one before, so the check after the table sees that of its last row,
    // exit code 36.
    on(kSendAnalytics, [&](const Notification& event) { reported = event.body<AnalyticsEventVo>().params; });
    session->lastResult = {.errorCodeText = "DW050", .errorMessageText = "locked"};
    expectCases(
        {
            {output("VPKCorrupt"), FatalWithRetry, "uninstallError"},
            {exitWith("19"), Recoverable, "InstallErrors/conflictingProcessErr"},
            {exitWith("6"), FatalWithRetry, "UninstallErrors/criticalUninstallErr -> /run/Summary.htm"},
            {exitWith("36"), FatalWithRetry, "InstallErrors/msiRunningErr -> /run/Summary.htm"},
        },
        [this](const std::string& document) {
            InstallationErrorVo error(*session);
            error.initFromUninstallErrorXml(document);
            return error;
        });
    // The map is sorted by name, which fixes the order here; the sub-code and its details come
    // from the session's lastResult.
    EXPECT_THAT(reported,
                ElementsAre(Pair("Error_Code", "36"), Pair("Error_Subcode", "DW050"),
                            Pair("Error_Subcode_Details", "locked"), Pair("Error_Type", "Uninstallation Error")));
}

TEST_F(Errors, AreWrittenInTheOrderThatTheInterfaceExpects) {
    BaseErrorVo error;
    error.errCategory = Fatal;
    error.errTitle = "Title";
    error.errDescParameters = {{"<a>"}};
    // A link without a target is left out, so learnMore below has nothing but its mode.
    error.errorLink.text = "WithoutTarget";
    // Both sides are compared as text, so a change in the order of the elements fails the test.
    EXPECT_EQ(buildErrorDocument("", error).getXMLStringOfNode(),
              XMLParser::fromString(R"(<object><context/><errorData/><errType/><errCode/>
        <errTitle type="glos">Title</errTitle><errTitleParameters/><errDesc type="glos"/>
        <errDescParameters><parameter type="text">&lt;a&gt;</parameter></errDescParameters><errorDescList/>
        <isRecoverable>false</isRecoverable><showCustomerSupportLink>true</showCustomerSupportLink>
        <learnMore mode="errorDialog"/><hideInlineButton>False</hideInlineButton></object>)")
                  .getXMLString());
}

TEST_F(Errors, ReadBackAsDisplayTexts) {
    // Of these processes, the blocking one is listed before the one that only warns, and Ink,
    // which has neither prefix, is dropped.
    BaseErrorVo error =
        installError(exitWith("19", "<conflicting_process>warn:Pen{|}Ink{|}block:Brush</conflicting_process>"));
    // What stands before the first = is an id, and the rest is the text shown here, so the
    // expected description starts at D:. The placeholder {0} occurs twice to show that both places
    // are filled.
    error.errDesc = "Full={0} is full; {1} {0}";
    error.errDescParameters = {{"D:"}, {"Free=free up", TextType::LocalizedId}};
    error.errorDescSuffix = "(7)";
    error.errorData["nonTransparent"] = "true";
    // The = in the target must survive, unlike the one in the text, of which only the part after
    // it is shown.
    error.errorLink = {.type = LinkType::File, .text = "More=More", .target = "/run/a=b.htm"};

    Localizer localizer;
    ErrorDescription description(&localizer);
    ASSERT_TRUE(description.initFromXml(buildErrorDocument("LOOM_1.0", error).getXMLStringOfNode()));
    EXPECT_EQ(description.context, "LOOM_1.0");
    EXPECT_EQ(description.description, "D: is full; free up D:(7)");
    EXPECT_THAT(description.descriptionLines, ElementsAre("", "Hyphen Brush", "Hyphen Pen"));
    EXPECT_EQ(description.errorData, error.errorData);
    EXPECT_EQ(description.errorLink.text + " " + description.errorLink.target, "More /run/a=b.htm");
    EXPECT_TRUE(description.isRecoverable);
}

}  // namespace
}  // namespace orvane::Pellworth
