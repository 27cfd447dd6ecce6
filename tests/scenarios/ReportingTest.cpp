// What the desktop and the analytics extension are told, and the server's triggers.

#include <ctime>

#include "tests/support/CatalogueDraft.h"
#include "tests/support/ProductSessionScenario.h"
#include "tests/support/Reports.h"

namespace sandbox {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::UnorderedElementsAre;

constexpr const char* kUpdates = "UPDATES_AVAILABLE_NOTIFICATIONS";
constexpr const char* kNewApps = "NEWAPP_AVAILABLE_NOTIFICATIONS";

class ReportingScenario : public ProductSessionScenario {
protected:
    void reload() {
        container().send("DoFullRefresh", "Manual");
        container().settle();
    }

    /// How many updates each load has announced.
    std::vector<std::string> announcedCounts() {
        std::vector<std::string> counts;
        for (const Entry& done : transcript().all(Match("UpdateUI").with("//propertyID", "UpdatesRequestDone"))) {
            counts.push_back(done.text("//updatesAvailableRequest/@count"));
        }
        return counts;
    }

    static std::string trigger(const std::string& subType, std::time_t secondsFromNow) {
        const std::string start = std::to_string((std::time(nullptr) + secondsFromNow) * 1000);
        return "<notification><sub-type>action.new." + subType + "</sub-type><payload>" +
               R"({"filter-info": {"additional-info": {"start-timestamp": ")" + start + R"("}}})" +
               "</payload></notification>";
    }

