#include <chrono>
#include <future>
#include <optional>
#include <stdexcept>

#include "installer/database/SQLiteWrapper.h"
#include "installer/media/WBInstallerMedia.h"
#include "sandbox/samples/SampleMedia.h"
#include "tests/support/MachineTest.h"
#include "util/BusinessLock.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Optional;

const std::string kAnyLanguage = "<Languages languageIndependent='1'/>";
const std::string kX64 = "<BuildInfo><Property name='ProcessorFamily'>x64</Property></BuildInfo>";
const std::string kLaunchable = "<AppLaunch path='App.exe'/>";
const std::string kExcluded =
    "<SystemRequirements><OS><Windows><Desktop><Exclude><Only64Bit>1</Only64Bit></Exclude></Desktop></Windows></OS>"
    "</SystemRequirements>";

std::string speaks(const std::string& language) {
    return "<Languages><Language>" + language + "</Language></Languages>";
}

std::string childOf(const std::string& parent) {
    return "<UIParent><UIParentProductInfo><ProductName>" + parent +
           "</ProductName><Family>F</Family></UIParentProductInfo></UIParent>";
}

/// A payload is named after its id, up to the first "/".
std::string payload(const std::string& id, const std::string& info = kAnyLanguage, const std::string& type = "normal") {
    return "INSERT INTO Payloads VALUES ('" + id + "', 'F', '" + id.substr(0, id.find('/')) + "', '1', '" + type +
           "');\n" + "INSERT INTO SuitePayloads VALUES ('App', '" + id + "');\n" +  //
           "INSERT INTO PayloadData VALUES ('" + id + "', 'PayloadInfo', '<PayloadInfo>" +
           StringUtils::replaceAll(info, "'", "\"") + "</PayloadInfo>');\n";
}

std::string link(const std::string& from, const std::string& type, const std::string& to) {
    return "INSERT INTO DependencyData VALUES ('" + from + "', '" + to + "', '" + type + "', 'F', '" + to +
           "', '1');\n";
}

class InstallerMedia : public MachineTest {
protected:
    /// Writes a media whose driver is "App" and whose Setup.xml deselects "Extra".
    void write(const std::string& statements) {
        FileUtils::createDirectoryTree(path("media/payloads"));
        FileUtils::writeFile(path("media/payloads/Setup.xml"),
                             "<Setup><PayloadsOverrideInfo><DefaultSelectionInfo>"
                             "<Payload name='Extra' family='F' selectionState='deselected'/>"
                             "</DefaultSelectionInfo></PayloadsOverrideInfo></Setup>");
        FileUtils::writeFile(path("media/payloads/Media_db.db"),
                             sandbox::buildMediaDatabase("INSERT INTO Suites VALUES ('App');\n" + statements));
    }

    MediaResult open() { return media.emplace(path("media"), options, system).fetchPayloads(); }

    /// The media that open() read last.
    WBInstallerMedia& opened() {
        if (!media) throw std::logic_error("the test has opened no media");
        return *media;
    }

    MediaResult load(const std::string& statements) {
        write(statements);
        return open();
    }

    /// "id:action" for each payload of the deployment document.
    std::vector<std::string> actions(const std::string& language = "en_US") {
        std::vector<std::string> found;
        for (const XMLNodePtr& entry :
             XMLParser::fromString(opened().buildDeploymentXml(language, {})).getNodeListForXQuery("//Payload")) {
            found.push_back(entry.attribute("orvaneCode") + ":" + entry.childText("Action"));
        }
        return found;
    }

    MediaOptions options;
    SystemInfo system{.is64Bit = true, .osName = "Desktop"};
    std::optional<WBInstallerMedia> media;
};

