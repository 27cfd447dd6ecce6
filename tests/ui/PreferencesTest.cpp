/*
 * Checks how preferences are written, read and saved. The first tests call the XML writers and
 * readers directly on values, and one covers the updater's channel list. The fixture tests send
 * load and save notifications instead, with the container's GetValue and SetValue replies
 * scripted, and look at the stored text and at the notifications that follow. Both preference
 * objects share one document, so each reader is given the whole text.
 */
#include "catalog/Notifications.h"
#include "core/Notifications.h"
#include "core/vo/MessageDataVo.h"
#include "sessions/SingleProductSession.h"
#include "tests/support/PanelFixture.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/commands/RegisterCommands.h"
#include "updates/UpdaterPreferenceData.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// Both objects write below the same root. Since the result is plain text, two states can be
// compared by comparing their documents.
std::string documentOf(const GlobalPreferences& global, const ProdPreferences& products) {
    const XMLParser document = XMLParser::withRoot("ktrPreferences");
    global.writeXml(document.getRootNode());
    products.writeXml(document.getRootNode());
    return document.getXMLString();
}

TEST(PreferenceDocument, SurvivesAWriteAndAReadWithoutTheProxyPassword) {
    // The password is set only so that the test can search the stored text for it.
    GlobalPreferences global{.proxyUserName = "ann", .proxyPassword = "hunter2"};
    global.wasUpdateAllHidden = "1";
    // Holds characters that XML must escape; the folder below adds one outside ASCII.
    global.lastVisitedCategory = "Sound & <Vision>";
    ProdPreferences products;
    products.installLanguage = "ja_JP";
    products.installLocation = "/opt/äpps";
    products.autoUpdateEnabled = true;
    products.productUpdateStates["PIER_1.0"] = {.seenUpdate = true};
    products.appAutoUpdatePreferences["PIER"] = {.autoUpdatePreference = true, .removeOlderVersions = false};

    // All three choices must stay distinct. A missing element reads as Keep, as a later test
    // shows, so NotChosen survives only if it is written out.
    for (const auto choice : {RemoveOldVersions::Remove, RemoveOldVersions::Keep, RemoveOldVersions::NotChosen}) {
        products.removeOldVersions = choice;
        const std::string stored = documentOf(global, products);
        EXPECT_THAT(stored, Not(HasSubstr("hunter2")));

        GlobalPreferences readGlobal;
        ProdPreferences readProducts;
        // The entry has to exist before the read. Choices for an application without an entry are
        // held back and would not be visible through getAppPreference.
        readProducts.appAutoUpdatePreferences["PIER"] = {};
        ASSERT_TRUE(readGlobal.readFromXml(stored) && readProducts.readFromXml(stored));
        // Writing again and comparing covers whatever is written without naming the fields. A
        // value lost by the writer itself would go unnoticed here, hence the direct comparisons
        // below.
        EXPECT_EQ(documentOf(readGlobal, readProducts), stored);
        EXPECT_EQ(readProducts.removeOldVersions, choice);
        EXPECT_EQ(readProducts.getAppPreference("PIER"), products.getAppPreference("PIER"));
        EXPECT_EQ(readGlobal.lastVisitedCategory, global.lastVisitedCategory);
    }
}

TEST(PreferenceDocument, KeepsTheChoicesOfApplicationsThatHaveNoEntryYet) {
    ProdPreferences earlier;
    earlier.appAutoUpdatePreferences["PIER"] = {true, false, true, false, true};

    ProdPreferences beforeTheCatalogue;
    // No entry for PIER exists here, so its choices are carried along unseen and must appear again
    // when this object is written.
    beforeTheCatalogue.readFromXml(documentOf({}, earlier));
    EXPECT_FALSE(beforeTheCatalogue.hasAppPreference("PIER"));

    ProdPreferences later;
    later.appAutoUpdatePreferences["PIER"] = {.removeOlderVersionsEditable = false};
    later.readFromXml(documentOf({}, beforeTheCatalogue));
    // The first three values come from the stored text: true, false, true. The last two belong to
    // the entry itself: the text came from false, true, but the result keeps true, false, so
    // editability is not taken from storage.
    EXPECT_EQ(later.getAppPreference("PIER"), (AppAutoUpdatePreference{true, false, true, true, false}));
}

