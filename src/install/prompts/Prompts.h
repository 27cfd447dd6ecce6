#pragma once

#include <string>

#include "catalog/product/ProductFwd.h"
#include "sessions/SessionStates.h"
#include "ui/popups/PopupParts.h"

/// What the prompts share: above all, handing the run back to whichever machine drives it.
namespace orvane::Pellworth {

/// A step in the chain of prompts, as each of the two machines names it.
struct PromptStep {
    QDSessionState qdState;
    ProductSessionState state;
};

inline constexpr PromptStep kAppUpdateStep{QDSessionState::QD_SHOW_APP_UPDATE_PROMPT_STATE,
                                           ProductSessionState::CHECK_FOR_APP_UPDATE_PROMPT};
inline constexpr PromptStep kPreviousVersionStep{QDSessionState::QD_SHOW_PREV_VERSION_PROMPT_STATE,
                                                 ProductSessionState::CHECK_FOR_PREV_VERSION_PROMPT};
inline constexpr PromptStep kCurrentVersionStep{
    QDSessionState::QD_SHOW_CURRENT_VERSION_UPDATE_CONFIRMATION_DIALOG_STATE,
    ProductSessionState::SHOW_CURRENT_VERSION_UPDATE_CONFIRMATION_DIALOG_STATE};
inline constexpr PromptStep kAutoUpdateInfoStep{QDSessionState::QD_SHOW_AUTO_UPDATE_INFO_DIALOG_STATE,
                                                ProductSessionState::SHOW_AUTO_UPDATE_INFO_DIALOG_STATE};

void continueRun(SingleProductSession& session, PromptStep step);
void cancelRun(SingleProductSession& session);

/// "code_version" of each, joined with commas.
std::string joinProductKeys(const ProductList& products);

}  // namespace orvane::Pellworth
