#include "tests/core/CoreTest.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr const char* kPrefix = "com.orvane.prevo.zel.v1.";

std::string entry(const std::string& name, const std::string& state, const std::string& content = {}) {
    return "<feature-entry id='" + (kPrefix + name) + "' state='" + state + "'>" + content + "</feature-entry>";
}

class FeatureContainerTest : public CoreTest {
protected:
    void parse(const std::string& entries) { features.parse("<feature-response>" + entries + "</feature-response>"); }
    FeatureState stateOf(const std::string& name) const { return features.getStateByName(kPrefix + name); }

    FeatureContainer& features = globalData().features;
};

TEST_F(FeatureContainerTest, ReadsStatesAndReplacesThemWholesale) {
    parse(entry("a", "Enabled") + entry("b", "ON") + entry("c", "1") + entry("launchApp", "yes") +
          entry("launchApp", "") + "<feature-entry id='" + kPrefix + "d'/>");
    EXPECT_EQ(stateOf("a"), FeatureState::Enabled);
    EXPECT_EQ(stateOf("b"), FeatureState::Enabled);
    EXPECT_EQ(stateOf("c"), FeatureState::Disabled);
    EXPECT_EQ(stateOf("d"), FeatureState::Absent);
    EXPECT_TRUE(features.isDisabled(FeatureId::LaunchApp));

    features.parse("<feature-response>");
    EXPECT_EQ(stateOf("a"), FeatureState::Absent);
    EXPECT_EQ(features.getResponseXml(), "");
    EXPECT_TRUE(features.isEnabled(FeatureId::SelfUpdate));
}

TEST_F(FeatureContainerTest, DerivesTheLaunchDelay) {
    const std::string name = "apps.launchDelayTimeout";
    const std::vector<std::pair<std::string, int>> cases{
        {entry(name, "true", "<data>500ms</data>"), 500}, {entry(name, "true", "<data>soon</data>"), 0},
        {entry(name, "true", "<data>-5</data>"), 0},      {entry(name, "true"), 120000},
        {entry(name, "false", "<data>500</data>"), 0},    {"", 120000},
    };
    for (const auto& [entries, delay] : cases) {
        parse(entries);
        EXPECT_EQ(globalData().launchDelayTimeoutMs, delay) << entries;
    }
}

TEST_F(FeatureContainerTest, TheDeprecatedUpdaterShowsNoBanners) {
    const std::string banners = entry("apps.showAppsBanner_2015_1", "true") + entry("apps.showVarnelBanner", "true");
    parse(banners);
    EXPECT_TRUE(globalData().showAppsBanner2015);
    EXPECT_FALSE(globalData().showVarnelBanner) << "its panel is not visible";

    parse(banners + entry("selfUpdateDeprecateFeature", "true"));
    EXPECT_FALSE(globalData().showAppsBanner2015);
}

TEST_F(FeatureContainerTest, HidesExactlyTheListedProducts) {
    parse(entry("hideApps", "true", "<data>KITE,REEF, LOOM</data>"));
    EXPECT_TRUE(features.getHiddenApps("REEF"));
    EXPECT_FALSE(features.getHiddenApps("LOOM"));
    EXPECT_FALSE(features.getHiddenApps("KIT"));

    parse(entry("hideApps", "false", "<data>REEF</data>"));
    EXPECT_FALSE(features.getHiddenApps("REEF"));
}

TEST_F(FeatureContainerTest, TheMarkerFileDisablesOnlyTheQDApps) {
    ASSERT_TRUE(FileUtils::writeFile(FileUtils::appendPath(FileUtils::getTempFolderPath(), "disableQDApps"), ""));
    parse(entry("qdApps.KITE", "true") + entry("useCDNUrl", "true"));
    EXPECT_EQ(stateOf("qdApps.KITE"), FeatureState::Disabled);
    EXPECT_TRUE(features.isUseCdnUrlEnabled());
}

}  // namespace
}  // namespace orvane::Pellworth
