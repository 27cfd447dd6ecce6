#pragma once

#include "framework/DeferredNotification.h"

namespace orvane::Pellworth {

class ProductSessionData;

/// Jobs of one type run one at a time; jobs of different types run side by side.
enum class QueueType {
    UpdateDownload = 0,
    /// Product operations and update installations.
    Operation = 2,
    Popup = 3,
    HeaderBar = 4,
};

/// Work that waits for its turn. The queue keeps a copy, and knows a job again by its type, signal and subject.
struct SessionQueueJob {
    QueueType queueType = QueueType::UpdateDownload;
    /// Starts the work.
    DeferredNotification signal;

    /// The job that makes the header bar follow the product.
    static SessionQueueJob forHeaderBar(ProductSessionData& product);

    bool operator==(const SessionQueueJob&) const = default;
};

}  // namespace orvane::Pellworth
