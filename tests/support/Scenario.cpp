/*
 * Builds one sandbox world per test over a temporary folder and takes it down through one path,
 * closeWorld, for both a restart and the end of the test. The folder outlives each world, so a
 * restart finds the machine as the old world left it. The waits turn an empty result into an
 * exception, which ends the test.
 */
#include "tests/support/Scenario.h"

#include <json/value.h>

#include <iostream>
#include <stdexcept>

namespace sandbox {

Scenario::Scenario() : world_(std::make_unique<Sandbox>(folder_.path())) {
    world_->root.setMachine("pauseScale", 0);
}

Scenario::~Scenario() {
    closeWorld();
}

void Scenario::restart() {
    closeWorld();
    world_ = std::make_unique<Sandbox>(folder_.path());
}

Entry Scenario::await(const Match& match, size_t from) {
    if (auto entry = transcript().waitFor(match, from)) return std::move(*entry);
    throw std::runtime_error("Never came: " + match.description());
}

Row Scenario::awaitRow(const std::string& contextOrCode, const std::string& mode) {
    const auto view = ui().waitUntil([&](const View& seen) { return seen.shows(contextOrCode, mode); });
    if (!view) throw std::runtime_error("Never shown: " + contextOrCode + " in the mode " + mode);
    return *view->find(contextOrCode);
}

Popup Scenario::awaitPopup() {
    const auto view = ui().waitUntil([](const View& seen) { return !seen.popups.empty(); });
    if (!view) throw std::runtime_error("No dialog was shown");
    return view->popups.front();
}

size_t Scenario::settledCount(const Match& match, size_t from) {
    container().settle();
    return transcript().count(match, from);
}

void Scenario::closeWorld() {
    // Copied before the stop, so that a failure prints the test's last messages without those of
    // the shutdown.
    const std::string tail = transcript().tail();
    world_->stop();
    EXPECT_THAT(container().problems(), testing::IsEmpty());
    if (HasFailure()) std::cerr << "The transcript ends:\n" << tail;
    // The old world is gone before restart builds the next one on the same folder.
    world_.reset();
}

}  // namespace sandbox
