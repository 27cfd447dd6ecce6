#pragma once

#include <string>
#include <vector>

#include "sandbox/container/Transcript.h"

namespace sandbox {

/// The times that the module set an installer to work while, for all it knew, another was at work.
std::vector<std::string> findOverlappingInstallations(const Transcript& transcript);

}  // namespace sandbox
