#include "core/EnterpriseFiles.h"

#include "core/Configuration.h"
#include "tests/core/CoreTest.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

class EnterpriseFilesTest : public CoreTest {
protected:
    static std::string place(const std::string& relativePath, const std::string& text) {
        const std::string path = FileUtils::appendPath(FileUtils::getCommonFilesMakerFolder(), relativePath);
        FileUtils::createDirectoryTree(FileUtils::removeFileSpec(path));
        EXPECT_TRUE(FileUtils::writeFile(path, text));
        return path;
    }
};

TEST_F(EnterpriseFilesTest, OverridesReplaceTheEndpointsUntilTheDefaultsAreLoadedAgain) {
    place("UpdaterResources/OrvaneUpdater.Overrides", R"(<Overrides>
        <Application appID="KQZProducts"><Domain>early.example</Domain></Application>
        <Application appID="KQZProducts"><Domain>corp.example</Domain><Port>8080</Port><URL>/all?a&amp;b</URL></Application>
        <Application appID="KQZProducts"/>
        <Application appID="KQZIcons"><Domain>http://corp.example</Domain><URL>/icons</URL></Application>
        <Application appID="Other"><Domain>other.example</Domain></Application>
    </Overrides>)");
    readUpdaterOverrides();
    EXPECT_EQ(configuration().kqzXmlUrl, "https://corp.example:8080/all?a&b");
    EXPECT_EQ(configuration().prodsIconFileUrl, "http://corp.example/icons");

    loadConfigurationDefaults();
    EXPECT_EQ(configuration().kqzXmlUrl, Configuration().kqzXmlUrl);
}

TEST_F(EnterpriseFilesTest, OnlyTheDigitOneSuppressesUpdates) {
    for (const std::string value : {"<", "true", "1"}) {
        place("VPKUpdaterInventory/1.0/OrvaneUpdaterAdminPrefs.dat",
              "<Preferences><Suppressed>" + value + "</Suppressed></Preferences>");
        readAdminPreferences();
        EXPECT_EQ(globalData().updatesSuppressedByAdmin, value == "1") << value;
    }
}

TEST_F(EnterpriseFilesTest, TheServiceConfigurationGoesWithItsFile) {
    const std::string path = place("Prevo/Configs/ServiceConfig.xml", "<config/>");
    readServiceConfig();
    EXPECT_TRUE(globalData().hasServiceConfig);
    EXPECT_EQ(globalData().serviceConfigXml, "<config/>");

    FileUtils::deleteFile(path);
    readServiceConfig();
    EXPECT_FALSE(globalData().hasServiceConfig);
    EXPECT_EQ(globalData().serviceConfigXml, "");
}

}  // namespace
}  // namespace orvane::Pellworth
