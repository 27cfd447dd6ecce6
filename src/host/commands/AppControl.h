#pragma once

namespace orvane::Pellworth {

struct MessageDataVo;

/// Serves another application's request: answers its question about a product, or has the product installed or updated.
void handleAppControlCommand(const MessageDataVo& message);

}  // namespace orvane::Pellworth
