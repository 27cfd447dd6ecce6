/*
 * Follows the links, banners and dialogs of the panel to the page or message that they end in. An
 * action goes in through the simulated interface or as a "UserAction" message from the banner, and
 * the address comes out either in an "OpenVKSJumpURL" message to the container or in the simulated
 * browser. Other tests look at the preferences that an action leaves behind, and at the alerts
 * from which a user can go on.
 */
#include "sandbox/samples/Samples.h"
#include "tests/support/Browser.h"
#include "tests/support/ProductSessionScenario.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

namespace FileUtils = orvane::Pellworth::FileUtils;
using testing::HasSubstr;

class LinksScenario : public ProductSessionScenario {
protected:
    /// The page that the action opens with the user signed in.
    std::string pageOf(const std::string& propertyID, const UserInterface::Arguments& arguments = {}) {
        // The position is taken before the action, so that await() can't be satisfied by the jump
        // of an earlier one. The loop over the links depends on this, since it calls pageOf() once
        // per case in the same transcript.
        const size_t start = mark();
        ui().act(propertyID, arguments);
        return await("OpenVKSJumpURL", start).text("//redirectURI");
    }

    // Both arguments go into the XML as they are. A caller has to escape text itself, as in
    // "a&amp;x=1", while eventData may also hold whole elements.
    void sendFromBanner(const std::string& eventName, const std::string& eventData) {
        container().send("UserAction",
                         "<propertyChange><propertyID>DynamicBannerMessage</propertyID><data><applet>"
                         "<CommandLineArguments><bannerMessage><eventName>" +
                             eventName + "</eventName><eventData>" + eventData +
                             "</eventData></bannerMessage></CommandLineArguments></applet></data></propertyChange>");
    }

    // Settling first lets a save that is still under way reach the host before its preferences are
    // read.
    std::string storedPreferences() {
        container().settle();
        return world().host.preferences.panelPreferences().getXMLString();
    }

    Browser browser{world().root};
};

