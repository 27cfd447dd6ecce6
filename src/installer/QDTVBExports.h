#pragma once

#include <cstdint>

#include "tarnwick/applet.h"

/// The calling shapes of the installer library's exports. `request` is a "DriverInfo" document; sizes count characters.
namespace orvane::Pellworth::qdtvb {

inline constexpr std::int32_t kSuccess = 0;
/// The size has been set to the size needed.
inline constexpr std::int32_t kBufferTooSmall = 138;

using SetLogger = std::int32_t(std::int32_t level);
using SetLoggerFnPtr = std::int32_t(HostLogFn logger);
using GetProductInstallStatus = std::int32_t(std::int32_t reserved, const char16_t* request, std::intptr_t* installed);
using LaunchProduct = std::int32_t(std::int32_t reserved, const char16_t* request, std::int32_t** detail);
using GetProductInstallDirIsMoved = std::int32_t(std::int32_t reserved, const char16_t* request, bool* moved);
using GetProductInstalledVersions = std::int32_t(std::int32_t reserved, const char16_t* request, char16_t* versions,
                                                 std::int32_t* size);
using GetProductReferenceInfo = std::int32_t(const char16_t* request, char16_t* buffer, std::int32_t* size,
                                             std::int32_t* referenceInfo);

}  // namespace orvane::Pellworth::qdtvb
