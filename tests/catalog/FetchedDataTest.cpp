// What a load fetches from the services: the catalogue, the icons, the user's contexts and personalised content.

#include <filesystem>

#include "catalog/Notifications.h"
#include "catalog/OQTClient.h"
#include "core/Configuration.h"
#include "core/vo/MessageDataVo.h"
#include "sessions/downloads/DownloadableFile.h"
#include "tests/catalog/ModelFixture.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FetchedData : public ModelFixture {
protected:
    FetchedData() { globalSession().sessionData.iconsSession.tempPath = path("icons"); }
    ~FetchedData() override { configuration() = {}; }

    /// Plays one icons download, which brings no file for an empty document. Returns the job that asked for it.
    std::string fetchIcons(const std::string& document, const std::string& etag = {}) {
        globalData().hasIconsPrefetched = false;
        sendNotification(kPrefetchProductsIcons);
        if (!document.empty()) write(globalSession().sessionData.iconsDownload->getFullLocalPath(), document);
        sendNotification(kIconsPrefetchResult, {.xmlData = "<output><ETAG>" + etag + "</ETAG></output>"});
        return sent("PerformSessionJob").back().getXMLString();
    }

    static std::string context(const std::string& platform, const std::string& version, const std::string& locales) {
        return "<context-data><![CDATA[<context><qor>A</qor><platform>" + platform + "</platform><version>" + version +
               "</version><locale>" + locales + "</locale><source>shop</source></context>]]></context-data>";
    }
};

TEST_F(FetchedData, AUserIdThatIsAPathGetsNoCacheButStillItsCatalogue) {
    globalData().userProfile.userId = "../elsewhere";
    const auto download = std::make_shared<DownloadableFile>(path("downloads"), "", "");
    globalSession().sessionData.catalogueDownload = download;
    write(download->getFullLocalPath(),
          "<channels><channel><products>" + Offer{"A", "1"}.xml() + "</products></channel></channels>");

    sendNotification(kParseAvailableProducts);

    EXPECT_TRUE(catalogProducts().getProductSession("A", "1"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path(""))) {
        EXPECT_NE(entry.path().filename(), "elsewhere");
    }
}

TEST_F(FetchedData, TheIconsETagIsSentOnlyWhileTheCachedDocumentIsUnchanged) {
    fetchIcons("<icons><icon size='64x64'><productIcon qorCode='A' version='1'><iconPayload>cG5n</iconPayload>"
               "</productIcon></icon></icons>",
               "first-etag");
    globalData().icons = {};

    EXPECT_THAT(fetchIcons(""), HasSubstr("first-etag"));
    EXPECT_EQ(globalData().icons.getCahcedIconPathForAnySize("A", "1"), "data:image/png;base64,cG5n");

    write(IconCache::getIconsFolder(), "<icons");
    EXPECT_THAT(fetchIcons(""), Not(HasSubstr("first-etag")));
    EXPECT_FALSE(globalData().hasIconsPrefetched || FileUtils::exists(IconCache::getCacheFolder()));
}

TEST_F(FetchedData, TheOldIconsDocumentGivesFilesAndCountsOnlyWhenItLoads) {
    configuration().parseNewIconUrl = false;
    fetchIcons("<Icons><map>");
    EXPECT_FALSE(globalData().hasIconsPrefetched);

    fetchIcons("<Icons><map><entry><key>A_1</key><value>cG5n</value></entry></map></Icons>");
    EXPECT_TRUE(globalData().hasIconsPrefetched);
    EXPECT_EQ(FileUtils::readFile(globalData().icons.getCahcedIconPathForAnySize("A", "1")), "png");
}

TEST_F(FetchedData, ContextsAreAskedForOnlyWithAWaitingRequestAndKeptOnlyForThisPlatform) {
    load({{"A", "1"}, {"A", "2"}});
    replies["getDataforService"] = "<context-response>" + context("MAC", "1", "en_US") + context("WIN", "9", "en_US") +
                                   context("UNIVERSAL", "", "de_DE,fr_FR") + "</context-response>";
    sendNotification(kPrefetchUserContext);
    EXPECT_THAT(sent("getDataforService"), IsEmpty());

    globalSession().sessionData.inputDownloadRequests.push_back({.qorCode = "A"});
    sendNotification(kPrefetchUserContext);
    EXPECT_THAT(product("A_1").definition->userContexts, IsEmpty());
    EXPECT_THAT(product("A_2").definition->userContexts,
                ElementsAre(FieldsAre("UNIVERSAL", "de_DE", "", "shop"), FieldsAre("UNIVERSAL", "fr_FR", "", "shop")));
    EXPECT_THAT(sent("PerformSessionJob"), IsEmpty());
}

TEST_F(FetchedData, PersonalisedContentIsGoodUpToTheSecondThatItNames) {
    using enum OQTClient::ExpiryFormat;
    constexpr std::int64_t kTenOClock = std::int64_t{10} * 3600;
    const struct {
        OQTClient::ExpiryFormat format;
        std::string expiry;
        std::int64_t lastGoodSecond;
    } cases[] = {
        {EpochMilliseconds, "5999", 5},
        {Iso8601, "1970-01-01T10:00:00", kTenOClock},
        {Iso8601, "1970-01-01T10:00:00+02:00", kTenOClock - 7200},
        {Iso8601, "1970-01-01T10:00:00.25-05:30", kTenOClock + 19800},
    };
    for (const auto& [format, expiry, lastGoodSecond] : cases) {
        EXPECT_FALSE(OQTClient::hasExpired(expiry, format, lastGoodSecond)) << expiry;
        EXPECT_TRUE(OQTClient::hasExpired(expiry, format, lastGoodSecond + 1)) << expiry;
    }
    EXPECT_TRUE(OQTClient::hasExpired("soon", Iso8601, 0));
}

TEST_F(FetchedData, ARequestForPersonalisedContentNamesItsSurface) {
    using enum OQTClient::Surface;
    const auto request = [](OQTClient::Surface surface, std::set<std::string> ids) {
        return OQTClient(surface, OQTClient::ExpiryFormat::Iso8601, std::move(ids)).buildRequestBody({});
    };
    EXPECT_THAT(request(AppsBanner, {}), HasSubstr(R"("surfaceID":"ZELM_TARNWICK")"));
    EXPECT_THAT(request(PanelsData, {"b", "a"}), HasSubstr(R"("surfaceID":["a","b"])"));
    EXPECT_THAT(request(PanelsData, {}), Not(HasSubstr("surfaceID")));
}

}  // namespace
}  // namespace orvane::Pellworth
