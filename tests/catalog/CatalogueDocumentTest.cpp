#include "catalog/CatalogueDocument.h"

#include "catalog/container/ServicesContainer.h"
#include "sandbox/BuildPaths.h"
#include "tests/catalog/ModelFixture.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;

class CatalogueDocument : public ModelFixture {
protected:
    static std::string systemRange(const std::string& range) {
        return "<systemCompatibility><operatingSystem><range>" + range +
               "</range></operatingSystem></systemCompatibility>";
    }

    static std::string withPlatforms(const std::string& code, const std::string& platforms) {
        return "<product id='" + code + "' version='1'><type>Desktop</type><platforms>" + platforms +
               "</platforms></product>";
    }

    static const ProductDefinition& judgedBy(const std::string& code, const std::string& scriptBody) {
        parse(
            Offer{.code = code,
                  .version = "1",
                  .entries = {{"compatibilityCheckScript", "function checkCompatibility(c, hw) {" + scriptBody + "}"}},
                  .inPlatform = systemRange("99-")}
                .xml());
        return *product(code + "_1").definition;
    }
};

TEST_F(CatalogueDocument, TheSamplesGiveTheirRowsAndTheService) {
    globalData().hardwareSummaryXml = "<summary/>";
    parseCatalogueDocument(XMLParser::fromFile(std::string(sandbox::kSandboxFolder) + "/samples/catalogue.xml"));
    resolve();

    EXPECT_THAT(rows(), ElementsAre("newapp:KITE_1.0", "newapp:LOOM_1.0", "newapp:MOSS_1.0", "newapp:PIER_1.0",
                                    "newapp:REEF_2.0", "newapp:SLOE_1.0"));
    EXPECT_FALSE(product("SLOE_1.0").isApplicable());
    EXPECT_TRUE(catalogProducts().getHiddenProduct("HUSH_1.0"));
    EXPECT_TRUE(globalSession().services->getService("HAZE_1.0"));

    const ChannelPtr channel = globalSession().channels.at("ktr");
    EXPECT_EQ(product("LOOM_1.0").localizedProduct->channel, channel);
    EXPECT_EQ(channel->localizedCategoryNames.at({"de_DE", "Design"}), "Gestaltung");
    EXPECT_THAT(channel->categoryFilterOrders, ElementsAre(Pair("Design", "1"), Pair("Media", "2")));
}

TEST_F(CatalogueDocument, TheFirstChannelToListAVersionKeepsIt) {
    parse(Offer{"A", "1"}.xml(), "sti");
    parse(Offer{"A", "1"}.xml() + Offer{"B", "1"}.xml());
    parse(Offer{.code = "C", .version = "1", .inProduct = "<dependencyType>visible</dependencyType>"}.xml(), "sti");

    EXPECT_EQ(product("A_1").dependencyKind, DependencyKind::Hidden);
    EXPECT_EQ(product("B_1").dependencyKind, DependencyKind::None);
    EXPECT_EQ(product("C_1").dependencyKind, DependencyKind::Visible);
}

TEST_F(CatalogueDocument, PlatformsRankByBitnessThenByInstaller) {
    const std::string sets = "<languageSet/><languageSet packageType='qdPackage'/><languageSet packageType='odd'/>";
    const std::string platforms = "<platform id='win32'>" + sets + "</platform><platform id='osx10'>" + sets +
                                  "</platform><platform id='Win64'>" + sets + "</platform>";
    const auto ranking = [&](const std::string& code) {
        parse(withPlatforms(code, platforms));
        Texts order;
        for (const auto& each : product(code + "_1").platformDefinitions) {
            order.push_back(each->platform + ' ' + std::string(getPackageTypeName(each->installerType)));
        }
        return order;
    };

    // A package type that the panel does not know has a definition of its own, with no type name.
    EXPECT_THAT(ranking("A"),
                ElementsAre("Win64 qdPackage", "Win64 PLOV", "Win64 ", "win32 qdPackage", "win32 PLOV", "win32 "));
    globalData().systemInfo.is64Bit = false;
    EXPECT_THAT(ranking("B"), ElementsAre("win32 qdPackage", "win32 PLOV", "win32 "));
}

TEST(SystemVersionRange, BoundsAreInclusiveAndMayBeOpen) {
    for (const char* range : {"", "10.0", "10.0-", "6.1-10.0", "10.0-10.0-1", "-11"}) {
        EXPECT_TRUE(isOSVersionInRange(range, "10.0")) << range;
    }
    for (const char* range : {"10", "6.1", "10.0.17134-", "6.1-6.3", "9-10"}) {
        EXPECT_FALSE(isOSVersionInRange(range, "10.0")) << range;
    }
}

