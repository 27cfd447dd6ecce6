#pragma once

#include "framework/Notification.h"

namespace orvane::Pellworth {

struct MessageDataVo;

/// A host message that has no synchronous handler.
inline constexpr NotificationName<MessageDataVo> kBLDataHandler{"BL_DATAHANDLER"};

}  // namespace orvane::Pellworth
