#include "catalog/Notifications.h"
#include "panel/Languages.h"
#include "sessions/SessionStates.h"
#include "tests/catalog/ModelFixture.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProductState : public ModelFixture {
protected:
    static Offer replacing(const std::string& code, const std::string& version, const std::string& older) {
        return {code, version, "PLOV", {{"updateVersion", older}, {"uninstallVersions", older + ",false"}}};
    }

    static void resolveOne(const std::string& key, const std::string& language = {}) {
        sendNotification(kResolveInstallLanguageForSingleProduct,
                         {.product = product(key).shared_from_this(), .language = language});
    }
};

TEST_F(ProductState, TheBestLanguageIsThePreferredOneThenItsKinThenEnglish) {
    const struct {
        std::string preferred;
        Texts offered;
        std::string best;
    } cases[] = {
        {"de_DE", {"de_DE", "en_US"}, "de_DE"},
        {"en_CA", {"en_US", "en_GB"}, "en_GB"},
        {"fr_CA", {"fr_FR", "en_US"}, "fr_FR"},
        {"fr_FR", {"fr_CA", "en_US"}, ""},
        {"ja_JP", {"de_DE", "en_US"}, "en_US"},
        {"ja_JP", {"de_DE"}, ""},
        {"fr_FR", {"mul"}, "fr_FR"},
        {"", {"en_US"}, "en_US"},
    };
    for (const auto& [preferred, offered, best] : cases) {
        catalogProducts().clear();
        load({{.code = "A", .version = "1", .locales = offered}});
        EXPECT_EQ(getNextBestLanguage(product("A_1"), preferred), best) << preferred;
    }

    load({{.code = "M", .version = "1", .locales = {"mul"}}});
    EXPECT_EQ(getNextBestLanguageFromSet("es_ES", {"es_MX"}, product("M_1")), "");
    product("M_1").definition->shareMulLanguageSet({"es_MX"});
    EXPECT_EQ(getNextBestLanguageFromSet("es_ES", {"es_MX"}, product("M_1")), "es_MX");
}

// As text "10.0" comes before "9.0", so the two pairs are resolved in opposite orders.
TEST_F(ProductState, ANewVersionTakesTheRowOfTheOneItReplacesInEitherOrder) {
    installed = {"{A-1.0}", "{B-9.0}"};
    load({{"A", "1.0"}, replacing("A", "2.0", "1.0"), {"B", "9.0"}, replacing("B", "10.0", "9.0")});

    EXPECT_THAT(rows(), ElementsAre("current-version:A_2.0", "current-version:B_10.0"));
    for (const auto& [older, newer] : {std::pair{"A_1.0", "A_2.0"}, {"B_9.0", "B_10.0"}}) {
        EXPECT_TRUE(product(newer).replacesInstalledVersion && product(newer).hasViewMode(ViewModeId::Update)) << newer;
        EXPECT_EQ(product(older).findNewerVersionUpdatingThis().get(), &product(newer));
        EXPECT_EQ(product(newer).getLatestPrevVersionforAppUpdate().get(), &product(older));
    }

    installed.insert({"{A-2.0}", "{B-10.0}"});
    resolve();
    for (const char* newer : {"A_2.0", "B_10.0"}) {
        EXPECT_TRUE(product(newer).hasViewMode(ViewModeId::Installed)) << newer;
        EXPECT_FALSE(product(newer).isOfferedAsUpdate()) << newer;
    }
    EXPECT_THAT(catalogProducts().getProductsWithUpdates(true), IsEmpty());
}

TEST_F(ProductState, ANewVersionThatKeepsTheOldOneIsListedBesideIt) {
    installed = {"{A-9}"};
    load({{.code = "A", .version = "9", .groups = "old"}, {"A", "10", "PLOV", {{"updateVersion", "9"}}}});

    EXPECT_THAT(rows(), ElementsAre("current-version:A_10", "previous-version:A_9"));
    EXPECT_EQ(product("A_9").findNewerVersionKeepingThis().get(), &product("A_10"));
    EXPECT_THAT(keysOf(catalogProducts().getPreviousVersionUpdates()), ElementsAre("A_10"));
    EXPECT_THAT(keysOf(catalogProducts().getNewAppUpdates()), ElementsAre("A_10"));
    EXPECT_THAT(catalogProducts().getAppUpdates(), IsEmpty());
}

TEST_F(ProductState, ADisabledVersionHandsItsPlaceToTheNextLower) {
    Offer disabled = replacing("A", "3", "1");
    disabled.entries.emplace("isVersionDisabled", "TRUE");
    installed = {"{A-1}"};
    load({{"A", "1"}, replacing("A", "2", "1"), disabled});

    EXPECT_TRUE(product("A_3").hasEligibilityBit(EligibilityBit::VersionDisabled));
    EXPECT_EQ(product("A_1").updatedByVersion, "2");
    EXPECT_THAT(rows(), ElementsAre("current-version:A_2"));
}

