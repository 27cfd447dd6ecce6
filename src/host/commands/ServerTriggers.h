#pragma once

namespace orvane::Pellworth {

struct MessageDataVo;

/// Acts on the notifications that the server pushes: new versions, new updates and a new banner.
void handleTriggerNotification(const MessageDataVo& message);

}  // namespace orvane::Pellworth
