#include "sessions/SingleProductSession.h"

#include <stdexcept>

#include "sessions/SessionRecords.h"
#include "sessions/downloads/DownloadAssetContainer.h"
#include "tests/support/PanelFixture.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The root of a job's arguments; a missing job fails the test.
XMLNodePtr rootOf(const std::optional<WqdArgs>& job) {
    if (!job) throw std::logic_error("the session made no job");
    return job->getRootNode();
}

class ProductSession : public PanelFixture {
protected:
    void start() {
        session = std::make_shared<SingleProductSession>(product, QDWorkflowType::QD_INSTALL_WORKFLOW);
        session->resetSessionForRetry();
        session->nativeSession = {.sessionKey = "{key}", .tempPath = root};
    }

    bool addAsset(const std::string& path, const std::string& more = {}) {
        if (!session) start();
        const std::string asset = "<asset><asset_type>zip</asset_type><asset_path>" + path + "</asset_path>" + more;
        return session->addDownloadAsset(XMLParser::fromString(asset + "</asset>").getRootNode());
    }

    ProductPtr addInstalled(const std::string& version) {
        ProductPtr older = addProduct("LOOM", version);
        older->installedOnMachine = true;
        product->previousVersions.insert(older->definition->id());
        return older;
    }

    ProductPtr product = addProduct("LOOM", "3.0.1");
    std::shared_ptr<SingleProductSession> session;
};

TEST_F(ProductSession, AssetsLieOnTheDownloadHostAndUnpackBesideThemselves) {
    product->localizedProduct->downloadHost = "https://cdn.example";
    ASSERT_TRUE(addAsset("/a/media.tar.gz", "<validation_data>https://other.example/v.xml</validation_data>"));

    const auto asset = session->getPrimaryAsset();
    EXPECT_EQ(asset->assetFile->file.serverFilePath, "https://cdn.example/a/media.tar.gz");
    EXPECT_EQ(asset->validationFile.serverFilePath, "https://other.example/v.xml");
    const XMLNodePtr job = rootOf(asset->assetFile->getPostDownloadActionArgs());
    EXPECT_EQ(job.childText("SessionKey"), "{key}");
    EXPECT_EQ(job.childText("filePath"), root + "/media.tar.gz");
    EXPECT_EQ(job.childText("outputPath"), root + "/media.tar");
    EXPECT_EQ(rootOf(asset->assetFile->getLaunchDeploymentWorkflowArgs()).childText("mediaPath"), root + "/media.tar");
}

TEST_F(ProductSession, RefusesAssetNamesThatLeaveItsFolder) {
    for (const char* path : {"/...zip", "/..zip", "/.zip", "/a/..", "/a/", R"(/..\up.zip)", R"(/a.\..\..\up)"}) {
        EXPECT_FALSE(addAsset(path)) << path;
    }
    EXPECT_FALSE(addAsset("/a.zip", R"(<proxy_data>/..\proxy.xml</proxy_data>)"));
    EXPECT_FALSE(addAsset("/a.zip", "<validation_data>/..</validation_data>"));
    EXPECT_THAT(session->assets, IsEmpty());
}

TEST_F(ProductSession, WalksTheAssetsWhoseConditionsAreMet) {
    const auto needs = [](const std::string& base) {
        return "<conditions><condition field='version'><baseVersion>" + base +
               "</baseVersion></condition></conditions>";
    };
    addInstalled("2.0");
    addAsset("/one.zip", needs("1.0"));
    addAsset("/two.zip", needs("2.0") + "<proxy_data>/p.xml</proxy_data>");
    EXPECT_EQ(session->getPrimaryAsset(), nullptr);
    addAsset("/three.zip", "<is_primary>true</is_primary>");
    EXPECT_EQ(session->getPrimaryAsset(), session->assets[2]);

    ASSERT_TRUE(session->moveToNextAsset());
    EXPECT_EQ(session->getCurrentAsset(), session->assets[1]);
    EXPECT_EQ(session->subWorkflow(), ProductSessionWorkflow::PROXY_HANDLING_WORKFLOW);
    ASSERT_TRUE(session->moveToNextAsset());
    EXPECT_EQ(session->subWorkflow(), ProductSessionWorkflow::VALIDATION_HANDLING_WORKFLOW);
    EXPECT_FALSE(session->moveToNextAsset());

    session->resetSessionForRetry();
    EXPECT_EQ(session->getPrimaryAsset(), nullptr);
    EXPECT_THAT(sent("PerformSessionJob"), ElementsAre(testing::HasSubstr("resetNativeSession")));
}

