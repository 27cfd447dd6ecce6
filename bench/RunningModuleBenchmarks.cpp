// What the built library costs while it runs in the sandbox.

#include <benchmark/benchmark.h>
#include <json/value.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "bench/GeneratedCatalogue.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TemporaryFolder.h"
#include "sandbox/samples/Samples.h"
#include "util/StringUtils.h"

namespace bench {
namespace {

using namespace sandbox;
namespace StringUtils = orvane::Pellworth::StringUtils;

/// A click has the whole list built and freed, and the next few messages pay for the allocator's tidying up.
constexpr int kWarmingSteps = 5;
constexpr int kTimedSteps = 30;
constexpr int kLastStep = kWarmingSteps + kTimedSteps;

/// A loaded module whose catalogue holds so many products beside the samples.
struct LoadedPanel {
    explicit LoadedPanel(std::int64_t products) {
        world.root.setMachine("pauseScale", 0);
        const std::string more = generateProducts(static_cast<int>(products)) + "</products>";
        world.layer.content.publish(kCatalogueUrl,
                                    StringUtils::replaceAll(readSample("catalogue.xml"), "</products>", more));
        world.load();
    }

    void rest() {
        world.container.settle();
        world.container.transcript().clear();
    }

    TemporaryFolder folder;
    Sandbox world{folder.path()};
};

/// Starts LOOM's download and keeps its bytes from coming. Returns the layer's "DowloadPrepared", if it came.
std::optional<Entry> beginStalledDownload(Sandbox& world) {
    Container& container = world.container;
    const Match asset = Match::job("prepareNewDownload").containing("Loom.zip</localFileName>");
    const auto stall = [&container](const Message& message, const Container::Deliver& deliver) {
        container.replaceReply(Match::job("startDownload"), "", 1);
        return deliver(message);
    };
    container.interceptSends(asset, stall, 1);
    world.ui.click("LOOM_1.0", "download");
    for (container.settle(); !world.ui.view().popups.empty(); container.settle()) {
        world.ui.answer(world.ui.view().popups.front(), "primary");
    }
    return container.transcript().last("DowloadPrepared");
}

/// Each message takes the row further.
void ProgressMessage(benchmark::State& state) {
    LoadedPanel panel(state.range());
    Container& container = panel.world.container;
    // The stand-in for the user interface would search all its rows for each one that changes.
    container.replaceReply("UpdateUI", "");

    size_t rowsSent = 0;
    while (state.KeepRunningBatch(kTimedSteps)) {
        const std::optional<Entry> prepared = beginStalledDownload(panel.world);
        if (!prepared) {
            state.SkipWithError("The download of LOOM was never prepared.");
            break;
        }
        const std::int64_t size = StringUtils::stringToInt64(prepared->text("//fileSize"));
        const XMLParser progress = XMLParser::withRoot("output");
        progress.getRootNode().add("SessionKey", prepared->text("//SessionKey")).add("bytesDownloaded");
        const auto report = [&](int firstStep, int lastStep) {
            for (int step = firstStep; step <= lastStep; ++step) {
                progress.getRootNode().child("bytesDownloaded").setText(size * step / (kLastStep + 1));
                container.send("DownloadProgress", progress.getXMLString());
            }
            container.settle();
        };
        report(1, kWarmingSteps);
        const size_t warm = container.transcript().size();

        const auto start = std::chrono::steady_clock::now();
        report(kWarmingSteps + 1, kLastStep);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());

        rowsSent += container.transcript().count("UpdateUI", warm);
        panel.world.ui.click("LOOM_1.0", "cancel");
        panel.rest();
    }
    state.counters["rows_sent"] = {static_cast<double>(rowsSent), benchmark::Counter::kAvgIterations};
}

/// What one thread has used of the processor so far.
struct ThreadUse {
    double processorNs = 0;
    double timesRun = 0;
};

/// Every thread of the process but the calling one, by its id.
std::map<std::string, ThreadUse> otherThreads() {
    std::map<std::string, ThreadUse> threads;
    const std::string self = std::to_string(gettid());
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        if (task.path().filename() == self) continue;
        std::ifstream schedstat(task.path() / "schedstat");
        ThreadUse use;
        double waitingNs = 0;
        if (schedstat >> use.processorNs >> waitingNs >> use.timesRun) threads[task.path().filename()] = use;
    }
    return threads;
}

/// The module's worker and the container's threads; the benchmark's own thread only sleeps, and Google Benchmark
/// spends on it what a clock for the whole process would count.
void Idle(benchmark::State& state) {
    const LoadedPanel panel(200);
    const std::map<std::string, ThreadUse> before = otherThreads();
    for ([[maybe_unused]] auto _ : state) std::this_thread::sleep_for(std::chrono::seconds(5));
    ThreadUse spent;
    for (const auto& [id, use] : otherThreads()) {
        const ThreadUse earlier = before.contains(id) ? before.at(id) : ThreadUse{};
        spent.processorNs += use.processorNs - earlier.processorNs;
        spent.timesRun += use.timesRun - earlier.timesRun;
    }
    state.counters["threads"] = static_cast<double>(before.size());
    state.counters["processor_ms"] = spent.processorNs / 1e6;
    state.counters["times_run"] = spent.timesRun;
}

/// glibc keeps up to seven freed blocks of each size for every thread, and mallinfo2 counts them as in use: the first
/// reloads fill those caches on the worker's and the container's threads by some 30 KB. Growth is counted once they
/// are full. GLIBC_TUNABLES=glibc.malloc.tcache_count=0 shows the heap without them, flat from the first reload.
constexpr int kWarmingReloads = 20;

void Reload(benchmark::State& state) {
    LoadedPanel panel(200);
    const auto reload = [&] {
        panel.world.container.send("Start24HrWorkflow", "24 Hour");
        panel.rest();
        return static_cast<double>(mallinfo2().uordblks) / 1024;
    };
    for (int warming = 1; warming < kWarmingReloads; ++warming) reload();
    const double before = reload();
    double after = before;
    for ([[maybe_unused]] auto _ : state) after = reload();
    state.counters["open_sessions"] = static_cast<double>(panel.world.layer.applet.openSessionCount());
    state.counters["heap_KB"] = before;
    state.counters["growth_KB"] = after - before;
}

BENCHMARK(ProgressMessage)
    ->Arg(200)
    ->Arg(20000)
    ->Iterations(8 * benchmark::IterationCount{kTimedSteps})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Idle)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Reload)->Iterations(50)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
