/*
 * Checks who decides about automatic updates. The feature must be enabled and, where a service
 * configuration exists, allowed there as well; the container's switches and the user's preferences
 * then decide for each application. Other tests follow those preferences as they are merged from
 * the catalogue and the store, and as a page message changes them. Most work on the shared session
 * state, so the order of steps within a test matters.
 */
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "updates/AutoUpdatePolicy.h"
#include "updates/Notifications.h"
#include "updates/commands/AutoUpdateCommand.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::Pair;

class AutoUpdate : public PanelFixture {
protected:
    static void enableFeature() {
        globalData().features.parse("<feature-response><feature-entry id='com.orvane.prevo.zel.v1.apps.autoUpdateApps' "
                                    "state='ENABLED'/></feature-response>");
    }

    // Adds a product that counts as installed; tests that need an absent one reset the flag
    // afterwards. Each custom entry is stored as a list with one value.
    static ProductPtr addInstalled(const std::string& code, const StringMap& customEntries) {
        ProductPtr product = addProduct(code, "1.0");
        product->installedOnMachine = true;
        for (const auto& [key, value] : customEntries) product->definition->customEntries[key] = {value};
        return product;
    }

    // Refers to the session's own preferences, so changes made here are seen by the commands.
    ProdPreferences& preferences = globalSession().prodPreferences;
};

TEST_F(AutoUpdate, AServiceConfigurationMustAllowItExpressly) {
    EXPECT_FALSE(isAutoUpdateFeatureEnabled());
    enableFeature();
    EXPECT_TRUE(isAutoUpdateFeatureEnabled());

    // From here on the enabled feature is not enough by itself.
    globalData().hasServiceConfig = true;
    // Text that does not parse or does not mention the feature forbids it. In the fourth case the
    // first entry has no enabled value and the search goes on to the second, whose name and value
    // match regardless of case. The last two give the same data as child elements.
    const std::pair<const char*, bool> kCases[]{
        {"no xml", false},
        {"<config><feature name='Other' enabled='true'/></config>", false},
        {"<config><feature name='AppsAutoUpdate' enabled='false'/></config>", false},
        {"<config><feature name='AppsAutoUpdate'/><feature name='appsautoupdate' enabled='TRUE'/></config>", true},
        {"<config><feature><name>AppsAutoUpdate</name><enabled>false</enabled></feature></config>", false},
        {"<config><feature><name>appsAutoUpdate</name><enabled>True</enabled></feature></config>", true},
    };
    for (const auto& [xml, allowed] : kCases) {
        globalData().serviceConfigXml = xml;
        EXPECT_EQ(isAutoUpdateFeatureEnabled(), allowed) << xml;
    }
}

TEST_F(AutoUpdate, ComponentsFollowTheContainersSwitchesAndThenTheUsersChoice) {
    facade().registerCommand<AutoUpdateCommand>();
    // Both products get the same entries, so only their install state decides between an update
    // and an installation.
    const StringMap hidden{{"isVisibleProduct", "false"}, {"autoUpdate", "true"}, {"autoInstall", "true"}};
    addInstalled("OLD", hidden)->installState = InstallState::UpdateAvailable;
    const ProductPtr missing = addInstalled("NEW", hidden);
    missing->installedOnMachine = false;
    missing->installState = InstallState::NotInstalled;
    const auto queued = [] {
        sendNotification(kPerformAutoUpdatesAndInstalls);
        std::vector<std::string> requests;
        // Taking the queue out and leaving it empty makes each run report only its own requests.
        for (const auto& request : std::exchange(globalSession().sessionData.inputDownloadRequests, {})) {
            requests.push_back(request.action + " " + request.qorCode);
        }
        return requests;
    };

    // Without a reply from the container the installation goes ahead but the update does not.
    EXPECT_THAT(queued(), ElementsAre("Install NEW"));
    replies["isAutoUpdatePrefOn"] = "TRUE";
    EXPECT_THAT(queued(), ElementsAre("Update OLD", "Install NEW"));
    // This switch holds back the update even with the preference on; the installation is
    // unaffected.
    replies["isSelfUpdateDisabled"] = "true";
    EXPECT_THAT(queued(), ElementsAre("Install NEW"));
    replies["isSelfUpdateDisabled"] = "False";
    // The container's answers now allow updates again, as in the second run. With an entry for OLD
    // in the user's preferences they no longer decide, and the update is held back even though the
    // entry itself says true.
    preferences.appAutoUpdatePreferences["OLD"].autoUpdatePreference = true;
    EXPECT_THAT(queued(), ElementsAre("Install NEW")) << "the user's own switch is off";
}

