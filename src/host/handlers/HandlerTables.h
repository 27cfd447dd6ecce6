#pragma once

#include <optional>
#include <string>

namespace orvane::Pellworth {

struct HostMessage;

/// Runs the message's synchronous handler on this thread, under the business lock, and returns its answer.
/// A message without one gives nothing, and never waits for the lock.
std::optional<std::string> invokeHandler(const HostMessage& message);

}  // namespace orvane::Pellworth