TEST_F(CatalogueDocument, AProductIsUnsupportedOnlyWhenNoPlatformAcceptsTheSystem) {
    const std::string tooNew = "<platform id='win64'>" + systemRange("11.0-") + "<languageSet/></platform>";
    parse(withPlatforms("NONE", tooNew) +
          withPlatforms("SOME", tooNew + "<platform id='win32'><languageSet/></platform>"));

    EXPECT_THAT(globalData().unsupportedProducts, ElementsAre(Pair(Pair("NONE", "1"), "ktr")));
    EXPECT_FALSE(catalogProducts().getProductSession("NONE", "1"));
    EXPECT_EQ(product("SOME_1").definition->platform, "win32");

    setFeature("apps.showUnsupportedApps", "ENABLED");
    parse(withPlatforms("SHOWN", tooNew));
    resolve();
    EXPECT_EQ(product("SHOWN_1").definition->minOsVersion, "11.0");
    EXPECT_THAT(keysOf(catalogProducts().getUnsupportedOnThisOSProducts()), ElementsAre("SHOWN_1"));
}

TEST_F(CatalogueDocument, OnlyAScriptThatAnswersFailRefusesAProduct) {
    const std::string fail = R"(return '{"checkResult": "fail"}';)";
    EXPECT_TRUE(judgedBy("NOSUMMARY", fail).systemCompatible);

    globalData().hardwareSummaryXml = "8 GB";
    EXPECT_TRUE(judgedBy("THROWS", "throw 1;").systemCompatible);
    EXPECT_TRUE(judgedBy("PROSE", "return 'fail';").systemCompatible);
    EXPECT_TRUE(judgedBy("LIST", "return '[1]';").systemCompatible);
    EXPECT_TRUE(judgedBy("CAPITALS", R"(return '{"checkResult": "FAIL"}';)").systemCompatible);
    EXPECT_FALSE(judgedBy("BARE", fail).systemCompatible);

    const ProductDefinition& refused = judgedBy("FULL", R"(return JSON.stringify({
        checkResult: "fail", overrideMessage: true, messageString: JSON.parse(c).locale,
        failingList: [{type: "RAM", message: hw}, 7, {type: "RAM", message: "more"}, {type: "GPU"}]});)");
    EXPECT_THAT(refused.failingRequirementTypes, ElementsAre("GPU", "RAM"));
    EXPECT_THAT(refused.hardwareFailureText, testing::MatchesRegex(".*8 GB<br>.*more<br>"));
    EXPECT_EQ(refused.hardwareOverrideMessage, "en_US");
}

TEST_F(CatalogueDocument, WithScriptsSwitchedOffTheSystemRangeDecides) {
    setFeature("apps.checkHardwareRequirements", "DISABLED");
    EXPECT_THROW(judgedBy("A", "return '{}';"), std::runtime_error);
}

TEST_F(CatalogueDocument, DialogOptionsAreAttributesInAChannelAndElementsInAProduct) {
    const std::string dialog = R"(<d><showDialog>false</showDialog>
        <titleoverride><enabled>true</enabled><installed-version-range>5.0</installed-version-range></titleoverride>
        <options><option name="a" show="false"/><option><name>b</name><isEditable>false</isEditable></option></options></d>)";
    const ChannelInfo channel = ChannelInfo::fromXml(
        XMLParser::fromString(
            "<channel><custom-data><custom-entry key='CurrentVersionUpdateDialogData'><value><![CDATA[" + dialog +
            "]]></value></custom-entry></custom-data></channel>")
            .getRootNode());
    parse(Offer{.code = "A", .version = "1", .entries = {{"CurrentVersionUpdateDialogData", dialog}}}.xml());
    const CurrentVersionUpdateDialogData& own = product("A_1").definition->currentVersionUpdateDialog;

    EXPECT_THAT(channel.currentVersionUpdateDialog.options, ElementsAre(FieldsAre("a", true, false, true)));
    EXPECT_THAT(own.options, ElementsAre(FieldsAre("b", true, true, false)));
    EXPECT_FALSE(own.showDialog);
    EXPECT_THAT(own.titleOverride.installedVersionRange, FieldsAre("", "5.0"));
}

TEST_F(CatalogueDocument, AProductsDetailsAreReadFromItsOwnElement) {
    const std::string taglines =
        R"({"Language": [{"locale": "en_US", "value": "Hi"}, {"locale": "de_DE", "value": "Hallo"}]})";
    const Offer detailed{
        .code = "A",
        .version = "1",
        .entries = {{"k", "product"},
                    {"k", ""},
                    {"tutorialsPage_en_US", "learn"},
                    {"productDescriptionTagline", taglines}},
        .inProduct = R"(<categories><category sort-order="20">b</category><category>a</category></categories>
            <productIcons><icon size="96x96">sharp</icon><icon size="512x512">?a&amp;b</icon></productIcons>
            <referencedProducts>
              <referencedProduct sequence="PRE"><qorCode>X</qorCode><version>1</version></referencedProduct>
              <referencedProduct><qorCode>Y</qorCode></referencedProduct></referencedProducts>)",
        .inPlatform = "<custom-data><custom-entry key='k'><value>platform</value></custom-entry></custom-data>"};
    load({detailed, {"B", "1"}});
    const ProductDefinition& definition = *product("A_1").definition;

    EXPECT_THAT(definition.getCustomEntryValues("k"), ElementsAre("product", "platform"));
    EXPECT_THAT(definition.categories, ElementsAre(FieldsAre("100", "a"), FieldsAre("20", "b")));
    EXPECT_THAT(definition.referencedProducts,
                ElementsAre(Pair(ReferenceSequence::Pre, ElementsAre(FieldsAre("X", "1")))));
    EXPECT_EQ(definition.iconPath, "?a&b");
    EXPECT_EQ(definition.tutorialsPage, "learn");
    EXPECT_EQ(product("B_1").definition->iconPath, "");

    for (const auto& [locale, tagline] : {std::pair{"de_DE", "Hallo"}, {"ja_JP", "Hi"}}) {
        globalSession().uiLocale = locale;
        EXPECT_EQ(definition.getProductDescriptionTagline(), tagline);
    }
}