TEST(PreferenceDocument, GapsGiveDefaultsAndAMalformedTextChangesNothing) {
    GlobalPreferences global{.wasUpdateAllHidden = "1"};
    ProdPreferences products;
    products.installLanguage = "de_DE";
    products.installLocation = "/opt";
    // Both reads must return false for this to pass, so neither is skipped by the short circuit.
    EXPECT_FALSE(global.readFromXml("<ktrPreferences>") || products.readFromXml(""));
    EXPECT_EQ(global.wasUpdateAllHidden, "1");

    const std::string gaps = "<ktrPreferences><prodPref><installLanguage/></prodPref></ktrPreferences>";
    ASSERT_TRUE(global.readFromXml(gaps) && products.readFromXml(gaps));
    // A document that parses but lacks the element resets the value, here from "1" to "0". The
    // language falls back in the same way, but the install location has no such default and keeps
    // "/opt".
    EXPECT_EQ(global.wasUpdateAllHidden, "0");
    EXPECT_EQ(products.installLanguage, "en_US");
    EXPECT_EQ(products.installLocation, "/opt");
    EXPECT_EQ(products.removeOldVersions, RemoveOldVersions::Keep);
}

TEST(UpdaterPreferences, OnlyAOneEnablesAChannel) {
    // The entry made beforehand shows that a channel listed without an enabled attribute keeps its
    // value, while "true" for channel b counts as off.
    std::map<std::string, bool> channels{{"old", true}};
    EXPECT_TRUE(readEnabledChannels(channels, R"(<Preferences><ChannelsEnabled><Channel ChannelID="a" enabled="1"/>
        <Channel ChannelID="b" enabled="true"/><Channel ChannelID="old"/></ChannelsEnabled></Preferences>)"));
    EXPECT_THAT(channels, ElementsAre(Pair("a", true), Pair("b", false), Pair("old", true)));
}

class PreferenceCommands : public PanelFixture {
protected:
    // By default the store accepts writes and already holds Finnish, so a test can tell stored
    // values from fresh defaults.
    PreferenceCommands() {
        ui::registerCommands(facade());
        replies["SetValue"] = "Success";
        replies["GetValue"] = "<ktrPreferences><prodPref><installLanguage>fi_FI</installLanguage></prodPref>"
                              "</ktrPreferences>";
        on(kGlobalErrorHandler, [this](const Notification&) { followUps.push_back("error"); });
        on(kResolveAllProductsInList, [this](const Notification&) { followUps.push_back("resolve"); });
        on(kRefreshProductsArrayList, [this](const Notification&) { followUps.push_back("refresh"); });
        // Reduces the event to one word: "retain" when old versions are to be kept, "upgrade"
        // otherwise.
        on(kSendAnalytics, [this](const Notification& notification) {
            followUps.push_back(notification.body<AnalyticsEventVo>().prefUpgradeRetain ? "retain" : "upgrade");
        });
    }

    /// Returns what the save set in motion.
    std::vector<std::string> save(const std::string& arguments) {
        sendNotification(kPrefSave,
                         MessageDataVo{.xmlData = "<propertyChange><data><applet><CommandLineArguments>" + arguments +
                                                  "</CommandLineArguments></applet></data></propertyChange>"});
        // Hands over the list and empties it, so each save reports only its own effects.
        return std::exchange(followUps, {});
    }

    // The preference document travels as text inside the value element of the SetValue message, so
    // it takes two parses. At least one SetValue must have been sent, as the last one is read.
    static XMLParser stored() {
        return XMLParser::fromString(XMLParser::fromString(sent("SetValue").back()).text("//value"));
    }

    // The tests use "0" for a folder that is accepted and "1" for one that is refused.
    static void answerLocationCheck(const std::string& code) {
        replies["checkErrorInInstallLoc"] = "<result><browseErrorCode>" + code + "</browseErrorCode></result>";
    }

    std::vector<std::string> followUps;
};

TEST_F(PreferenceCommands, ANewUserGetsTheSystemsLanguageAndASilentStoreIsNotOverwritten) {
    globalData().osLanguages = {"sv_SE", "en_US"};
    // An empty reply means the store did not answer. Writing defaults now could replace
    // preferences that exist, so nothing may be sent.
    replies["GetValue"] = "";
    sendNotification(kLoadPreferencesForCurrent);
    EXPECT_THAT(sent("SetValue"), testing::IsEmpty());

    // An empty document is an answer: there are no preferences yet. The defaults are written with
    // the first system language, and the failing write is reported. The single "error" also proves
    // that the silent load raised none.
    replies["GetValue"] = "<ktrPreferences/>";
    replies["SetValue"] = "Failure";
    sendNotification(kLoadPreferencesForCurrent);
    EXPECT_EQ(stored().text("//installLanguage"), "sv_SE");
    EXPECT_THAT(followUps, ElementsAre("error"));
}

TEST_F(PreferenceCommands, ASaveBeforeTheLoadKeepsWhatIsStored) {
    // No load was sent before this save. The Finnish language in the stored text shows that the
    // save read the store first instead of writing defaults over it.
    EXPECT_THAT(save("<removeOldVersions>true</removeOldVersions>"), ElementsAre("upgrade", "refresh"));
    EXPECT_EQ(stored().text("//installLanguage"), "fi_FI");

    // Repeating the value, even in capitals, is no change and sends no analytics; only the switch
    // to false does. A save that names just the notification setting does not refresh the products
    // either.
    EXPECT_THAT(save("<removeOldVersions>true</removeOldVersions>"), ElementsAre("refresh"));
    EXPECT_THAT(save("<removeOldVersions>TRUE</removeOldVersions>"), ElementsAre("refresh"));
    EXPECT_THAT(save("<removeOldVersions>false</removeOldVersions>"), ElementsAre("retain", "refresh"));
    EXPECT_THAT(save("<showOSNotification>0</showOSNotification>"), ElementsAre());
}

TEST_F(PreferenceCommands, ARefusedFolderShowsADialogAndTheRestIsStillSaved) {
    answerLocationCheck("0");
    // An accepted folder resolves the products again before the list is refreshed.
    EXPECT_THAT(save("<currentInstallPath>/opt</currentInstallPath>"), ElementsAre("resolve", "refresh"));

    answerLocationCheck("1");
    save("<currentInstallPath>/</currentInstallPath><selectedLanguage>pl_PL</selectedLanguage>");
    // Exactly one alert, so the accepted folder raised none. The refused path leaves "/opt" in
    // place, while the language from the same message is stored.
    EXPECT_THAT(sent("ShowAlertWithList"),
                ElementsAre(AllOf(HasSubstr("Cannot install to root path."), HasSubstr("PrefUpdate"))));
    EXPECT_EQ(stored().text("//installLocation"), "/opt");
    EXPECT_EQ(stored().text("//installLanguage"), "pl_PL");
}

TEST_F(PreferenceCommands, ANewLanguageWaitsForTheSessionsToEnd) {
    const ProductPtr product = addProduct("LOOM", "1.0");
    // With a busy product in a session, the refresh seen after other saves must not run. The
    // pending flag records that it is still owed.
    product->isBusy = true;
    productSessions().addSession("key",
                                 std::make_shared<SingleProductSession>(product, QDWorkflowType::QD_INSTALL_WORKFLOW));
    EXPECT_THAT(save("<selectedLanguage>pl_PL</selectedLanguage>"), ElementsAre());
    EXPECT_TRUE(globalData().productListRefreshPending);
}

}  // namespace
}  // namespace orvane::Pellworth
