// The preference page: what it shows, and what becomes of the user's changes.

#include <array>

#include "sandbox/samples/SetupPackages.h"
#include "tests/support/CatalogueDraft.h"
#include "tests/support/ProductSessionScenario.h"
#include "tests/support/Reports.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

namespace FileUtils = orvane::Pellworth::FileUtils;

class PreferencesScenario : public ProductSessionScenario {
protected:
    // Wraps one action of the preference page in its message and settles, so that a test can read
    // the effects at once. The value goes in unescaped: a caller can pass a whole element such as
    // autoUpdate, but plain text must already be valid inside XML.
    void change(const std::string& action, const std::string& valueXml) {
        container().send("HandlePrefMessagesFromUI", "<applet><CommandLineArguments><UserAction>" + action +
                                                         "</UserAction><Value>" + valueXml +
                                                         "</Value></CommandLineArguments></applet>");
        container().settle();
    }

    // The payload is either a bare path or a document with a location and a source. The reply is
    // Success for a refused folder too, so a refusal has to be read from the transcript or the
    // store. No dialog needs to have been asked for first.
    void chooseFolder(const std::string& payload) {
        EXPECT_EQ(container().send("ShowFileOpenDialog_Response", payload), "Success");
        container().settle();
    }

    // The mark is taken before the request, so that await cannot return the page of an earlier
    // call.
    XMLParser openPage() {
        const size_t opened = mark();
        EXPECT_EQ(container().send("CreatePrefsView"), "Success");
        return await("CreatePrefView", opened).document();
    }

    static std::string selectedLanguage(const XMLParser& page) {
        // selectedLocale counts from 0 but XPath positions count from 1, hence the added 1. A
        // selectedLocale of 2, for instance, picks the third language in the list.
        return page.text("//appLanguages/*[position() = /data/selectedLocale + 1]/@locleId");
    }

    // Reads the host's store rather than what the module holds in memory, so a change shows up
    // here only after it has been saved.
    std::string stored(XPath query) { return world().host.preferences.panelPreferences().text(query); }
};

TEST_F(PreferencesScenario, ChoicesSurviveARestartAndANewLanguageGivesANewList) {
    const auto load = [this] {
        // The feature has to be switched on before each load, and this helper does the same after
        // the restart.
        world().host.account.setFeature("com.orvane.prevo.zel.v1.apps.autoUpdateApps", true);
        world().load();
    };
    CatalogueDraft draft;
    // MOSS loses its en_US locale to ja_JP, so it is missing from the English list and present in
    // the German one. That difference shows below that a new language really gives a new list.
    draft.product("MOSS").setValueForXQuery(".//locale[@name='en_US']/@name", "ja_JP");
    draft.addCustomEntry("KITE", "autoUpdate", "true").publish(world());
    preinstallSetupProduct(kKite, "1.0.0.1");
    load();
    const XMLParser first = openPage();
    EXPECT_EQ(selectedLanguage(first), "en_US");
    EXPECT_EQ(first.text("/data/settings"), "Notifications");
    EXPECT_EQ(first.text("/data/OSNotificationsPrefValue"), "checked");
    EXPECT_EQ(first.text("/data/installLocationValue"), "Default location...");
    EXPECT_EQ(first.text("/data/autoUpdate/featureEnabled"), "false");
    EXPECT_FALSE(ui().view().shows("MOSS", "install"));

    change("ChangeAppLanguage", "de_DE");
    EXPECT_TRUE(ui().view().shows("MOSS", "install"));
    EXPECT_EQ(await("ShowingPreferences").text("/data/selectedLocale"), "2");
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_APPS_PREF_CHANGE")), "Pref_Value"), "de_DE");

    // An empty language must leave the choice alone; the page after the restart still has to show
    // de_DE.
    change("ChangeAppLanguage", "");
    change("appsShowOSNotifications", "0");
    change("changeAutoUpdatePrefs", "<autoUpdate><featureEnabled>true</featureEnabled><apps><app><appID>KITE</appID>"
                                    "<autoUpdate>false</autoUpdate></app></apps></autoUpdate>");
    // This choice arrives as an action of the interface and not through the page's own message,
    // yet it has to end up in the same stored document.
    ui().act("userActionUpdatePref", {{"removeOldVersions", "true"}});
    container().settle();

    restart();
    load();
    const XMLParser second = openPage();
    EXPECT_EQ(selectedLanguage(second), "de_DE");
    EXPECT_EQ(second.text("/data/OSNotificationsPrefValue"), "unchecked");
    EXPECT_EQ(second.text("/data/autoUpdate/featureEnabled"), "true");

    // A save writes what the module holds now.
    ASSERT_TRUE(world().host.preferences.setPanelPreferences("<ktrPreferences/>"));
    // The store has just been emptied, so the values checked below can come only from memory. The
    // unknown action changes no choice but still causes a save.
    change("unknown", "");
    EXPECT_EQ(stored("//removeOldVersions"), "true");
    EXPECT_EQ(stored("//app[qorcode='KITE']/autoUpdatePreference"), "false");
}

