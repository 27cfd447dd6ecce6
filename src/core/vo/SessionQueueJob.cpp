#include "core/vo/SessionQueueJob.h"

#include "catalog/product/ProductSessionData.h"
#include "core/Notifications.h"

namespace orvane::Pellworth {

SessionQueueJob SessionQueueJob::forHeaderBar(ProductSessionData& product) {
    return {QueueType::HeaderBar, {kSelectedForHeaderBar, product}};
}

}  // namespace orvane::Pellworth
