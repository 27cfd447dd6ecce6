#pragma once

#include <cstdint>

namespace orvane::Pellworth {

/// The progress of all the downloads of one run. Times are seconds on any one clock.
class DownloadProgress {
public:
    /// 0 to 50: the download fills the first half of the bar.
    int percent = 0;
    /// -1 when there is no estimate.
    std::int64_t secondsRemaining = -1;
    std::int64_t elapsedSeconds = 0;
    /// Of the current file.
    std::uint64_t bytesDownloaded = 0;
    std::uint64_t bytesPerSecond = 0;
    /// The sum of the manifest's sizes.
    std::uint64_t totalBytes = 0;

    /// A new file begins: measures the rate from this moment. `finishedBytes` counts the assets that are down already.
    void markStart(std::uint64_t finishedBytes, std::int64_t now);
    void update(std::uint64_t finishedBytes, std::uint64_t currentFileBytes, std::int64_t now);

private:
    std::int64_t downloadStartTime_ = 0;
    std::uint64_t bytesAtDownloadStart_ = 0;
};

}  // namespace orvane::Pellworth