TEST_F(InstallerMedia, NamesWhatIsWrongWithDamagedMedia) {
    using enum MediaResult;
    const std::string app = payload("App");
    const std::pair<std::string, MediaResult> cases[]{
        {app + "INSERT INTO Suites VALUES ('Other');", NoSuiteProduct},
        {app + "DROP TABLE SuitePayloads;", PayloadsUnreadable},
        {app + "DROP TABLE DependencyData;", DependenciesUnreadable},
        {app + "DELETE FROM PayloadData;", PayloadInfoUnreadable},
        {payload("App", "<unclosed>"), PayloadInfoUnreadable},
        {payload("Other"), NoDriverPayload},
        {app + link("App", "recommended", "Missing"), MappingFailed},
        {app + payload("Pack", speaks("de_DE"), "langPack") + link("Pack", "langPack", "Missing"), MappingFailed},
        {payload("App", kExcluded), RequirementsNotMet},
        {app + payload("Fix", kAnyLanguage, "patch") + link("Fix", "patch", "Missing"), Success},
        {app + link("App", "upgrade", "Missing"), Success},
    };
    for (const auto& [statements, result] : cases) EXPECT_EQ(load(statements), result) << statements;

    FileUtils::deleteFile(path("media/payloads/Media_db.db"));
    EXPECT_EQ(open(), DatabaseNotOpened);
    FileUtils::deleteFile(path("media/payloads/Setup.xml"));
    EXPECT_EQ(open(), SetupXmlUnreadable);
}

using InstallerMediaThreadedTest = InstallerMedia;

TEST_F(InstallerMediaThreadedTest, ReadingGivesUpTheBusinessLockWhileAnotherProcessHoldsTheDatabase) {
    write(payload("App"));
    SQLiteWrapper installer{path("media/payloads/Media_db.db")};
    ASSERT_TRUE(installer.open() && installer.execute("BEGIN EXCLUSIVE"));
    std::promise<void> reading;
    auto result = std::async(std::launch::async, [&] {
        const BusinessLock::Hold locked;
        reading.set_value();
        return open();
    });
    reading.get_future().wait();
    {
        const BusinessLock::Hold locked;
        installer.execute("COMMIT");
    }
    EXPECT_EQ(result.get(), MediaResult::Success);

    // A file that stays held is given up on.
    ASSERT_TRUE(installer.execute("BEGIN EXCLUSIVE"));
    EXPECT_EQ(open(), MediaResult::NoSuiteProduct);
}

TEST_F(InstallerMedia, AnExclusionHoldsOnlyForTheSystemThatItNames) {
    write(payload("App", kExcluded));
    for (const char* name : {"", "Server", "*", "Desktop | Other"}) {
        system.osName = name;
        EXPECT_EQ(open(), MediaResult::Success) << name;
    }
}

TEST_F(InstallerMedia, SelectsPayloadsByTheirLinks) {
    const std::string app = payload("App");
    const std::string extra = payload("Extra");
    const struct {
        const char* what;
        std::string statements;
        std::vector<std::string> actions;
    } cases[]{
        {"recommended and deselected",
         app + extra + link("App", "recommended", "Extra"),
         {"App:install", "Extra:donotinstall"}},
        {"required, though deselected", app + extra + link("App", "required", "Extra"), {"App:install"}},
        {"recommended but excluded",
         app + payload("Lib", kAnyLanguage + kExcluded) + link("App", "recommended", "Lib"),
         {"App:install", "Lib:donotinstall"}},
        {"a product whose requirement is in another language",
         app + payload("Tool") + payload("Lib", speaks("ja_JP")) + link("Tool", "critical", "Lib"),
         {"App:install"}},
        {"alternatives, of which one has the language",
         app + payload("Lib/ja", speaks("ja_JP")) + payload("Lib/en", speaks("en_US")) + link("App", "critical", "Lib"),
         {"App:install"}},
        {"the language comes from a pack",
         payload("App", speaks("ja_JP")) + payload("Pack", speaks("en_US"), "langPack") +
             link("Pack", "langPack", "App"),
         {"App:install"}},
        {"a patch follows its target",
         app + payload("Tool", speaks("ja_JP")) + payload("Fix", kAnyLanguage, "patch") + link("Fix", "patch", "App") +
             payload("ToolFix", kAnyLanguage, "patch") + link("ToolFix", "patch", "Tool"),
         {"App:install", "Fix:install"}},
        {"the child of a product that is left out",
         app + payload("Tool", speaks("ja_JP")) + payload("Child", kAnyLanguage + childOf("Tool")),
         {"App:install"}},
        {"a 32-bit twin that hides on this system",
         app +
             payload("App32", kAnyLanguage +
                                  "<UICustomization><Property "
                                  "name='UI_Visibility_Disable_x86_payload_on_x64_OS'>1</Property></UICustomization>"),
         {"App:install"}},
        {"a cycle of requirements",
         app + payload("A") + payload("B") + link("App", "required", "A") + link("A", "required", "B") +
             link("B", "required", "A"),
         {"App:install"}},
        {"a child that requires its parent",
         app + payload("Child", kAnyLanguage + childOf("App")) + link("Child", "required", "App"),
         {"Child:install"}},
    };
    for (const auto& [what, statements, expected] : cases) {
        ASSERT_EQ(load(statements), MediaResult::Success) << what;
        EXPECT_EQ(actions(), expected) << what;
    }
}

