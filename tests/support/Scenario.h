#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sandbox/Sandbox.h"
#include "sandbox/TemporaryFolder.h"

namespace sandbox {

/// The fixture of tests that drive the built library through the sandbox, on a fresh machine without pauses.
/// Every test fails on a problem that the container saw. A failed test prints the end of the transcript.
class Scenario : public testing::Test {
protected:
    Scenario();
    ~Scenario() override;

    Sandbox& world() { return *world_; }
    Container& container() { return world_->container; }
    Transcript& transcript() { return world_->container.transcript(); }

    UserInterface& ui() { return world_->ui; }
    SetupSupervisor& setup() { return world_->setup; }

    /// Unloads the library and loads it into a new container on the same machine, not yet initialized.
    void restart();

    /// The first matching message at or after `from`. When none comes, the test ends there.
    Entry await(const Match& match, size_t from = 0);
    /// The row with this context or product code, once it is in this mode.
    Row awaitRow(const std::string& contextOrCode, const std::string& mode);
    /// The oldest dialog that has not been answered.
    Popup awaitPopup();
    /// The index that the next message will have.
    size_t mark() { return transcript().size(); }
    /// How many messages have matched, once everything has come to rest.
    size_t settledCount(const Match& match, size_t from = 0);

private:
    void closeWorld();

    TemporaryFolder folder_;
    std::unique_ptr<Sandbox> world_;
};

}  // namespace sandbox