    void push(const std::string& triggers) {
        EXPECT_TRUE(world().host.commandCenter.relay("zelm.apps.BL.handleAppsNotification",
                                                     "<notifications>" + triggers + "</notifications>"));
        container().settle();
    }
};

TEST_F(ReportingScenario, AnInstallationIsReportedOnBothChannelsAndOnTheDesktop) {
    world().load();
    ui().click("MOSS", "download");
    awaitInstalled("MOSS");

    size_t next = await(ingestEvent("click", "install")).index;
    for (const Match& step : {ingestEvent("download", "start"), ingestEvent("download", "end"),
                              ingestEvent("install", "start"), ingestEvent("install", "end")}) {
        next = await(step, next).index;
    }
    const std::string key = await(assetRequest("MOSS")).text("//SessionKey");
    EXPECT_EQ("{" + eventParam(await(ingestEvent("install", "end")), "event.context_guid") + "}", key);

    const Entry complete = await(zvnEvent("ZELM_APPS_INSTALL_COMPLETE"));
    EXPECT_EQ(complete.targetID, "Analytics_CoreExt");
    EXPECT_EQ(eventParam(complete, "Sequence_ID"), key);
    EXPECT_EQ(eventParam(complete, "PREVO_InstallComplete_Status"), "Success");
    EXPECT_EQ(eventParam(complete, "ZELM_KOVAR_BUILD_PVALUE"), "MSI");
    EXPECT_NE(eventParam(complete, "Session_ID"), "");

    const XMLParser payload = payloadOf(await(desktopNotification("APP_INSTALL_NOTIFICATIONS", "", "MOSS_1.0")));
    EXPECT_EQ(payload.text("/product/productName"), "Moss");
    EXPECT_EQ(payload.text("/product/productLanguage"), "en_US");
    EXPECT_EQ(payload.text("/product/willLaunch"), "false");
    EXPECT_THAT(payload.text("/product/launchPath"), EndsWith("/Moss.exe"));
}

TEST_F(ReportingScenario, AnUpdateIsAnnouncedOnceAndExpiresWhenIgnoredOrWithdrawn) {
    world().load();
    const Match announced = desktopNotification(kUpdates, "NEW", "PIER_1.0");
    EXPECT_THAT(
        payloadOf(await(announced)).stringValueListForXQuery("//infoList/info"),
        UnorderedElementsAre("Pier 1.0.9: Mends a crash when printing.", "Pier 1.0.10: Opens large files faster."));
    EXPECT_EQ(payloadOf(await(desktopNotification(kUpdates, "NEW", "REEF_2.0"))).text("//updateType"), "AppUpdate");

    ui().act("userActionIgnoreUpdate", {{"context", "PIER_1.0"}});
    await(desktopNotification(kUpdates, "EXPIRED", "PIER_1.0"));

    CatalogueDraft withdrawn;
    withdrawn.product("REEF").addAttributeToNode("id", "CORAL");
    withdrawn.publish(world());
    reload();
    EXPECT_EQ(transcript().count(desktopNotification(kUpdates, "EXPIRED", "REEF_2.0")), 1);
    EXPECT_EQ(transcript().count(announced), 1);
    EXPECT_THAT(announcedCounts(), ElementsAre("2", "0"));
}

TEST_F(ReportingScenario, ANewVersionIsAnnouncedUntilItIsInstalled) {
    CatalogueDraft().addInstalledOlderLoom(world()).publish(world());
    world().load();
    EXPECT_EQ(payloadOf(await(desktopNotification(kNewApps, "NEW", "LOOM_1.0"))).text("//version"), "1.0");

    ui().click("LOOM_1.0", "update");
    ui().answer(awaitPopup(), "primary");
    awaitInstalled("LOOM_1.0");
    const Entry completed = await(desktopNotification(kNewApps, "COMPLETE", "LOOM_1.0"));
    EXPECT_FALSE(completed.document().nodeExistsXQuery("//additional-info"));
    await(desktopNotification("APP_INSTALL_NOTIFICATIONS", "", "LOOM_1.0"), completed.index);
}

TEST_F(ReportingScenario, AFailedAutomaticUpdateGoesToTheTrayAndTheUsersOwnUpdateToTheDesktop) {
    CatalogueDraft().addCustomEntry("PIER", "autoUpdate", "true").publish(world());
    world().host.account.setFeature("com.orvane.prevo.zel.v1.apps.autoUpdateApps", true);
    world().host.preferences.setPanelPreferences(
        "<ktrPreferences><prodPref><autoUpdatePreferences><autoUpdateEnabled>true</autoUpdateEnabled>"
        "<autoUpdateDialogShown>true</autoUpdateDialogShown></autoUpdatePreferences></prodPref></ktrPreferences>");
    failOnce(Match::job("downloadUpdates"), "UpdateDownloadError", "DiskFullError");
    world().load();
    await(Match("ShowTrayNotification").containing("Auto update of Pier was not successful."));
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_APPS_UPDATE_DL_START")), "Auto_Update"), "true");

    ui().click("PIER", "cancel");
    container().settle();
    ui().click("PIER", "update");
    const Entry completed = await(desktopNotification(kUpdates, "COMPLETE", "PIER_1.0"));
    await(desktopNotification("UPDATE_INSTALL_NOTIFICATIONS", "", "PIER_1.0"), completed.index);

    std::vector<std::string> succeeded;
    for (const Entry& event : transcript().all(zvnEvent("ZELM_APPS_UPDATE_SUCCESS"))) {
        succeeded.push_back(eventParam(event, "Update_ID"));
    }
    EXPECT_THAT(succeeded, ElementsAre("PIER/1.0.9", "PIER/1.0.10"));
}

TEST_F(ReportingScenario, WithoutOSNotificationsOnlyWhatIsAvailableIsAnnounced) {
    world().host.preferences.set("com.orvane.zel.notifications", "apps.general.showTrayNotifications", "0");
    world().load();
    await(desktopNotification(kUpdates, "NEW", "PIER_1.0"));

    const size_t loaded = mark();
    ui().click("MOSS", "download");
    awaitInstalled("MOSS");
    EXPECT_EQ(transcript().count("zelm.notifications", loaded), 0);
}

TEST_F(ReportingScenario, OnlyTheFirstTriggerNewerThanTheLastRefreshReloads) {
    constexpr std::time_t kHour = 3600;
    world().load();
    push(trigger("product.update", -kHour) + trigger("product.version", -kHour) + trigger("season", kHour) +
         trigger("product.update", -kHour) +
         "<notification><sub-type>action.new.product.update</sub-type><payload>[1, 2]</payload></notification>"
         "<notification><sub-type>action.new.product.version</sub-type><payload>{</payload></notification>");
    EXPECT_EQ(transcript().count("RefreshUserProfile"), 0);

    Gate& profile = container().holdPosts("UpdateUserProfile");
    push("<notification><payload>{}</payload></notification>" + trigger("product.update", kHour) +
         trigger("product.version", kHour));
    EXPECT_EQ(transcript().count("RefreshUserProfile"), 1);

    const size_t answered = mark();
    profile.open();
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_TARNWICK_REFRESH_END"), answered), "ZELM_TARNWICK_REFRESH_SOURCE"),
              "Broadcast");

    container().settle();
    const size_t reloaded = mark();
    push(trigger("banner.update", 0));
    EXPECT_EQ(transcript().count("updateBanner", reloaded), 1);
    push(trigger("product.version", kHour));
    EXPECT_EQ(transcript().count("RefreshUserProfile"), 2);
}

TEST_F(ReportingScenario, ATriggerThatComesDuringALoadReloadsOnceTheLoadHasEnded) {
    Gate& updates = container().holdPosts("UpdatesFetchResult");
    world().load();
    push(trigger("product.update", 3600));
    EXPECT_EQ(transcript().count("UpdateUserProfile"), 1);

    const size_t loading = mark();
    updates.open();
    EXPECT_EQ(settledCount(zvnEvent("ZELM_TARNWICK_REFRESH_END"), loading), 2);
    EXPECT_EQ(XMLParser::fromString(container().send("GetMenuList")).text("//menuitem/enabled"), "true");
}

}  // namespace
}  // namespace sandbox
