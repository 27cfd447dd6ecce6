#pragma once

#include <memory>
#include <string>

namespace orvane::Pellworth {

class ProductSessionData;
class SingleProductSession;

/// Asks for the step of a product session's current state.
struct ProductSessionNotificationVo {
    std::shared_ptr<SingleProductSession> session;
    /// The interface layer's reply that led to the step, if there was one.
    std::string text;
};

/// Asks for the removal of an older version on behalf of the session that installs a newer one.
struct OlderVersionUninstallRequest {
    /// The key of the installing session.
    std::string sessionKey;
    std::shared_ptr<ProductSessionData> productData;
    bool fromAppUpdate = true;
};

/// Tells a product session that the updates after its installation are over.
struct UpdateAfterInstallCompleteVo {
    std::shared_ptr<SingleProductSession> parentSession;
    bool updateFinished = true;
    bool updateFailed = false;
};

/// The progress of an update that follows an installation, for the installation's bar.
struct UpdateAfterInstallProgress {
    std::shared_ptr<ProductSessionData> product;
    int percent = 0;
};

}  // namespace orvane::Pellworth