TEST_F(InstallerMedia, SelectsInTimeWhenEveryPayloadDependsOnEveryOther) {
    constexpr int kShared = 16;
    std::string statements = payload("App") + link("App", "required", "Lib0");
    for (int from = 0; from < kShared; ++from) {
        statements += payload("Lib" + std::to_string(from));
        for (int to = 0; to < kShared; ++to) {
            if (to != from) statements += link("Lib" + std::to_string(from), "required", "Lib" + std::to_string(to));
        }
    }
    ASSERT_EQ(load(statements), MediaResult::Success);

    // Every order of the shared payloads is a path: far too many to walk one by one.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THAT(actions(), ElementsAre("App:install"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(InstallerMedia, A32BitSystemLeavesOutWhatOnly64BitPayloadsNeed) {
    system.is64Bit = false;
    const std::string both =
        payload("App") + payload("Wide", kAnyLanguage + kX64) + payload("Helper") + link("Wide", "required", "Helper");
    ASSERT_EQ(load(both + link("App", "required", "Wide")), MediaResult::Success);
    EXPECT_THAT(actions(), ElementsAre("App:install"));

    EXPECT_EQ(load(both + link("App", "critical", "Wide")), MediaResult::MappingFailed);
    EXPECT_EQ(load(payload("App", kX64)), MediaResult::NoDriverPayload);
}

TEST_F(InstallerMedia, LaunchesTheApplicationThatFitsTheSystem) {
    write(payload("App", kLaunchable) + payload("Wide", kLaunchable + kX64) + payload("Last", kLaunchable));
    ASSERT_EQ(open(), MediaResult::Success);
    EXPECT_THAT(opened().findLaunchPayload(), Optional(Field(&LaunchRecord::payloadId, "Wide")));
    system.is64Bit = false;
    ASSERT_EQ(open(), MediaResult::Success);
    EXPECT_THAT(opened().findLaunchPayload(), Optional(Field(&LaunchRecord::payloadId, "App")));

    ASSERT_EQ(load(payload("App")), MediaResult::Success);
    EXPECT_FALSE(opened().findLaunchPayload());
}

TEST_F(InstallerMedia, TakesLanguagesAndConflictsFromItsProducts) {
    ASSERT_EQ(
        load(payload("App", speaks("fr_FR")) + payload("Pack", speaks("de_DE"), "langPack") +
             payload("Lib", speaks("ja_JP")) + link("Pack", "langPack", "App") + link("App", "recommended", "Lib") +
             link("App", "conflict", "Beta") + link("Lib", "conflict", "OldLib")),
        MediaResult::Success);
    EXPECT_THAT(opened().languages(), ElementsAre("de_DE", "fr_FR"));
    EXPECT_THAT(opened().conflictingPayloadIds(), ElementsAre("Beta"));

    options.collectConflicts = false;
    ASSERT_EQ(load(payload("App") + link("App", "conflict", "Beta")), MediaResult::Success);
    EXPECT_EQ(opened().languages().size(), 38U);
    EXPECT_THAT(opened().conflictingPayloadIds(), IsEmpty());
}

}  // namespace
}  // namespace orvane::Pellworth