TEST_F(ProductSession, SkipsAnAssetThatTheInstalledPackageIsTooNewFor) {
    FileUtils::writeFile(root + "/machine.json", R"({"installerPackages": {"{code}": "2.0.9"}})");
    platform::reloadMachine();
    addInstalled("2.0")->installedPackageCodes = {"{code}"};
    for (const std::string limit : {"2.0.9", "2.0.10"}) {
        addAsset(
            "/" + limit + ".zip",
            "<conditions><condition field='version'><baseVersion>2.0</baseVersion><operator>lessthan</operator><version>" +
                limit + "</version></condition></conditions>");
    }
    ASSERT_TRUE(session->moveToNextAsset());
    EXPECT_EQ(session->getCurrentAsset()->assetFile->file.localFileName, "2.0.10.zip");
}

TEST(DownloadProgress, CountsFinishedAssetsAndNeverWraps) {
    constexpr std::uint64_t kGigabyte = 1'000'000'000;
    DownloadProgress progress;
    progress.totalBytes = 10 * kGigabyte;
    progress.update(0, 6 * kGigabyte, 50);

    progress.markStart(6 * kGigabyte, 100);
    progress.update(6 * kGigabyte, kGigabyte, 110);
    EXPECT_EQ(progress.percent, 35);
    EXPECT_EQ(progress.bytesPerSecond, kGigabyte / 10);
    EXPECT_EQ(progress.secondsRemaining, 30);

    progress.update(6 * kGigabyte, 5 * kGigabyte, 120);
    EXPECT_EQ(progress.percent, 49);
    EXPECT_EQ(progress.secondsRemaining, 0);
    progress.update(6 * kGigabyte, 4 * kGigabyte, 100);
    EXPECT_EQ(progress.percent, 50);
    EXPECT_EQ(progress.secondsRemaining, -1);
}

TEST_F(ProductSession, TakesOnlyTheOptionsThatTheUserMayChange) {
    product->definition->currentVersionUpdateDialog.options = {{"removeOld", true, true, /*isEditable=*/false}};
    start();
    EXPECT_FALSE(session->importPreferencesOption.checked) << "nothing to import from";

    product->updatesInstalledVersion = product->updatePending = true;
    product->operationOptions = {{OperationOption::ImportPreferences, false},
                                 {OperationOption::RemovePreviousVersions, false}};
    start();
    EXPECT_FALSE(session->importPreferencesOption.checked);
    EXPECT_TRUE(session->removeOldVersionsOption.checked);

    product->updatePending = false;
    product->isUpdateOperation = true;
    globalSession().prodPreferences.appAutoUpdatePreferences["LOOM"] = {.removeOlderVersions = false};
    start();
    EXPECT_FALSE(session->removeOldVersionsOption.checked);
    EXPECT_EQ(session->state(), ProductSessionState::ACQUIRE_ADMIN_ELEVATION_STATE);
}

TEST_F(ProductSession, RemovesOlderVersionsFromTheFirstAgainAfterARetry) {
    std::vector<std::string> removed;
    on(kInitOlderVersionUninstall, [&](const Notification& notification) {
        removed.push_back(notification.body<OlderVersionUninstallRequest>().productData->key);
    });
    product->definition->inCurrentVersionGroup = true;
    addInstalled("1.0");
    addInstalled("2.0");
    start();

    session->collectOlderVersionsToRemove();
    session->uninstallNextOlderVersion();
    session->collectOlderVersionsToRemove();
    for (int i = 0; i < 3; ++i) session->uninstallNextOlderVersion();
    EXPECT_THAT(removed, ElementsAre("LOOM_1.0", "LOOM_1.0", "LOOM_2.0"));

    session->removeOldVersionsOption.checked = false;
    session->collectOlderVersionsToRemove();
    EXPECT_THAT(session->olderVersions, IsEmpty());
}

