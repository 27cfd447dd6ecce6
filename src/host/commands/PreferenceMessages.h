#pragma once

namespace orvane::Pellworth {

struct MessageDataVo;

/// Applies, reports and stores one change made on the preference page or in the home panel.
void HandlePrefMessagesFromUI(const MessageDataVo& message);

}  // namespace orvane::Pellworth