TEST_F(AutoUpdate, StoredChoicesOverrideTheCataloguesDefaultsWhereTheyMayBeEdited) {
    addInstalled("A", {{"autoPatchUpdate", "TRUE"}});
    // This option cannot be edited, so its default of false must win over the stored true for
    // removeOlderVersions.
    addInstalled("B", {{"autoUpdate", "true"}})->definition->currentVersionUpdateDialog.options = {
        {.name = "removeOld", .defaultValue = false, .isEditable = false}};
    // None of the next three gets an entry: one has no auto-update setting, one is hidden and one
    // is not installed.
    addInstalled("SILENT", {});
    addInstalled("HIDDEN", {{"autoUpdate", "true"}, {"isVisibleProduct", "false"}});
    addInstalled("ABSENT", {{"autoUpdate", "true"}})->installedOnMachine = false;
    replies["GetValue"] = "<ktrPreferences><prodPref><autoUpdatePreferences><app><qorcode>B</qorcode>"
                          "<migrateAppPrefs>false</migrateAppPrefs><removeOlderVersions>true</removeOlderVersions>"
                          "</app></autoUpdatePreferences></prodPref></ktrPreferences>";

    preferences.reloadAutoUpdatePreferences();
    // A takes its choice from the catalogue. B's stored entry says nothing about
    // autoUpdatePreference, which counts as false in spite of the catalogue's "true".
    EXPECT_THAT(preferences.appAutoUpdatePreferences,
                ElementsAre(Pair("A", AppAutoUpdatePreference{.autoUpdatePreference = true}),
                            Pair("B", AppAutoUpdatePreference{.migrateAppPrefs = false,
                                                              .removeOlderVersions = false,
                                                              .removeOlderVersionsEditable = false})));
    // While the feature is off there is no document at all. Once it is on, the featureEnabled
    // element still says "false", because it carries the user's own switch, which the store did
    // not set.
    EXPECT_FALSE(preferences.buildAutoUpdateXml());
    enableFeature();
    EXPECT_EQ(preferences.buildAutoUpdateXml().childText("featureEnabled"), "false");
}

TEST_F(AutoUpdate, ARereadThatFailsKeepsWhatIsHeldAndANewApplicationStillGetsItsChoice) {
    addInstalled("PAGE", {{"autoUpdate", "true"}});
    const ProductPtr installedLater = addInstalled("NEW", {{"autoUpdate", "true"}});
    installedLater->installedOnMachine = false;
    replies["GetValue"] = "<ktrPreferences><prodPref><autoUpdatePreferences><autoUpdateEnabled>true</autoUpdateEnabled>"
                          "<app><qorcode>STORED</qorcode><autoUpdatePreference>false</autoUpdatePreference></app>"
                          "</autoUpdatePreferences></prodPref></ktrPreferences>";
    // STORED is not a known product yet, so its stored choice has to be kept aside. NEW is not
    // installed and gets no entry either.
    preferences.reloadAutoUpdatePreferences();
    // A change held only in memory, which the next read must not undo.
    preferences.appAutoUpdatePreferences["PAGE"].autoUpdatePreference = false;
    installedLater->installedOnMachine = true;
    addInstalled("STORED", {{"autoUpdate", "true"}});

    // This reply has no product preferences, so nothing may be replaced from it.
    replies["GetValue"] = "<ktrPreferences/>";
    preferences.reloadAutoUpdatePreferences();
    EXPECT_TRUE(preferences.autoUpdateEnabled);
    // NEW takes the catalogue's true. PAGE keeps the change made in memory, and STORED gets the
    // false remembered from the first read and not the catalogue's true. The map is sorted by key,
    // hence the order.
    EXPECT_THAT(preferences.appAutoUpdatePreferences,
                ElementsAre(Pair("NEW", AppAutoUpdatePreference{.autoUpdatePreference = true}),
                            Pair("PAGE", AppAutoUpdatePreference{}), Pair("STORED", AppAutoUpdatePreference{})));
}

TEST_F(AutoUpdate, AChangeOnThePageTouchesOnlyWhatItNames) {
    std::vector<StringMap> reports;
    on(kSendAnalytics, [&](const Notification& event) { reports.push_back(event.body<AnalyticsEventVo>().params); });
    const auto change = [&](const std::string& elements) {
        preferences.applyAutoUpdateChange(
            XMLParser::fromString("<applet><CommandLineArguments><Value><autoUpdate>" + elements +
                                  "</autoUpdate></Value></CommandLineArguments></applet>"));
    };

    change(
        "<featureEnabled>true</featureEnabled><analyticsData><action>autoUpdateSelectAllChange</action></analyticsData>");
    // The entry without an appID is ignored. A is named twice, and the second entry adds only its
    // removeOlderVersions, leaving the auto-update choice from the first. The general switch is
    // not mentioned, so it stays on from the change before.
    change("<apps><app><appID>A</appID><autoUpdate>true</autoUpdate><migrateAppPrefs>FALSE</migrateAppPrefs></app>"
           "<app><autoUpdate>true</autoUpdate></app>"
           "<app><appID>A</appID><removeOlderVersions>false</removeOlderVersions></app></apps>");

    EXPECT_TRUE(preferences.autoUpdateEnabled);
    EXPECT_THAT(
        preferences.appAutoUpdatePreferences,
        ElementsAre(Pair("A", AppAutoUpdatePreference{.autoUpdatePreference = true, .removeOlderVersions = false})));
    // Only the first change carried analytics data. It named no value, so the value is reported as
    // empty.
    EXPECT_THAT(reports, ElementsAre(StringMap{{"Preference_Name", "All_Apps_Flag"}, {"Preference_Value", ""}}));
}

}  // namespace
}  // namespace orvane::Pellworth