TEST_F(PreferencesScenario, AGoodLocationIsUsedAfterARefreshAndARefusedOneChangesNothing) {
    // The ampersand in the name checks that the path survives being put into XML and read back.
    const std::string folder = world().root.folder() + "/Tools & Toys";
    world().load();
    change("ChangeInstallLocation", "");
    await("ShowFileOpenDialog");

    const size_t chosen = mark();
    chooseFolder(folder);
    EXPECT_EQ(await("ChangeInstallLocationInPrefUI").text("/data/installLoc"), folder);
    // An accepted folder sets off a refresh of the list, and its analytics event names the change
    // of location as the source.
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_TARNWICK_REFRESH_END"), chosen), "ZELM_TARNWICK_REFRESH_SOURCE"),
              "Install_Location_Change");

    // Three refusals follow: the root as a bare path, the root inside a document, and an
    // acceptable folder whose check gets an empty reply. None of them may fetch the catalogue
    // again or change the stored or the shown location.
    const size_t refused = mark();
    chooseFolder("/");
    chooseFolder("<data><location>/</location><source>QMHome</source></data>");
    container().replaceReply("checkErrorInInstallLoc", "");
    chooseFolder(folder + "/unchecked");
    container().heal();
    EXPECT_EQ(transcript().count(Match("ShowAlertWithList").containing("Cannot install to root path."), refused), 1);
    EXPECT_GT(transcript().countLogged("<error>rootPathErr</error>"), 0);
    EXPECT_EQ(transcript().count("fetchYBNData", refused), 0);
    EXPECT_EQ(stored("//installLocation"), folder);
    EXPECT_EQ(openPage().text("/data/installLocationValue"), folder);

    // An installation shows that the accepted folder is really used and not merely stored.
    ui().click("LOOM", "download");
    awaitInstalled("LOOM");
    EXPECT_TRUE(FileUtils::exists(folder));
    EXPECT_EQ(eventParam(await(zvnEvent("ZELM_APPS_INSTALL_COMPLETE")), "PREVO_InstallOptions_Location"), "Modified");
}

TEST_F(PreferencesScenario, AChangeBeforeTheLoadOrAcrossAResetKeepsWhatIsStored) {
    world().host.preferences.setPanelPreferences(
        "<ktrPreferences><prodPref><installLanguage>fi_FI</installLanguage></prodPref></ktrPreferences>");
    world().initialize();
    // Only initialize() has run, so this change comes before the load. A save that wrote just what
    // the module holds would wipe the language out of the store.
    change("appsShowOSNotifications", "0");
    EXPECT_EQ(stored("//installLanguage"), "fi_FI");

    world().host.account.signIn();
    container().settle();
    // Signs out while the message is being sent and only then delivers it. The reset thus falls
    // between the choice of the folder and the end of its handling, and the save must still keep
    // the language next to the new location.
    const auto signOutMeanwhile = [this](const Message& message, const Container::Deliver& deliver) {
        world().host.account.signOut();
        container().settle();
        return deliver(message);
    };
    container().interceptSends("ChangeInstallLocationInPrefUI", signOutMeanwhile, 1);
    chooseFolder(world().root.folder());
    EXPECT_EQ(stored("//installLanguage"), "fi_FI");
    EXPECT_EQ(stored("//installLocation"), world().root.folder());
}

