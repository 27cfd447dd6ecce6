#pragma once

namespace sandbox {

/// Where the build put libTarnwick_BL.so and the stand-in programs.
extern const char* const kBuildFolder;
/// The sandbox's own source folder, which holds the samples.
extern const char* const kSandboxFolder;

}  // namespace sandbox
