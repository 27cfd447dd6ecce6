#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Stops the load and shows the error when a download of the panel's own data has failed.
class DownloadErrorHandler : public BaseCommand {
public:
    DownloadErrorHandler();
    void execute(const Notification& notification) override;
};

/// The same for any other failure of a load.
class GlobalErrorHandler : public BaseCommand {
public:
    GlobalErrorHandler();
    void execute(const Notification& notification) override;
};

/// Takes a failed load up again in the state where it stopped, or shows again the list that an error has covered.
class GlobalErrorRetryHandler : public BaseCommand {
public:
    GlobalErrorRetryHandler();
    void execute(const Notification& notification) override;
};

}  // namespace orvane::Pellworth
