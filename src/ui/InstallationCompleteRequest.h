#pragma once

#include <memory>
#include <string>

namespace orvane::Pellworth {

class ProductSessionData;

/// Asks for the desktop notification of a finished installation or update.
struct InstallationCompleteRequest {
    std::shared_ptr<ProductSessionData> product;
    /// False when an update session completed.
    bool fromProductSession = false;
    /// Empty to let the command choose; "UPDATE_FAIL_NOTIFICATIONS" marks a failed automatic update.
    std::string notificationType;
    /// The code of a failed update.
    std::string errorCode;
};

}  // namespace orvane::Pellworth
