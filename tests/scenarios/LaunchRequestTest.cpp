/*
 * Drives the panel with launch requests and watches what becomes of them. A request travels as a
 * "ProcessCommandLine" message that carries either the mode and product code themselves or the
 * path of an XML document that names the product. The tests then wait for the installed row or the
 * deployment event in the transcript. Two of them freeze the panel first, so that both of their
 * requests are sent before either may run.
 */
#include "tests/support/CatalogueDraft.h"
#include "tests/support/ProductSessionScenario.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

Match deploymentEvent(const std::string& type, const std::string& code) {
    return Match("any.zelm.app.ProductDeploymentEvent")
        .with("/message/eventType", type)
        .with("/message/productCode", code);
}

class LaunchRequestScenario : public ProductSessionScenario {
protected:
    void relaunch(const std::string& arguments) {
        container().send("ProcessCommandLine", "<args><relaunch>true</relaunch>" + arguments + "</args>");
    }

    void request(const std::string& mode, const std::string& code) {
        relaunch("<appMode>" + mode + "</appMode><qorCode>" + code + "</qorCode><productVersion>1.0</productVersion>");
    }

    std::string requestByDocument(const std::string& code, const std::string& source = {}) {
        // The file takes its name from the product code, so two requests for the same code in one
        // test would share a single file.
        const std::string path = world().root.folder() + "/" + code + ".xml";
        FileUtils::writeFile(path, "<productInfo><QORCode>" + code + "</QORCode><version>1.0</version><source>" +
                                       source + "</source></productInfo>");
        relaunch("<inputXmlPath>" + path + "</inputXmlPath>");
        return path;
    }
};

TEST_F(LaunchRequestScenario, ArgumentsInstallUninstallAndUpdate) {
    world().load();
    request("Install", "MOSS");
    awaitInstalled("MOSS");

    request("Uninstall", "MOSS");
    await(deploymentEvent("Uninstall", "MOSS"));
    request("Update", "PIER");
    await(deploymentEvent("Update", "PIER"));
}

TEST_F(LaunchRequestScenario, AnInputDocumentWaitsForTheCatalogueAndIsDeleted) {
    world().initialize();
    ui().open();
    const std::string path = requestByDocument("LOOM");
    container().settle();
    // The document has to outlast the wait for the sign-in, because the request can't be met until
    // the catalogue is there.
    EXPECT_TRUE(FileUtils::exists(path));

    world().host.account.signIn();
    awaitInstalled("LOOM");
    EXPECT_FALSE(FileUtils::exists(path));
}

TEST_F(LaunchRequestScenario, AnUnknownProductIsTriedAfterOneRefreshAndLosesNoOtherRequest) {
    world().load();
    container().send("freezePanel");
    request("Install", "NONE");
    request("Install", "MOSS");
    // Zero shows that the freeze holds back both requests, so NONE and MOSS really are waiting
    // together when the panel is released.
    EXPECT_EQ(settledCount(Match::job("prepareNewDownload")), 0);

    container().send("unFreezePanel");
    awaitInstalled("MOSS");
    EXPECT_EQ(await(deploymentEvent("Install-Error", "NONE")).text("//errorCode"), "103");
    EXPECT_EQ(settledCount("RefreshUserProfile"), 1);
}

TEST_F(LaunchRequestScenario, AProductThatTheRefreshBringsIsInstalled) {
    // The list is loaded with MOSS at 0.5 while the request asks for 1.0, so it can be met only
    // from the catalogue published afterwards.
    const CatalogueDraft older;
    older.product("MOSS").addAttributeToNode("version", "0.5");
    older.publish(world());
    world().load();

    CatalogueDraft().publish(world());
    request("Install", "MOSS");
    awaitInstalled("MOSS_1.0");
    EXPECT_EQ(transcript().count(deploymentEvent("Install-Error", "MOSS")), 0);
}

TEST_F(LaunchRequestScenario, ARefusalToTheHomePanelLosesNoOtherRequest) {
    world().load();
    container().send("freezePanel");
    requestByDocument("SLOE", "QMHome");
    requestByDocument("MOSS");
    container().send("unFreezePanel");
    awaitInstalled("MOSS");
    EXPECT_EQ(transcript().countLogged("Sending response to QMHome"), 1);
}

}  // namespace
}  // namespace sandbox
