#include "catalog/tracker/UpdatesInfoContainer.h"
#include "tests/catalog/ModelFixture.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class UpdateTracker : public ModelFixture {
protected:
    static UpdatesInfoContainer& updates() { return *globalSession().updatesInfo; }

    static std::string update(const std::string& refId, const Texts& channels, const std::string& attributes = {},
                              const std::string& children = {}) {
        std::string xml = "<UpdateRef RefID='" + refId + "' " + attributes + ">" + children + "<DisplayName><en_US>" +
                          refId +
                          "</en_US></DisplayName><Description><en_US>fixes</en_US></Description><RecommendationList>";
        for (const std::string& channel : channels)
            xml += "<Recommendation><ChannelID>" + channel + "</ChannelID></Recommendation>";
        return xml + "</RecommendationList></UpdateRef>";
    }

    static std::string appliesTo(const std::string& code) {
        return "<topLevelOrvaneCodes><orvaneCode>" + code + "</orvaneCode></topLevelOrvaneCodes>";
    }

    static void walk(const Texts& updateRefs) {
        updates().clear();
        for (const std::string& xml : updateRefs) updates().addUpdateRef(XMLParser::fromString(xml).getRootNode());
        catalogProducts().createStandAlonePatchProducts(updates());
        resolve();
    }
};

TEST_F(UpdateTracker, HiddenWaitingAndNamelessUpdatesAreDropped) {
    const std::string files = "<InstallFiles><File><Size>0x10</Size></File><File><Size>16</Size></File></InstallFiles>";
    walk({update("", {}), update("hidden", {}, "Hide='1'"), update("channel", {}, "WaitingForNewChannel='1'"),
          update("event", {}, "WaitingForProductEvent='1'"), update("nameless", {}, "", "<DisplayName/>"),
          update("kept", {}), update("kept", {}, "Hide='0'", files)});

    ASSERT_THAT(updates().updatesByRefId(), ElementsAre(Key("kept")));
    EXPECT_EQ(updates().findUpdate("kept")->installSize, 32u);
}

TEST(LocalizedNodeText, TheLocaleAndTheDefaultAreNamesNotQueries) {
    const auto read = [](const std::string& fallback, const std::string& locale) {
        const std::string xml = "<Name default='" + fallback + "'><de_DE>de</de_DE><fr_FR>fr</fr_FR><it_IT/></Name>";
        return readLocalizedNodeText(XMLParser::fromString(xml).getRootNode(), locale);
    };
    EXPECT_EQ(read("fr_FR", "de_DE"), "de");
    EXPECT_EQ(read("fr_FR", "it_IT"), "fr");
    EXPECT_EQ(read("*", "x | //de_DE"), "");
    EXPECT_EQ(read("", "["), "");
}

TEST_F(UpdateTracker, AProductGetsEachUpdateOfItsEnabledChannelsOnce) {
    installed = {"{A-1}", "{B-1}"};
    for (const char* channel : {"one", "two", "off", "ALL"}) updaterChannels[channel] = appliesTo("{A-1}");
    updaterChannels["failing"] = "<result>failure</result>" + appliesTo("{A-1}");
    globalSession().updaterChannels = {{"one", true}, {"off", false}};
    load({{"A", "1"}, {"B", "1"}});

    walk({update("u2", {"one", "two"}), update("u1", {"two"}, "", "<NeedsReboot>1</NeedsReboot>"),
          update("u3", {"off", "ALL", "failing"})});
    EXPECT_EQ(product("A_1").getIncludedUpdatesText(), "u1: fixes{|}u2: fixes");
    EXPECT_TRUE(product("A_1").updateData.rebootRequired);
    EXPECT_THAT(keysOf(catalogProducts().getProductsWithUpdates(false)), ElementsAre("A_1"));
    EXPECT_EQ(sent("getApplicableOrvaneCodes").size(), 3u);

    walk({update("u2", {"two"})});
    EXPECT_THAT(product("A_1").updateData.recommendingChannels, ElementsAre("two"));
    walk({});
    EXPECT_EQ(product("A_1").installState, InstallState::Installed);
}

TEST_F(UpdateTracker, AStandAlonePatchKeepsOneRowAcrossWalks) {
    installed = {"{A-1}"};
    const std::string standAlone = "<payloadType>standAlonePatch</payloadType>";
    updaterChannels = {{"fonts", standAlone + appliesTo("{A-1}")}, {"other", standAlone + appliesTo("{X-1}")}};
    load({{"A", "1"}});

    for (int i = 0; i < 2; ++i) {
        walk({update("u", {"fonts", "other"})});
        EXPECT_THAT(rows(), ElementsAre("current-version:A_1", "previous-version:fonts"));
        EXPECT_THAT(keysOf(catalogProducts().getProductsWithUpdates(false)), ElementsAre("fonts"));
    }
    walk({});
    EXPECT_THAT(catalogProducts().getStandAlonePatchProducts(), IsEmpty());
}

}  // namespace
}  // namespace orvane::Pellworth