TEST_F(PreferencesScenario, AHiddenPanelHasNoPageAndDisturbsNobody) {
    world().host.services.panelHidden = true;
    world().load();
    EXPECT_EQ(container().send("GetPreferencesMetadata"), "");
    // The reply is Success although no page is made, so the transcript has to show that nothing
    // reached the interface.
    EXPECT_EQ(container().send("CreatePrefsView"), "Success");
    change("ChangeInstallLocation", "");
    for (const char* name : {"CreatePrefView", "ShowFileOpenDialog", "zelm.notifications"}) {
        EXPECT_EQ(transcript().count(name), 0) << name;
    }

    world().host.services.panelHidden = false;
    // The tab is back without another load, so the hidden state is looked up again when the
    // metadata is asked for.
    EXPECT_EQ(XMLParser::fromString(container().send("GetPreferencesMetadata")).text("//tabName"), "Apps");
}

/// The user has switched automatic updates on, and off again for PIER, which the catalogue lets update itself.
std::string storedChoiceForPier(bool autoUpdate) {
    return "<ktrPreferences><prodPref><autoUpdatePreferences><autoUpdateEnabled>true</autoUpdateEnabled>"
           "<autoUpdateDialogShown>true</autoUpdateDialogShown><app><qorcode>PIER</qorcode><autoUpdatePreference>" +
           std::string(autoUpdate ? "true" : "false") +
           "</autoUpdatePreference></app></autoUpdatePreferences></prodPref></ktrPreferences>";
}

/// An answer of the store to the read that comes while the list is rebuilt.
struct RereadAnswer {
    const char* name;
    std::string text;
    // The choice that has to be in the store afterwards: true if the answer replaced the one held
    // since the load, false if that one was kept.
    bool pierUpdatesItself;
};

// The stored choice for PIER starts as false, so the true in the last answer makes a replacement
// visible. The first three answers carry no preferences and have to leave the held choice as it
// was.
const std::array kRereadAnswers{
    RereadAnswer{"Empty", "", false},
    RereadAnswer{"NotXml", "Store busy", false},
    RereadAnswer{"NoPreferences", "<ktrPreferences/>", false},
    RereadAnswer{"ADocument", storedChoiceForPier(true), true},
};

class PreferencesRereadScenario : public PreferencesScenario, public testing::WithParamInterface<RereadAnswer> {};

TEST_P(PreferencesRereadScenario, OnlyADocumentReplacesTheChoicesHeldSinceTheLoad) {
    constexpr std::string_view kRebuilt = "Going to resolve the install language for all products";
    const auto load = [this] {
        world().host.account.setFeature("com.orvane.prevo.zel.v1.apps.autoUpdateApps", true);
        world().load();
        container().settle();
    };
    CatalogueDraft().addCustomEntry("PIER", "autoUpdate", "true").publish(world());
    world().host.preferences.setPanelPreferences(storedChoiceForPier(false));
    load();
    // PIER is switched off, so the load may not update it. Without this check the comparison after
    // the restart would prove nothing.
    ASSERT_EQ(settledCount(Match::job("downloadUpdates")), 0);

    const size_t rebuilds = transcript().countLogged(kRebuilt);
    container().replaceReply(Match("GetValue").with("//key", "Tarnwick_Pref"), GetParam().text);
    change("ChangeAppLanguage", "en_US");
    change("unknown", "");  // stores what the rebuild has left
    container().heal();
    // Makes sure that the list really was rebuilt. If it was not, the first three cases would pass
    // without the store's answer having been tried.
    ASSERT_GT(transcript().countLogged(kRebuilt), rebuilds);
    EXPECT_EQ(stored("//autoUpdateEnabled"), "true");
    EXPECT_EQ(stored("//app[qorcode='PIER']/autoUpdatePreference"), GetParam().pierUpdatesItself ? "true" : "false");

    restart();
    load();
    // The stored choice has to govern what happens and not just what is shown: an update job runs
    // after the restart only if PIER now updates itself.
    EXPECT_EQ(settledCount(Match::job("downloadUpdates")) > 0, GetParam().pierUpdatesItself);
}

// GoogleTest builds the test names from these strings, so they must be unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(, PreferencesRereadScenario, testing::ValuesIn(kRereadAnswers),
                         [](const auto& answer) { return answer.param.name; });

}  // namespace
}  // namespace sandbox
