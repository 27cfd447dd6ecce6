#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>

#include "sandbox/Sandbox.h"
#include "sandbox/TemporaryFolder.h"

namespace orvane::Pellworth {

/// The fixture of unit tests that need a machine and nothing else.
class MachineTest : public testing::Test {
protected:
    std::string path(const std::string& name) const { return root.folder() + "/" + name; }

    sandbox::TemporaryFolder folder;
    sandbox::Root root{folder.path()};
};

}  // namespace orvane::Pellworth