TEST_F(CatalogueDocument, AManifestAddressGivesTheHostAndAHarmlessFileName) {
    const struct {
        std::string address, url, host, fileName;
    } cases[] = {
        {"/x/m.xml", "https://download.orvane.example/x/m.xml", "https://download.orvane.example", "m.xml"},
        {"https://h/a/m.xml", "https://h/a/m.xml", "https://h/a", "m.xml"},
        {"m.xml", "m.xml", "https://download.orvane.example", ""},
        {"https://h/..", "https://h/..", "https://h", ""},
        {R"(https://h/..\..\m.xml)", R"(https://h/..\..\m.xml)", "https://h", "m.xml"},
    };
    for (const auto& [address, url, host, fileName] : cases) {
        catalogProducts().clear();
        load({{.code = "A",
               .version = "1",
               .inLanguageSet = "<urls><manifestURL>" + address + "</manifestURL></urls>"}});
        const LocalizedProduct& set = *product("A_1").localizedProduct;
        EXPECT_THAT((Texts{set.getManifestURL(), set.downloadHost, set.getManifestFileName()}),
                    ElementsAre(url, host, fileName));
    }
}

TEST_F(CatalogueDocument, UpdateLinksCoverSingleVersionsAndRanges) {
    const std::pair<std::string, Texts> cases[] = {
        {"1.0-", {"1.0", "2.0", "2.5"}},
        {"1.0-2.0", {"1.0", "2.0"}},
        {"2.5,7.0", {"2.5"}},
        {"1.0,", {"1.0"}},
        {",", {}},
    };
    for (const auto& [entry, expected] : cases) {
        catalogProducts().clear();
        load({{"A", "1.0"},
              {"A", "2.0"},
              {"A", "2.5"},
              {"A", "3.0", "PLOV", {{"updateVersion", entry}}},
              {"A", "4.0"},
              {"B", "2.0"}});
        Texts linked;
        for (const ProductId& id : product("A_3.0").previousVersions) linked.push_back(id.version);
        EXPECT_EQ(linked, expected) << entry;
    }
}

TEST_F(CatalogueDocument, AReplacedVersionStaysOnOfferOnlyWithTheKeepFlag) {
    const std::string key = "uninstallVersions";
    load({{"A", "1"},
          {"A", "2"},
          {"A", "3"},
          {"A", "4", "PLOV", {{key, "1,TRUE"}, {key, "2,false"}, {key, "3"}, {key, ",true"}, {key, "9,true"}}}});

    EXPECT_THAT(product("A_4").uninstallVersions,
                ElementsAre(Pair(FieldsAre("A", "1"), true), Pair(FieldsAre("A", "2"), false),
                            Pair(FieldsAre("A", "3"), false)));
    EXPECT_TRUE(product("A_1").definition->showInPrevVersion);
    EXPECT_FALSE(product("A_2").definition->showInPrevVersion);
}

TEST_F(CatalogueDocument, OnlyTheHighestVersionOfAServiceIsListed) {
    parseCatalogueDocument(XMLParser::fromString(R"(<channels><channel><services>
        <service id="S" version="9"><type>Service</type></service>
        <service id="S" version="10"><type>Service</type><sso><targetScope>a</targetScope></sso>
          <custom-data><custom-entry key="ssoTargetScope"><value>b</value><value>c</value></custom-entry></custom-data>
          <serviceTagline><tagLine locale="en_US">Hi</tagLine></serviceTagline></service>
        <service id="S" version="10"><type>Service</type></service>
        <service id="T" version="1"><type>Service</type></service>
        <service id="T" version="2"><type>Retired</type></service></services></channel></channels>)"));
    globalSession().uiLocale = "de_DE";

    const auto latest = globalSession().services->getLatestServices();
    ASSERT_EQ(latest.size(), 1u);
    EXPECT_FALSE(latest[0]->ssoEnabled);
    const XMLParser row = latest[0]->getServiceObjectXml();
    EXPECT_THAT(row.stringValueListForXQuery("//context | //mode | //scope | //productTagLine"),
                ElementsAre("S_10", "service", "c", "Hi"));
}

}  // namespace
}  // namespace orvane::Pellworth
