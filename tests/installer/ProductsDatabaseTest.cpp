#include <filesystem>
#include <future>

#include "installer/QDTVBInterfaceHelper.h"
#include "installer/database/TVBDBInterface.h"
#include "installer/database/TVBSessions.h"
#include "installer/database/TVBSqlite.h"
#include "sandbox/qdtvb/InstalledProducts.h"
#include "tests/support/MachineTest.h"
#include "util/BusinessLock.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using Access = SQLiteWrapper::Access;

class ProductsDatabase : public MachineTest {
protected:
    void install(const std::string& code, const std::string& version = "1.0") {
        FileUtils::createDirectoryTree(path("App"));
        sandbox::InstalledProducts::record(
            {.id = {code, version}, .installDir = path("App"), .launchPath = "[InstallDir]\\App.exe"});
    }

    static std::string buildVersion(const std::string& code, const std::string& platform = "win64") {
        return TVBDBInterface().getProductBuildVersion(code, "1.0", platform);
    }

    /// A database of version 1 that knows KITE.
    void createOldDatabase() {
        ASSERT_TRUE(direct.open());
        for (
            const char* statement : {
                "CREATE TABLE product_installation_info (QORCode, ProductVersion, Status)",
                "CREATE TABLE package_installation_info (QORCode, ProductVersion, PackageName, PackageVersion)",
                "CREATE TABLE product_installation_meta_info (QORCode, ProductVersion, Key, Value)",
                "CREATE TABLE package_installation_meta_info (QORCode, ProductVersion, PackageName, PackageVersion, Key, Value)",
                "CREATE TABLE product_reference_info (QORCode, ProductVersion, ReferencingQORCode, ReferencingProductVersion, Type)",
                "CREATE TABLE Package_reference_info (PackageName, PackageVersion, QORCode, ProductVersion, Type)",
                "CREATE TABLE user_action_info (QORCode, ProductVersion, Action, TimeOfAction)",
                "INSERT INTO product_installation_meta_info VALUES ('KITE', '1.0', 'BuildVersion', '1.0.0.7')",
            }) {
            ASSERT_TRUE(direct.execute(statement)) << statement;
        }
    }

    const std::string file = installedProductsDatabasePath();
    SQLiteWrapper direct{file};
};

TEST_F(ProductsDatabase, AnswersForTheProductThatWasAskedAbout) {
    install("KITE");
    install("O'KITE");

    EXPECT_EQ(TVBDBInterface().getProductLaunchPath("KITE", "1.0", "win64"), path("App/App.exe"));
    EXPECT_EQ(buildVersion("O'KITE"), "1.0");
    EXPECT_EQ(buildVersion("KITE", "win32"), "");
    EXPECT_EQ(buildVersion("x' OR '1'='1"), "");

    FileUtils::deleteFolder(path("App"));
    EXPECT_EQ(TVBDBInterface().getProductLaunchPath("KITE", "1.0", "win64"), "");
}

TEST_F(ProductsDatabase, MissingLockedOrCorruptItFailsAndLosesNothing) {
    EXPECT_EQ(buildVersion("KITE"), "");
    EXPECT_FALSE(FileUtils::exists(file));

    install("KITE");
    ASSERT_TRUE(direct.open() && direct.execute("BEGIN EXCLUSIVE"));
    EXPECT_EQ(tvbDbCreateSession(Access::ReadOnly).error, TvbError::Busy);
    // A lock that is held for a while is still waited for.
    auto answer = std::async(std::launch::async, [&] { return buildVersion("KITE"); });
    EXPECT_EQ(answer.wait_for(std::chrono::milliseconds(1500)), std::future_status::timeout);
    direct.execute("COMMIT");
    EXPECT_EQ(answer.get(), "1.0");

    const std::string garbage(4096, 'x');
    FileUtils::writeFile(file, garbage);
    EXPECT_NE(tvbDbCreateSession(Access::ReadWrite).error, TvbError::None);
    EXPECT_EQ(buildVersion("KITE"), "");
    EXPECT_EQ(FileUtils::readFile(file), garbage);
}

TEST_F(ProductsDatabase, OneLookTriesToOpenItOnceAndAfterAFailureAnswersEmptyTexts) {
    FileUtils::writeFile(file, "not a database");
    {
        const TVBDBInterface look;
        EXPECT_EQ(look.getProductBuildVersion("KITE", "1.0", "win64"), "");
        std::filesystem::remove(file);
        install("KITE");
        EXPECT_EQ(look.getProductBuildVersion("KITE", "1.0", "win64"), "");
        EXPECT_EQ(look.getProductLaunchPath("KITE", "1.0", "win64"), "");
        // Those made meanwhile share its connection.
        EXPECT_EQ(buildVersion("KITE"), "");
    }
    EXPECT_EQ(buildVersion("KITE"), "1.0");
}

using ProductsDatabaseThreadedTest = ProductsDatabase;

TEST_F(ProductsDatabaseThreadedTest, AQuestionGivesUpTheBusinessLockWhileAnotherProcessHoldsTheFile) {
    install("KITE");
    ASSERT_TRUE(direct.open() && direct.execute("BEGIN EXCLUSIVE"));
    std::promise<void> asking;
    auto answer = std::async(std::launch::async, [&] {
        const BusinessLock::Hold locked;
        asking.set_value();
        return buildVersion("KITE");
    });
    asking.get_future().wait();
    {
        const BusinessLock::Hold locked;
        direct.execute("COMMIT");
    }
    EXPECT_EQ(answer.get(), "1.0");
}

TEST_F(ProductsDatabase, IsUpgradedWholeOrNotAtAll) {
    createOldDatabase();
    ASSERT_TRUE(direct.execute("ALTER TABLE product_reference_info RENAME TO mislaid"));
    EXPECT_NE(TVBSqlite(file).open(Access::ReadWrite), TvbError::None);

    ASSERT_TRUE(direct.execute("ALTER TABLE mislaid RENAME TO product_reference_info"));
    EXPECT_EQ(TVBSqlite(file).open(Access::ReadWrite), TvbError::None);
    EXPECT_EQ(direct.queryValue("SELECT Value FROM tvb_meta WHERE Key = 'schema_version'"), "2");
    EXPECT_EQ(buildVersion("KITE"), "1.0.0.7");
}

TEST_F(ProductsDatabase, TheInstallerLibraryReadsItAndIsMissedQuietly) {
    install("KITE");
    install("KITE", "2.0");
    {
        const QDTVBInterfaceHelper library;
        EXPECT_TRUE(library.getProductInstallStatus("KITE", "1.0", "win64"));
        EXPECT_FALSE(library.getProductInstallStatus("REEF", "1.0", "win64"));
        EXPECT_THAT(library.getProductInstalledVersions("KITE", "win64"), testing::UnorderedElementsAre("1.0", "2.0"));
    }
    FileUtils::deleteFolder(FileUtils::appendPath(FileUtils::getDesktopCommonFolder(), "QDBox"));
    const QDTVBInterfaceHelper missing;
    EXPECT_FALSE(missing.getProductInstallStatus("KITE", "1.0", "win64"));
    EXPECT_EQ(missing.launchProduct("KITE", "1.0", "win64"), QDTVBInterfaceHelper::kLibraryUnavailable);
}

}  // namespace
}  // namespace orvane::Pellworth