TEST_F(ProductSession, AsksForTheInstallationWithItsOwnConflictingProcessesOnly) {
    start();
    EXPECT_FALSE(session->getStartInstallationArgs());

    addAsset("/media.zip");
    session->assets[0]->assetFile->deploymentXml = "<Deployment><Properties/></Deployment>";
    session->assets[0]->assetFile->deployArgs = "<deployArgs><arg>--own</arg></deployArgs>";
    const ConflictingProcessDefinition pen{.processDisplayName = "Pen"};
    const ConflictingProcessDefinition ink{.processDisplayName = "Ink"};
    session->requestContext.conflictingProcessResults = {
        {ConflictingProcessProduct(*product), {pen, pen}},
        {ConflictingProcessProduct(*addProduct("MOSS", "3.0.1")), {ink}},
    };

    const XMLNodePtr job = rootOf(session->getStartInstallationArgs());
    EXPECT_THAT(job.stringValueListForXQuery("deploymentXml/Deployment/Properties/Property/@name"),
                ElementsAre("prefMigration", "conflictingProcessInfo", "analyticsFilePath"));
    EXPECT_THAT(
        job.stringValueListForXQuery("deployArgs/arg"),
        ElementsAre("--own", "--skipSync=1", "--qorCode=LOOM", "--productPlatform=win64", "--productVersion=3.0.1"));
    const XMLParser processes = XMLParser::fromFile(job.text("//Property[@name='conflictingProcessInfo']"));
    EXPECT_THAT(processes.stringValueListForXQuery("//ProcessDisplayName"), ElementsAre("Pen"));

    // The installer must hear of the processes even when their file is missing, so that it reports the failure.
    session->nativeSession.tempPath = root + "/gone";
    EXPECT_THAT(session->getConflictingProcessesXml(), testing::StartsWith(root + "/gone/"));
}

TEST_F(ProductSession, UninstallsOneMediaGroupAtATime) {
    start();
    session->setState(ProductSessionWorkflow::WORKFLOW_UNINSTALL, session->state(), RunStatus::Running);
    session->uninstallData.addPayload("C", /*mediaSignature=*/"", RemovalReason::Conflict);
    session->uninstallData.addPayload("B", "A", RemovalReason::Uninstall);
    session->uninstallData.addPayload("A", "A", RemovalReason::Uninstall);
    session->uninstallData.generateDeploymentFiles(/*keepPreferences=*/false);

    const auto nextPayloads = [this] {
        return session->getStartUninstallationArgs()->getRootNode().stringValueListForXQuery("//Payload/@orvaneCode");
    };
    EXPECT_THAT(nextPayloads(), ElementsAre("A", "B"));
    EXPECT_TRUE(session->uninstallData.getMediaSignature());
    EXPECT_THAT(nextPayloads(), ElementsAre("C"));
    EXPECT_FALSE(session->uninstallData.getMediaSignature());
    EXPECT_FALSE(session->uninstallData.hasNextDeploymentFile());
}

TEST_F(ProductSession, WritesTheMigrationFileOnlyForUpdatesAndOnlyInItsFolder) {
    product = addProduct("REEF", "2.0.1", InstallerType::QDPackage);
    start();
    EXPECT_FALSE(session->writePrefMigrationFile());

    product->replacesInstalledVersion = true;
    ASSERT_TRUE(session->writePrefMigrationFile());
    EXPECT_EQ(FileUtils::readFile(FileUtils::getLocalAppDataMakerFolder() +
                                  "/Prevo/com.orvane.zelm.apps/QMPrefMigration/REEF_2.0"),
              "importSettings=false");

    product->definition->code = "../REEF";
    EXPECT_FALSE(session->writePrefMigrationFile());
}

TEST_F(ProductSession, FallsBackToTheBaseBuildUnlessItCannotBeInstalledNow) {
    const ProductPtr patch = addProduct("REEF", "2.0.1", InstallerType::QDPackage);
    patch->actionListId = "launch";
    EXPECT_EQ(fallbacktoNonQDGMBuild(*patch), nullptr);

    const ProductPtr base = addProduct("REEF", "2.0");
    base->installState = InstallState::NotInstalled;
    base->preferences = std::make_unique<ProdPreferences>();
    for (bool* obstacle : {&base->isBusy, &base->justInstalled, &productSessions().closing}) {
        *obstacle = true;
        EXPECT_EQ(fallbacktoNonQDGMBuild(*patch), nullptr);
        *obstacle = false;
    }
    EXPECT_EQ(fallbacktoNonQDGMBuild(*patch), base);
    EXPECT_EQ(base->actionListId, "launch");
}

}  // namespace
}  // namespace orvane::Pellworth
