#pragma once

#include <string>

#include "framework/Notification.h"

namespace orvane::Pellworth {

struct MessageDataVo;

// Requests of the home panel.
inline constexpr NotificationName<MessageDataVo> kQMHomeAction{"QMHOME_ACTION"};
inline constexpr NotificationName<MessageDataVo> kQMHomePopupResponse{"QMHOME_POPUP_RESPONSE"};
inline constexpr NotificationName<MessageDataVo> kQMHomeQuit{"QMHOME_QUIT"};

// The copy of an update of the user interface, an "xmldata" document, to be passed on to the home panel.
inline constexpr NotificationName<std::string> kQMHomeResponse{"QMHOME_RESPONSE"};

}  // namespace orvane::Pellworth
