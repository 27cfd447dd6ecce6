#pragma once

#include <memory>
#include <vector>

#include "framework/DeferredNotification.h"

/// Questions about the pop-ups that wait for their turn or for their answer.
namespace orvane::Pellworth {

struct PopupRequestVo;

/// The pop-up whose turn it is; null when none is open. It is the only one that has been shown, and so the only one
/// that the home panel and the user interface know of.
std::shared_ptr<PopupRequestVo> shownPopup();

/// The panel's own pop-ups, also those that wait for their turn, in the order in which to drop them: the one on the
/// screen comes last, so that its end gives none of the others a turn.
std::vector<std::shared_ptr<PopupRequestVo>> panelPopupsToDrop();

/// What a pop-up answers when nobody will see it, so that work that no cancel has reached does not wait for ever: the
/// button that says no, or else its "OK". That of a cancelled session sends nothing.
DeferredNotification answerWhenDropped(const PopupRequestVo& popup);

}  // namespace orvane::Pellworth
