// What a catalogue costs, as a multiple of a bare parse of the same bytes.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>

#include <chrono>
#include <fstream>
#include <limits>

#include "bench/GeneratedCatalogue.h"
#include "sandbox/linked/LinkedModule.h"

namespace bench {
namespace {

namespace LinkedModule = sandbox::LinkedModule;

constexpr double kMegabyte = 1 << 20;

double secondsFor(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Freed memory stays with the process, so that no run pays the system for fresh pages.
void keepAllocatorWarm() {
    // Large blocks then come from the heap too; memory mapped for a single block would go back to
    // the system when it is freed.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, std::numeric_limits<int>::max());
}

// Runs the work and a bare parse of the same text in turn and reports the ratio of their summed
// times: 300 ms against 100 ms gives 3.
void compareWithBareParse(benchmark::State& state, const auto& work) {
    keepAllocatorWarm();
    const std::string text = generateCatalogue(static_cast<int>(state.range()));
    LinkedModule::reset();
    // One untimed run, so that the heap has already grown when the clock starts.
    work(text);

    double total = 0;
    double bare = 0;
    for ([[maybe_unused]] auto _ : state) {
        LinkedModule::reset();
        const double seconds = secondsFor([&] { work(text); });
        // Only the work counts as the iteration's time; the reset and the bare parse stay out of
        // it.
        state.SetIterationTime(seconds);
        total += seconds;
        // The document is a temporary, so freeing it counts towards the bare parse.
        bare +=
            secondsFor([&] { benchmark::DoNotOptimize(pugi::xml_document().load_buffer(text.data(), text.size())); });
    }
    state.counters["x_bare_parse"] = total / bare;
}

void TextToContainer(benchmark::State& state) {
    compareWithBareParse(state, LinkedModule::parseCatalogue);
}

void TextToList(benchmark::State& state) {
    compareWithBareParse(state, [&](const std::string& text) {
        LinkedModule::parseCatalogue(text);
        state.counters["list_MB"] = static_cast<double>(LinkedModule::resolveAndList()) / kMegabyte;
    });
}

// Yields 0 when the label or its number cannot be read.
double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != "VmHWM:";) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// The whole process, the text included.
void PeakMemory(benchmark::State& state) {
    const std::string text = generateCatalogue(static_cast<int>(state.range()));
    LinkedModule::reset();
    malloc_trim(0);
    // The temporary stream closes at the end of the statement, which pushes the write out before
    // the work begins.
    std::ofstream("/proc/self/clear_refs") << "5";  // forgets the peak so far
    for ([[maybe_unused]] auto _ : state) {
        LinkedModule::parseCatalogue(text);
        LinkedModule::resolveAndList();
    }
    state.counters["document_MB"] = static_cast<double>(text.size()) / kMegabyte;
    state.counters["peak_MB"] = peakResidentMegabytes();
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
}

// Runs first, in order of registration, before the other two change the allocator's settings for
// the whole process.
BENCHMARK(PeakMemory)->Apply(sizes)->Iterations(1);
BENCHMARK(TextToContainer)->Apply(sizes)->UseManualTime()->MinTime(2);
BENCHMARK(TextToList)->Apply(sizes)->UseManualTime()->MinTime(2);

}  // namespace
}  // namespace bench