TEST_F(LinksScenario, EachLinkOfAProductOpensItsPage) {
    world().load();
    struct Case {
        const char* property;
        const char* context;
        const char* mode;
        const char* page;
    };
    // REEF has a page of its own for what is new, and both of its link kinds lead there, while
    // KITE's lead to the plain product page. LOOM is named without a version, to show that the
    // code alone is enough to find the product.
    const Case cases[]{
        {"userActionInfoLink", "KITE_1.0", "viewTutorialsLink", "https://learn.orvane.example/kite"},
        {"userActionInfoLink", "KITE_1.0", "whatsNewLink", "https://www.orvane.example/products/kite"},
        {"userActionInfoLink", "REEF_2.0", "whatsNewLink", "https://www.orvane.example/products/reef/new"},
        {"userActionSymbolicLinkClick", "REEF_2.0", "moreInfoLink", "https://www.orvane.example/products/reef/new"},
        {"userActionSymbolicLinkClick", "KITE_1.0", "moreInfoLink", "https://www.orvane.example/products/kite"},
        {"userActionSymbolicLinkClick", "LOOM", "moreInfoLink", "https://www.orvane.example/products/loom"},
        {"launchServiceClicked", "HAZE_1.0", "", "https://haze.orvane.example/"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(pageOf(each.property, {{"context", each.context}, {"componentMode", each.mode}}), each.page);
    }
    // This reads the last jump of the loop, so the HAZE case has to stay at the end of the table.
    EXPECT_EQ(transcript().last("OpenVKSJumpURL").value_or(Entry{}).text("//clientId"), "haze-web");
}

TEST_F(LinksScenario, APageThatTheContainerRefusesOpensInTheBrowser) {
    world().host.account.setProxyCredentials("ann", "password-of-the-proxy");
    world().load();
    // The refused message is still recorded, which is how pageOf() learns the address that the
    // browser is then expected to open.
    container().replaceReply("OpenVKSJumpURL", "7");
    const std::string page = pageOf("mobileAppsLinkClicked");
    EXPECT_EQ(browser.nextPage(), page);
    EXPECT_EQ(transcript().last("OpenVKSJumpURL").value_or(Entry{}).text("//proxyPassword"), "password-of-the-proxy");
}

TEST_F(LinksScenario, AHiddenPanelIgnoresItsUser) {
    world().load();
    // The panel is hidden after the load and before the mark, so the sessions that the load itself
    // created don't count.
    world().host.services.panelHidden = true;
    const size_t start = mark();
    ui().click("MOSS", "download");
    EXPECT_EQ(settledCount("createSession", start), 0);
}

TEST_F(LinksScenario, TheReleaseBannerOpensItsOwnPageAndStaysDismissed) {
    world().host.account.setFeature("com.orvane.prevo.zel.v1.apps.showAppsBanner_2016", true);
    world().load();
    EXPECT_EQ(pageOf("QM2015_1_BannerClicked"), "https://www.orvane.example/quillmere/whats-new/2016");

    ui().act("QM2015_1_BannerCancelClicked");
    // The action's name has 2015 in it and the stored preference 2016, so a search for one of the
    // names won't find the other.
    EXPECT_EQ(XMLParser::fromString(storedPreferences()).text("//wasQM2016BannerCancelClicked"), "1");
}

TEST_F(LinksScenario, TheVarnelBannerSaysWhatTheDictionarySaysOrElseItsBuiltInText) {
    // Each call sets the features and loads again, because the second one follows a restart. The
    // expectation on the style makes sure that the text comes from the Varnel banner and not from
    // another one.
    const auto bannerText = [this] {
        world().host.account.setFeature("com.orvane.prevo.zel.v1.varnelPanelVisible", true);
        world().host.account.setFeature("com.orvane.prevo.zel.v1.apps.showVarnelBanner", true);
        world().load();
        const XMLParser banner = transcript().last("updateBanner").value_or(Entry{}).document();
        EXPECT_EQ(banner.text("//fallbackBannerInfo/bannerStyle"), "Varnel");
        return banner.text("//fallbackBannerInfo/bodyText");
    };
    EXPECT_EQ(bannerText(), "Find images for your next project.");

    restart();
    // The dictionary has to be in place before bannerText() loads the panel. Its lines have the
    // form key=text, with the section and the name joined by a slash in the key.
    const std::string resources = FileUtils::appendPath(world().root.folder(), "resource");
    FileUtils::createDirectoryTree(resources);
    FileUtils::writeFile(FileUtils::appendPath(resources, "Dictionary"),
                         "VarnelBanner/BodyText=Des images pour votre prochain projet.\n");
    EXPECT_EQ(bannerText(), "Des images pour votre prochain projet.");
}

TEST_F(LinksScenario, HelpWithASlowLoadHasAPageOfItsOwnWhenTheDictionaryHasNone) {
    world().load();
    // Only the question for this one address gets the empty answer; other texts are still
    // localised as usual.
    container().replaceReply(Match("LocalizeData").containing("loadTimeDelayHelpURL"), "<localizedData/>");
    EXPECT_EQ(pageOf("appsDelayGetHelp"), "https://www.orvane.example/support/slow-loading");
}

TEST_F(LinksScenario, ASaveBeforeTheLoadKeepsTheStoredPreferences) {
    world().load();
    ui().act("categoryListClicked", {{"category", "Design"}});
    container().settle();

    restart();
    world().initialize();
    container().settle();
    // This session has been initialised but not signed in, so "Design" is known from the earlier
    // session alone. A save that wrote just the new value would wipe it out.
    ui().act("SaveUIPreferences", {{"UIPreferences", "wide-rows"}});
    EXPECT_THAT(storedPreferences(), AllOf(HasSubstr("wide-rows"), HasSubstr("Design")));
}

TEST_F(LinksScenario, ASearchTextCannotChangeTheAddress) {
    world().load();
    // After the XML is parsed the text is "a&x=1 #é". In the address & becomes %26, = becomes %3D,
    // the space %20, # %23 and é its two UTF-8 bytes %C3%A9. Left as it is, the & would start a
    // second parameter x and the # would cut off the rest of the query.
    sendFromBanner("openSearch", "<searchType>Varnel</searchType><searchText>a&amp;x=1 #é</searchText>");
    EXPECT_EQ(
        await("OpenVKSJumpURL").text("//redirectURI"),
        "https://varnel.orvane.example/search?k=a%26x%3D1%20%23%C3%A9&sso_inbound=1&locale=en-US&x-product=SandboxClient");

    const size_t start = mark();
    // Without a search text the parameter k is left out altogether instead of being sent empty, so
    // the query begins with sso_inbound.
    sendFromBanner("openSearch", "<searchType>Varnel</searchType>");
    EXPECT_THAT(await("OpenVKSJumpURL", start).text("//redirectURI"), HasSubstr("/search?sso_inbound=1&"));

    // The text has to be escaped on its way into the message. Otherwise "<cats>" would be read as
    // an element and the query would not come back as typed.
    ui().act("varnelPanelSearchTriggered", {{"searchText", "<cats>"}});
    EXPECT_EQ(await("HandleMessageFromUI").text("//queryData"), "<cats>");

    sendFromBanner("openLink", "<targetURL>https://www.orvane.example/offer</targetURL>");
    EXPECT_EQ(browser.nextPage(), "https://www.orvane.example/offer");
}

TEST_F(LinksScenario, AnErrorRowExplainsItselfInADialogWithLinks) {
    world().load();
    container().replaceReply("LaunchQuillmereHelper",
                             "<output><result>error</result><errorType>VPKCorrupt</errorType></output>");
    ui().click("MOSS", "download");
    const Row row = awaitRow("MOSS", "error");

    // The row's own context is passed on, so that the dialog explains the error of this product.
    ui().act("learnMoreLinkClick", {{"context", row.context}});
    const Entry dialog = await("ShowAlertWithList");
    EXPECT_EQ(dialog.text("/*/type"), "float");
    EXPECT_EQ(dialog.text("/*/heading"), "There was a problem installing Moss");

    world().host.alerts.followMessageLink(dialog);
    EXPECT_EQ(browser.nextPage(), "https://www.orvane.example/quillmere/download");
    world().host.alerts.followHeaderLink(dialog);
    // The two links of the dialog part ways here: the one in the message opens the browser, while
    // the one in the header sends the row's support link to the container unchanged.
    EXPECT_EQ(await("LaunchVKSJumpURL").xml, row.text("customerSupportLink"));
}

TEST_F(LinksScenario, TheAlertOfAFailedLoadRetriesIt) {
    world().layer.content.withdraw(kCatalogueUrl);
    world().load();
    ASSERT_TRUE(ui().view().globalError);

    // The catalogue is back before the alert is answered, so the error that remains after the
    // cancel is due to the user's choice and not to a second failure. Closing the alert the other
    // way then loads the list.
    world().layer.content.publish(kCatalogueUrl, readSample("catalogue.xml"));
    container().send("OnPebrelErrorCloseCancel");
    EXPECT_EQ(settledCount("ShowGlobalError"), 1);
    EXPECT_TRUE(ui().view().globalError);

    container().send("OnPebrelErrorClose");
    awaitRow("MOSS", "install");
}

}  // namespace
}  // namespace sandbox
