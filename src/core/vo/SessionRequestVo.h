#pragma once

#include <memory>

#include "core/vo/RequestContextVo.h"
#include "framework/Notification.h"

namespace orvane::Pellworth {

class ProductSessionData;
class SingleProductSession;
struct UpdateAfterInstallCompleteVo;

/// A request to start an update session for one product.
struct SessionRequestVo {
    std::shared_ptr<ProductSessionData> product;
    /// Sent when the update session ends, if `updateAfterInstall` is set.
    NotificationName<UpdateAfterInstallCompleteVo> completionSignal;
    std::weak_ptr<SingleProductSession> parentSession;
    /// The update follows the installation of the product by `parentSession`.
    bool updateAfterInstall = false;
    RequestContextVo requestContext;
};

}  // namespace orvane::Pellworth
