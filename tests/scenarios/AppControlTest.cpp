// The requests of other applications, which reach the panel through the command centre.

#include "tests/support/CatalogueDraft.h"
#include "tests/support/Reports.h"
#include "tests/support/SetupScenario.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

struct Query {
    const char* name;
    const char* responseName;
    const char* versionElement;
};

constexpr Query kUpdate{"checkForAppUpdate", "checkForAppUpdateResponse", "velda-version"};
constexpr Query kNewVersion{"checkForAppNewVersion", "checkForAppNewVersionResponse", "velda-version"};
constexpr Query kInstallStatus{"checkAppInstallStatus", "appInstallStatusResponse", "base-version"};

class AppControlScenario : public SetupScenario {
protected:
    void request(const std::string& name, const std::string& code, const XMLNodePtr& details) {
        EXPECT_TRUE(
            world().host.commandCenter.relay("zelm.apps." + name, details.add("qorcode", code).getXMLStringOfNode()));
        container().settle();
    }

    static XMLNodePtr newRequest() { return XMLNodePtr::createNodeWithNameAndValue("request"); }

    /// The response's elements as "name=text", without those that repeat the request.
    std::string ask(const Query& query, const std::string& code, const std::string& version) {
        const size_t asked = mark();
        request(query.name, code, newRequest().add("request-id", asked).add(query.versionElement, version));
        const Entry response = await(std::string("orvproduct.apps.") + query.responseName, asked);
        EXPECT_EQ(response.targetID, CommandCenter::kOtherApplication);

        const StringMap echoes{
            {"request-id", std::to_string(asked)}, {"qorcode", code}, {query.versionElement, version}};
        std::vector<std::string> answer;
        for (const XMLNodePtr& element : response.document().getRootNode().getChildNodesOfNode()) {
            const std::string name(element.name());
            if (!echoes.contains(name) || echoes.at(name) != element.text())
                answer.push_back(name + "=" + element.text());
        }
        EXPECT_EQ(response.text("/response/*[1]"), std::to_string(asked));
        EXPECT_EQ(response.text("/response/qorcode"), response.text("/response/status") == "success" ? code : "");
        return StringUtils::join(answer, " ");
    }
};

TEST_F(AppControlScenario, QuestionsAreAnsweredWhileLoadingAndWhenLoaded) {
    CatalogueDraft draft;
    draft.product("MOSS").setValueForXQuery(".//locale[@name='en_US']/@name", "ja_JP");
    draft.addInstalledOlderLoom(world()).publish(world());
    Gate& loading = container().holdPosts("DownloadProgress");
    world().load();
    for (const Query& query : {kUpdate, kNewVersion, kInstallStatus}) {
        EXPECT_EQ(ask(query, "PIER", "1.0"), "status=zel-initializing");
    }

    loading.open();
    container().settle();
    const struct {
        Query query;
        const char* code;
        const char* version;
        std::string answer;
    } cases[]{
        {kUpdate, "PIER", "1.0", "update-available=yes update-velda-version=1.0 "},
        {kUpdate, "REEF", "1.0", "update-available=yes update-velda-version=2.0 "},
        {kUpdate, "KITE", "1.0", "update-available=no "},
        {kUpdate, "LOOM", "0.9", "update-available=no "},
        {kNewVersion, "LOOM", "0.9", "new-version-available=yes new-velda-version=1.0 new-version-display-name=Loom "},
        {kNewVersion, "PIER", "1.0", "new-version-available=no "},
        {kInstallStatus, "REEF", "1.0", "install-status=yes installed-version=1.0 "},
        {kInstallStatus, "REEF", "2.0", "install-status=no "},
        {kInstallStatus, "PIER", "1.0", "install-status=yes "},
        // MOSS has no language set for this user.
        {kUpdate, "MOSS", "1.0", ""},
        {kInstallStatus, "MOSS", "1.0", "install-status=no "},
    };
    for (const auto& [query, code, version, answer] : cases) {
        EXPECT_EQ(ask(query, code, version), answer + "status=success") << query.name << ' ' << code << ' ' << version;
    }

    for (const Query& query : {kUpdate, kNewVersion, kInstallStatus}) {
        EXPECT_EQ(ask(query, "NONE", "1.0"), "status=invalid-arguments");
    }
    EXPECT_EQ(ask(kInstallStatus, "PIER", ""), "status=invalid-arguments");
}

TEST_F(AppControlScenario, APatchIsAnUpdateUnlessTheAdministratorSuppressesUpdates) {
    addToCatalogue({"KITE", "1.1", "Kite", "1.0"});
    preinstallSetupProduct(kKite, "1.0.0.1");
    load();
    EXPECT_EQ(ask(kUpdate, "KITE", "1.0"), "update-available=yes update-velda-version=1.1 status=success");

    const std::string folder =
        FileUtils::appendPath(FileUtils::getCommonFilesMakerFolder(), "VPKUpdaterInventory", "1.0");
    FileUtils::createDirectoryTree(folder);
    FileUtils::writeFile(folder + "/OrvaneUpdaterAdminPrefs.dat",
                         "<Preferences><Suppressed>1</Suppressed></Preferences>");
    restart();
    load();
    EXPECT_EQ(ask(kUpdate, "KITE", "1.0"), "status=updates-suppressed");
    EXPECT_EQ(ask(kInstallStatus, "KITE", "1.0"), "install-status=yes installed-version=1.0 status=success");
}

TEST_F(AppControlScenario, ActionsWaitForTheLoadAndRaiseTheWindowUnlessSilent) {
    Gate& loading = container().holdPosts("DownloadProgress");
    load();
    request("installApp", "MOSS", newRequest().add("velda-version", "1.0").add("silent-mode", "True"));
    request("updateApp", "NONE", newRequest().add("silent-mode", "true"));
    loading.open();
    awaitInstalled("MOSS");
    EXPECT_EQ(transcript().count("ShowContainerWindow"), 0);
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_DL_START")), "DL_Init"), "IPC");

    const Entry reported = await(zvnEvent("ZELM_CONTROL_COMMAND"));
    EXPECT_EQ(reported.text("//eventSubCode"), "ZELM_CONTROL_COMMAND_APPS_INSTALL_APP");
    EXPECT_EQ(eventParam(reported, "Source_App_ID"), CommandCenter::kOtherApplication);

    request("updateApp", "PIER", newRequest().add("velda-version", "1.0"));
    EXPECT_EQ(modeOf("PIER"), "uptodate");
    EXPECT_EQ(transcript().count("ShowContainerWindow"), 1);

    request("installApp", "NONE", newRequest().add("velda-version", "1.0"));
    EXPECT_EQ(transcript().count(Match::deploymentEvent("Install-Error", "NONE")), 1);
    EXPECT_TRUE(canQuit());
}

}  // namespace
}  // namespace sandbox