TEST_F(ProductState, ResolvingOneProductAgainForgetsWhatIsNoLongerThere) {
    installed = {"{A-1}", "{B-1}"};
    load({{"A", "1"}, {"B", "1", "msiPackage"}});
    resolveOne("A_1");
    EXPECT_TRUE(product("B_1").checkInstalledForLanguage());
    EXPECT_THAT(product("A_1").installedProductCodes, ElementsAre("{A-1}"));
    EXPECT_THAT(product("B_1").installedPackageCodes, ElementsAre("{B-1}"));

    installed.erase("{B-1}");
    EXPECT_FALSE(product("B_1").checkInstalledForLanguage());
    resolveOne("B_1");
    EXPECT_EQ(product("B_1").installState, InstallState::NotInstalled);

    resolveOne("A_1", "fr_FR");
    EXPECT_FALSE(product("A_1").installedOnMachine);
    EXPECT_TRUE(product("A_1").hasEligibilityBit(EligibilityBit::Language));
    EXPECT_THAT(rows(), ElementsAre("newapp:B_1"));
}

TEST_F(ProductState, VersionsOfOnePackageShareARowButPackagesWithoutACodeDoNot) {
    const auto package = [](const std::string& code, const std::string& version, const std::string& identity) {
        return "<product id='" + code + "' version='" + version +
               "'><type>Desktop</type><platforms><platform id='win64'>" + "<languageSet packageType='application' " +
               identity + "><locales><locale name='mul'/></locales></languageSet></platform></platforms></product>";
    };
    replies["getIfNonPlovProdInstalled"] = "<result><installed>true</installed></result>";
    parse(package("A", "9", "packageCode='a'") + package("A", "10", "packageCode='a'") +
          package("B", "1", "bundleId='b'") + package("C", "2", "bundleId='c'"));
    resolve();

    EXPECT_THAT(rows(), ElementsAre("previous-version:A_10", "previous-version:B_1", "previous-version:C_2"));
    product("A_9").isBusy = true;
    EXPECT_THAT(rows(), testing::Contains("previous-version:A_9"));
}

TEST_F(ProductState, AQDPackageThatIsSwitchedOffFallsBackToAnotherInstaller) {
    setFeature("qdApps.A", "DISABLED");
    const std::string media = "<languageSet><locales><locale name='en_US'/></locales></languageSet>";
    load({{.code = "A", .version = "1", .packageType = "qdPackage", .inPlatform = media}, {"A", "2", "qdPackage"}});

    EXPECT_EQ(product("A_1").installerType(), InstallerType::PLOV);
    EXPECT_EQ(product("A_1").installState, InstallState::NotInstalled);
    EXPECT_FALSE(product("A_2").isApplicable());
}

TEST_F(ProductState, AQDPatchDoesNotApplyToABaseInstalledFromMedia) {
    installed = {"{A-1.0}"};
    load({{"A", "1.0"}, {.code = "A", .version = "1.1", .packageType = "qdPackage", .baseVersion = "1.0"}});
    EXPECT_THAT(rows(), ElementsAre("current-version:A_1.0"));
}

TEST_F(ProductState, OlderVersionsAreRemovedAsTheUserAndTheCatalogueAllow) {
    const std::string forced =
        "<d><options><option><name>removeOld</name><isEditable>false</isEditable></option></options></d>";
    installed = {"{A-1}", "{A-2}", "{A-4}", "{B-1}"};
    load({{"A", "1"},
          {.code = "A", .version = "2", .groups = "old,WB6"},
          {"A", "3"},
          {"A", "4"},
          {"A", "5", "PLOV", {{"updateVersion", "1-"}}},
          {"B", "1"},
          {"B", "2", "PLOV", {{"updateVersion", "1"}, {"CurrentVersionUpdateDialogData", forced}}}});
    product("A_4").isUninstallable = false;

    EXPECT_THAT(keysOf(product("A_5").getOlderVersionsToRemove(true)), ElementsAre("A_1"));
    EXPECT_THAT(product("A_5").getOlderVersionsToRemove(false), IsEmpty());
    EXPECT_THAT(keysOf(product("B_2").getOlderVersionsToRemove(false)), ElementsAre("B_1"));
}

TEST_F(ProductState, AnInstallationChecksTheProcessesOfAllThatItWillInstall) {
    installed = {"{HAVE-1}"};
    load({{.code = "A",
           .version = "1",
           .inProduct = "<referencedProducts><referencedProduct><qorCode>REF</qorCode><version>1</version>"
                        "</referencedProduct></referencedProducts>",
           .inLanguageSet = "<dependencies><dependency qorCode='NEED' baseVersion='1'/>"
                            "<dependency qorCode='HAVE' baseVersion='1'/></dependencies>"},
          {"NEED", "1"},
          {"HAVE", "1"},
          {"REF", "1"}});
    const auto codes = [](QDWorkflowType workflow) {
        Texts found;
        for (const auto& build : product("A_1").getConflictingProcessProducts(workflow))
            found.push_back(build.prodQORCode);
        return found;
    };

    EXPECT_THAT(codes(QDWorkflowType::QD_INSTALL_WORKFLOW), ElementsAre("A", "NEED", "REF"));
    EXPECT_THAT(codes(QDWorkflowType::QD_UPDATE_WORKFLOW), ElementsAre("A", "NEED"));
    EXPECT_THAT(codes(QDWorkflowType::QD_UNINSTALL_WORKFLOW), ElementsAre("A"));
}

