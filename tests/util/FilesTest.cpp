#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <thread>

#include "tests/support/MachineTest.h"
#include "util/BusinessLock.h"
#include "util/DigestCacheFile.h"
#include "util/FileUtils.h"
#include "util/PathTokenExpander.h"
#include "util/ProcessUtils.h"

namespace orvane::Pellworth {
namespace {

namespace fs = std::filesystem;
using namespace FileUtils;

using Files = MachineTest;

TEST_F(Files, ACopyThatFailsOrMeetsItselfLosesNothing) {
    writeFile(path("kept"), "old");
    EXPECT_FALSE(CopyFileFromSourceToDestination(path("missing"), path("kept")));
    EXPECT_TRUE(CopyFileFromSourceToDestination(path("kept"), path("./kept")));
    EXPECT_TRUE(CopyFileFromSourceToDestination(path("kept"), path("new/folder/copy")));
    EXPECT_EQ(readFile(path("kept")), "old");
    EXPECT_EQ(readFile(path("new/folder/copy")), "old");
}

TEST_F(Files, AWriteThatDoesNotFitFails) {
    EXPECT_FALSE(writeFile("/dev/full", "text"));
}

TEST_F(Files, DeletingAFolderFollowsNoLink) {
    createDirectoryTree(path("precious"));
    writeFile(path("precious/file"), "");
    createDirectoryTree(path("doomed/inner"));
    fs::create_directory_symlink(path("precious"), path("doomed/inner/link"));

    EXPECT_TRUE(deleteFolder(path("doomed")));
    EXPECT_FALSE(exists(path("doomed")));
    EXPECT_TRUE(exists(path("precious/file")));
}

TEST_F(Files, TheCatalogueCopyForAllUsersReplacesALinkInsteadOfFollowingIt) {
    writeFile(path("catalogue"), "<channels/>");
    writeFile(path("precious"), "kept");
    ASSERT_TRUE(CacheKQZxml(path("catalogue")));
    fs::path copy;
    for (const auto& entry : fs::recursive_directory_iterator(getProgramDataMakerFolder())) copy = entry;
    fs::remove(copy);
    fs::create_symlink(path("precious"), copy);

    EXPECT_TRUE(CacheKQZxml(path("catalogue")));
    EXPECT_EQ(readFile(path("precious")), "kept");
    EXPECT_EQ(readFile(copy), "<channels/>");
    EXPECT_NE(fs::status(copy).permissions() & fs::perms::others_write, fs::perms::none);
    EXPECT_FALSE(CacheKQZxml(path("missing")));
}

TEST_F(Files, WithoutTheAllUsersFolderTheCatalogueIsCopiedNowhere) {
    writeFile(path("catalogue"), "<channels/>");
    const std::string allUsers = getSpecialFolderPath(SpecialFolder::ProgramData);
    fs::remove_all(allUsers);
    writeFile(allUsers, "a file in the folder's way");

    EXPECT_EQ(getProgramDataMakerFolder(), "");
    EXPECT_FALSE(CacheKQZxml(path("catalogue")));
}

TEST_F(Files, ANameFromOutsideIsOnePlainComponent) {
    EXPECT_EQ(appendCheckedName("/base/", "a b.zip"), "/base/a b.zip");
    for (const char* name : {"", ".", "..", "a/b", "a\\b", "/etc", "a\nb"}) {
        EXPECT_FALSE(appendCheckedName("/base", name)) << name;
    }
}

TEST_F(Files, InstallerPathsBecomeNativeOnes) {
    EXPECT_EQ(expandPathTokens("[OrvaneCommon]\\[Unknown]\\a.exe", false),
              getCommonFilesMakerFolder() + "/[Unknown]/a.exe");

    PathTokenExpander expander(false);
    expander.addToken("Self", "[Self]");
    EXPECT_EQ(expander.expand("[Self]"), "[Self]");
}

TEST_F(Files, ACacheGivesBackExactlyWhatWasWrittenOrNothing) {
    const DigestCacheFile cache(path("cache"), "salt");
    EXPECT_FALSE(cache.isValid());

    cache.write("one\r\ntwo\n");
    EXPECT_EQ(cache.read(), "one\r\ntwo\n");
    EXPECT_EQ(DigestCacheFile(path("cache"), "pepper").read(), "");

    writeFile(path("cache/_data"), "one\r\ntwo?");
    EXPECT_EQ(cache.read(), "");
}

TEST_F(Files, AProcessKilledWhileItWritesLeavesOneWholeStateOrNoCache) {
    const std::array states{std::string(200000, 'a'), std::string(300000, 'b')};
    const DigestCacheFile cache(path("cache"));
    sandbox::PreferencesExtension preferences(path("preferences"));
    preferences.set("group", "key", states[0]);

    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            // The child writes until it is killed.
            for (size_t turn = 0;; ++turn) {
                round % 2 == 0 ? cache.write(states[turn % 2])
                               : void(preferences.set("group", "key", states[turn % 2]));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + round));  // chooses the moment; nothing is awaited
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        EXPECT_TRUE(!cache.isValid() || std::ranges::count(states, cache.read()) == 1);
        EXPECT_EQ(std::ranges::count(states, preferences.get("group", "key").value_or("")), 1);
    }
}

TEST_F(Files, AProgramGetsItsArgumentsUntouchedByAnyShell) {
    writeFile(path("program"), "#!/bin/sh\nprintf '%s|' \"$@\" > seen.new && mv seen.new seen\n");
    EXPECT_TRUE(ProcessUtils::createProcess(path("program")));
    fs::permissions(path("program"), fs::perms::owner_all);

    ASSERT_FALSE(ProcessUtils::createProcess(path("program"), {"a \"b\"", "$(id);", ""}));
    pollUntil([&] { return exists(path("seen")); }, Milliseconds{10}, 3000);
    EXPECT_EQ(readFile(path("seen")), "a \"b\"|$(id);||");

    root.setMachine("opener", path("missing"));
    EXPECT_FALSE(ProcessUtils::openURLInBrowser("https://www.orvane.example/"));
}

}  // namespace
}  // namespace orvane::Pellworth
