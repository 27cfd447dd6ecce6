// TARNWICK_SEEDS, a number or a range such as 1-1000, replaces the seeds of this test.

#include <algorithm>
#include <cstdlib>

#include "sandbox/qdtvb/InstalledProducts.h"
#include "sandbox/samples/SampleMedia.h"
#include "tests/shake/Overlaps.h"
#include "tests/shake/Shaker.h"
#include "tests/support/CatalogueDraft.h"
#include "tests/support/ProductSessionScenario.h"

namespace sandbox {
namespace {

// The number of random moves made for each seed before the module is calmed and checked.
constexpr int kMoves = 70;

// The test parameter is the seed, which fixes both the catalogue the module loads and the choices
// of the shaker. While the moves run, a watcher compares each deployment event with the machine;
// the state at rest is checked afterwards.
class ShakeScenario : public ProductSessionScenario, public testing::WithParamInterface<unsigned> {
protected:
    // The catalogue has to be published here because the test body loads the module at once.
    ShakeScenario() {
        CatalogueDraft catalogue;
        if (hasOlderLoom) catalogue.addInstalledOlderLoom(world());
        catalogue.publish(world());
        transcript().watch([this](const Entry& entry) { checkReportOfSuccess(entry); });
    }

    // The watcher captures this object, so it is removed before the members go. The body of a
    // destructor runs while they still exist, which lets the shaker explain a failure.
    ~ShakeScenario() override {
        transcript().watch({});
        if (HasFailure()) shaker.explain();
    }

    bool isOnMachine(const std::string& code, const std::string& version) {
        if (code == "LOOM") return isInstalled(version == "1.0" ? kLoomProductCode : CatalogueDraft::kOlderLoomCode);
        if (code == "MOSS") return isInstalled(kMossPackageCode);
        if (code == "PIER") return isInstalled(kPierProductCode);
        return std::ranges::count(InstalledProducts::versionsOf({code}), version) > 0;
    }

    /// Runs while the module sends the message, so the machine is as the module knows it.
    void checkReportOfSuccess(const Entry& entry) {
        if (entry.name != "any.zelm.app.ProductDeploymentEvent") return;
        const std::string event = entry.text("/message/eventType");
        const std::string code = entry.text("/message/productCode");
        const std::string version = entry.text("/message/productVersion");
        SCOPED_TRACE(event + " of " + code + " " + version + " at message " + std::to_string(entry.index));
        // One comparison serves both events: after "Install" the version must be there, after
        // "Uninstall" it must be gone.
        if (event == "Install" || event == "Uninstall") {
            EXPECT_EQ(isOnMachine(code, version), event == "Install");
        } else if (event == "Update") {
            // A missing payload counts as one without updates, so it fails the expectation instead
            // of throwing.
            EXPECT_THAT(world().layer.payloads.find(kPierProductCode).value_or(InstalledPayload{}).updates,
                        testing::SizeIs(2));
        }
    }

    void expectAtRest() {
        EXPECT_TRUE(canQuit());
        EXPECT_TRUE(world().host.services.signOutEnabled);
        EXPECT_EQ(setup().runningCount(), 0);
        const View view = ui().view();
        EXPECT_THAT(view.rows, testing::Not(testing::IsEmpty()));
        for (const Row& row : view.rows) {
            EXPECT_THAT(row.mode, testing::Not(testing::AnyOf("progress", "error"))) << row.context;
        }
    }

    void expectOneVersionLeft(const std::string& code, const std::string& older, const std::string& newer) {
        // Losing both versions is accepted only if an uninstallation was asked for; a failed
        // update must leave one of them.
        EXPECT_TRUE(shaker.askedToUninstall(code) || isOnMachine(code, older) || isOnMachine(code, newer)) << code;
    }

    // A product that survived the moves is uninstalled first, so that the download starts from a
    // machine without it.
    void expectNewInstallation(const std::string& code) {
        if (isOnMachine(code, "1.0")) {
            ui().click(code, "Uninstall");
            shaker.calmDown();
            EXPECT_FALSE(isOnMachine(code, "1.0")) << code;
        }
        ui().click(code, "download");
        shaker.calmDown();
        EXPECT_TRUE(isOnMachine(code, "1.0")) << code;
    }

    // Even seeds start with LOOM 0.9 installed, odd ones without it.
    const bool hasOlderLoom = GetParam() % 2 == 0;
    Shaker shaker{world(), GetParam()};
};

TEST_P(ShakeScenario, NothingHangsAndNothingIsLost) {
    world().load();
    for (int move = 0; move < kMoves; ++move) shaker.shake();
    shaker.calmDown();

    expectAtRest();
    expectOneVersionLeft("REEF", "1.0", "2.0");
    if (hasOlderLoom) expectOneVersionLeft("LOOM", "0.9", "1.0");
    EXPECT_THAT(findOverlappingInstallations(transcript()), testing::IsEmpty());
    EXPECT_THAT(container().problems(), testing::IsEmpty());
    // After a failure the products may be in any state, so the installations below would say
    // nothing new.
    if (HasFailure()) return;

    expectNewInstallation("KITE");
    expectNewInstallation("MOSS");
    if (!HasFailure()) shaker.awaitReturn("finalize", [this] { container().finalize(); });
}

// With "1-12", stoul stops at the hyphen and gives 1, the rest gives 12, and adding 1 makes up for
// the exclusive end of Range. With "7", find returns npos, npos + 1 wraps to 0, and the whole text
// is read again, so only seed 7 runs.
auto seeds() {
    const char* const wanted = std::getenv("TARNWICK_SEEDS");
    const std::string range = wanted != nullptr ? wanted : "1-12";
    return testing::Range<unsigned>(std::stoul(range), std::stoul(range.substr(range.find('-') + 1)) + 1);
}

INSTANTIATE_TEST_SUITE_P(, ShakeScenario, seeds(), testing::PrintToStringParamName());

}  // namespace
}  // namespace sandbox
