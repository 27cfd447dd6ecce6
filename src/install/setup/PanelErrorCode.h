#pragma once

namespace orvane::Pellworth {

/// A failure around the set-up process that the panel itself finds. The user sees the number.
enum class PanelErrorCode {
    LaunchFailed = 301,
    AdminPrivilegeFailed = 302,
    ChannelFailed = 303,
    FrameworkCorrupt = 304,
    SetupTerminated = 305,
    DownloadFailed = 402,
    DependencyMissing = 403,
    OSComponentMissing = 404,
};

}  // namespace orvane::Pellworth
