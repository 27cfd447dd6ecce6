#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/DeferredNotification.h"

namespace orvane::Pellworth {

struct PopupRequestVo;

/// What a conflicting-process dialog says, and what its two buttons send.
struct ConflictingProcessDialog {
    std::string title;
    /// The programs that the user is to close.
    std::vector<std::string> names;
    bool omitGenericBodyText = false;
    DeferredNotification onContinue;
    DeferredNotification onCancel;
};

/// The pop-up, for the caller to complete with its product and to show.
std::shared_ptr<PopupRequestVo> makeConflictingProcessPopup(const ConflictingProcessDialog& dialog);

/// The localised request to close the programs that follow it.
std::string conflictingProcessesText();

}  // namespace orvane::Pellworth
