#include "sessions/downloads/DownloadProgress.h"

#include <algorithm>

namespace orvane::Pellworth {

void DownloadProgress::markStart(std::uint64_t finishedBytes, std::int64_t now) {
    downloadStartTime_ = now;
    bytesAtDownloadStart_ = finishedBytes;
}

void DownloadProgress::update(std::uint64_t finishedBytes, std::uint64_t currentFileBytes, std::int64_t now) {
    bytesDownloaded = currentFileBytes;
    const std::uint64_t done = finishedBytes + currentFileBytes;
    if (totalBytes != 0) {
        const std::uint64_t share = done * 100 / totalBytes;
        percent = static_cast<int>(share > 100 ? 99 : share) / 2;
    }

    elapsedSeconds = now - downloadStartTime_;
    const std::uint64_t sinceStart = done - std::min(done, bytesAtDownloadStart_);
    bytesPerSecond = elapsedSeconds > 0 ? sinceStart / elapsedSeconds : 0;
    const std::uint64_t left = totalBytes - std::min(totalBytes, done);
    secondsRemaining = bytesPerSecond > 1 ? static_cast<std::int64_t>(left / bytesPerSecond) : -1;
}

}  // namespace orvane::Pellworth
