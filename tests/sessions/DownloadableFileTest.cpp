#include "sessions/downloads/DownloadableFile.h"

#include "installer/WqdArgs.h"
#include "tests/support/PanelFixture.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::Key;

using DownloadRequests = PanelFixture;

TEST_F(DownloadRequests, CarryTheProxyCredentialsAndTheServiceHeaders) {
    globalSession().globalPreferences.proxyPassword = "p<w";
    commandLine().parseArguments("<args><anonymousMode>true</anonymousMode></args>", /*isFirstLaunch=*/true);
    replies["getVKSClientID"] = "MethodNotFoundError";
    DownloadableFile file("/tmp", "https://cdn.example/all?a=1&b=2", "");
    EXPECT_THAT(file.localFileName, testing::StartsWith("{"));
    EXPECT_FALSE(file.getPrepareNewDownloadArgs().getRootNode().child("headerData"));

    EXPECT_TRUE(file.addServiceHeaders());
    const XMLNodePtr job = file.getDownloadCompleteFileArgs("{key}", {.synchronous = true}).getRootNode();
    EXPECT_EQ(job.childText("operation"), "downloadCompleteFileSync");
    EXPECT_EQ(job.childText("proxyPassword"), "p<w");
    EXPECT_THAT(job.child("headerData").getMapFromNode(),
                ElementsAre(Key("User-Agent"), Key("x-orvane-app-id"), Key("x-orvane-app-version")));
}

TEST_F(DownloadRequests, TakeANameOnlyWithASizeAndOnlyAPlainOne) {
    DownloadableFile file("/tmp", "https://cdn.example/a.zip", "a.zip");
    EXPECT_FALSE(file.parseDownloadPreparedResult("<output><localFileName>b.zip</localFileName></output>"));
    EXPECT_TRUE(file.parseDownloadPreparedResult(
        "<output><fileSize>5000000000</fileSize><localFileName>../b.zip</localFileName></output>"));
    EXPECT_EQ(file.localFileName, "a.zip");
    EXPECT_EQ(file.fileSize, 5'000'000'000U);
}

}  // namespace
}  // namespace orvane::Pellworth