TEST_F(ProductState, APatchWhoseBaseIsNotFoundStillHasItsProcessesCheckedBeforeARemoval) {
    load({{"A", "1.1", "qdPackage"}});
    product("A_1.1").installState = InstallState::UpdateAvailable;
    EXPECT_EQ(product("A_1.1").getConflictingProcessProducts(QDWorkflowType::QD_UNINSTALL_WORKFLOW).size(), 1);
}

TEST_F(ProductState, OnlyTheHighestAutomaticVersionOfACodeIsConsidered) {
    const std::multimap<std::string, std::string> automatic{{"autoInstall", "True"}};
    installed = {"{C-1}"};
    load({{"A", "9", "PLOV", automatic},
          {"A", "10", "PLOV", automatic},
          {"A", "11"},
          {"B", "1"},
          {"C", "1", "PLOV", automatic}});

    EXPECT_THAT(keysOf(catalogProducts().getAutoInstallProducts()), ElementsAre("A_10"));
    product("A_10").isBusy = true;
    EXPECT_THAT(catalogProducts().getAutoInstallProducts(), IsEmpty());
}

TEST_F(ProductState, AMediaProductThatCameWithASuiteCannotBeRemovedAlone) {
    installed = {"{A-1}", "{B-1}"};
    replies["getMediaSignatureOfInstalledPayload"] = "<output><mediaSignature>{A-1}</mediaSignature></output>";
    replies["getLaunchPathForPLOVProductCodes"] =
        "<output><launchPath>" + write(path("a.exe")) + "</launchPath></output>";
    load({{"A", "1"}, {"B", "1"}});

    EXPECT_TRUE(product("A_1").isUninstallable);
    EXPECT_FALSE(product("B_1").isUninstallable);
    EXPECT_EQ(product("A_1").launchPath, path("a.exe"));
}

TEST_F(ProductState, APackageWithoutAProxyFileGetsOneFromTheCatalogue) {
    const std::string hostile = "<&\"'>";
    installed = {hostile, "{BROKEN-1}", "{NONE-1}"};
    load({{.code = "A",
           .version = "1",
           .packageType = "msiPackage",
           .entries = {{"proxyXml", "<PayloadInfo code='[ProductCode]'>[ProductCode]</PayloadInfo>"}},
           .inLanguageSet = "<custom-data><custom-entry key='additionalPackageCodes'><value><![CDATA[" + hostile +
                            "]]></value></custom-entry></custom-data>"},
          {"BROKEN", "1", "msiPackage", {{"proxyXml", "<PayloadInfo>"}}},
          {"NONE", "1", "msiPackage"},
          {"../UP", "1"}});

    const auto written = XMLParser::fromFile(product("A_1").proxyXmlPath);
    EXPECT_EQ(written.text("/PayloadInfo/@code"), hostile);
    EXPECT_EQ(written.text("/PayloadInfo"), "[ProductCode]");
    EXPECT_TRUE(product("A_1").proxyXmlInTemp);
    EXPECT_FALSE(product("BROKEN_1").proxyXmlInTemp);
    EXPECT_FALSE(product("NONE_1").isUninstallable);
    EXPECT_EQ(product("../UP_1").proxyXmlPath, "");
}

TEST_F(ProductState, APackageStartsFromTheFirstPlaceThatHasItsProgram) {
    replies["getIfNonPlovProdInstalled"] = "<result><installed>true</installed><installLocation>" + path("at") +
                                           "</installLocation><installDir>/dir</installDir></result>";
    load({{"A", "1", "msiPackage"}});
    ProductSessionData& package = product("A_1");
    write(package.proxyXmlPath, R"(<PayloadInfo><AppLaunch path="[INSTALLDIR]\bin\a.exe"/></PayloadInfo>)");
    const auto launchPath = [&] {
        package.populateLaunchAppInfo();
        return package.launchPath;
    };

    EXPECT_EQ(launchPath(), "");
    FileUtils::createDirectoryTree(path("at"));
    EXPECT_EQ(launchPath(), "/dir/bin/a.exe");
    for (const char* program : {"at/bin/a.exe", "at/a.exe"}) {
        write(path(program));
        EXPECT_EQ(launchPath(), path(program));
    }
}

TEST_F(ProductState, EveryVersionIsReportedOnceEvenWhenTheyShareALaunchPath) {
    replies["getLaunchPathForPLOVProductCodes"] =
        "<output><launchPath>" + write(path("a.exe")) + "</launchPath></output>";
    load({{"A", "2"}, {"A", "1"}});
    product("A_2").isBusy = true;

    std::vector<AppInfoEntry> entries;
    EXPECT_EQ(catalogProducts().appendProductEntriesForCode("A", entries), 2);
    EXPECT_THAT(entries, ElementsAre(testing::FieldsAre(path("a.exe"), "1", false, testing::_),
                                     testing::FieldsAre(path("a.exe"), "2", true, testing::_)));
}

}  // namespace
}  // namespace orvane::Pellworth
