#pragma once

namespace orvane::Pellworth {

/// The home panel has gone: cancels those of its sessions that are not under way or have failed, and its pop-ups.
void handleQuitFromQMHome();

}  // namespace orvane::Pellworth
