#include <cstddef>
#include <cstdio>
#include <cstring>

#include "sandbox/BuildPaths.h"
#include "tests/support/Scenario.h"

namespace sandbox {
namespace {

class BoundaryTest : public Scenario {
protected:
    const Applet::Exports& exports() { return container().applet().exports(); }

    std::u16string process(const HostMessageRecord* record) {
        HostFreeFn release = nullptr;
        const HostChar* const text = exports().processMessage(record, &release);
        std::u16string reply = text;
        if (release != nullptr) release(text);
        return reply;
    }

    HostMessageRecord canQuit{1, u"Applet", u"", u"", u"", u"", u"", u"", u"canQuit", u""};
};

TEST_F(BoundaryTest, TheLibraryExportsItsThreeFunctionsAndNothingElse) {
    const std::string command =
        "nm --dynamic --defined-only --format=just-symbols '" + std::string(kBuildFolder) + "/libTarnwick_BL.so'";
    FILE* const listing = popen(command.c_str(), "r");
    ASSERT_NE(listing, nullptr);
    std::string symbols(4096, '\0');
    symbols.resize(std::fread(symbols.data(), 1, symbols.size(), listing));
    pclose(listing);

    EXPECT_EQ(symbols, "finalize\ninitialize\nprocessMessage\n");
}

TEST_F(BoundaryTest, NullArgumentsDoNothingAndNeitherDoesAFinalizeWithoutAStart) {
    const HostCallbacks callbacks{};
    EXPECT_EQ(exports().initialize(nullptr, &callbacks), 0);
    EXPECT_EQ(exports().initialize(u"<a/>", nullptr), 0);
    EXPECT_EQ(process(&canQuit), u"");
    EXPECT_EQ(exports().finalize(u""), 0);

    world().initialize();
    EXPECT_EQ(exports().finalize(nullptr), 0);
    EXPECT_EQ(transcript().count("UnloadApplet"), 0);

    EXPECT_EQ(process(nullptr), u"InvalidArguments");
    for (const auto text :
         {&HostMessageRecord::targetType, &HostMessageRecord::sourceID, &HostMessageRecord::xmlData}) {
        HostMessageRecord record = canQuit;
        record.*text = nullptr;
        EXPECT_EQ(process(&record), u"InvalidArguments");
    }
}

TEST_F(BoundaryTest, RunsWithoutAnyCallback) {
    const HostCallbacks callbacks{};
    EXPECT_EQ(exports().initialize(u"no document", &callbacks), 0);
    EXPECT_EQ(process(&canQuit), u"<response><canQuit>1</canQuit></response>");
    EXPECT_EQ(exports().finalize(u""), 0);
}

TEST_F(BoundaryTest, ReadsNothingBehindTheEndOfAnOlderRecord) {
    world().initialize();
    for (const auto& [version, size] : {std::pair{1, offsetof(HostMessageRecord, requestID)},
                                        {2, offsetof(HostMessageRecord, isInterProcessMsg)},
                                        {3, sizeof(HostMessageRecord)}}) {
        canQuit.version = version;
        std::vector<std::byte> bytes(size);
        std::memcpy(bytes.data(), &canQuit, size);
        EXPECT_EQ(process(reinterpret_cast<const HostMessageRecord*>(bytes.data())),
                  u"<response><canQuit>1</canQuit></response>");
    }
}

TEST_F(BoundaryTest, TextOutsideTheBasicPlaneCrossesBothWays) {
    const std::string text = "\U0001F3A8 \u00E9\U0002000B";
    world().initialize();

    container().send("SwitchViewMode", "<mode>" + text + "</mode>");
    const Entry relayed = transcript().last("SwitchViewMode").value_or(Entry{});
    EXPECT_EQ(relayed.targetID, "Q7Container_UINative");
    EXPECT_EQ(relayed.text("/mode"), text);

    container().replaceReply(Match("LocalizeData").containing("MenuRefresh"),
                             "<localizedData><data>" + text + "</data></localizedData>");
    EXPECT_EQ(XMLParser::fromString(container().send("GetMenuList")).text("//displayText"), text);
}

}  // namespace
}  // namespace sandbox
