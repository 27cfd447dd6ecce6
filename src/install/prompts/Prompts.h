#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "catalog/product/ProductFwd.h"
#include "sessions/SessionStates.h"
#include "ui/popups/PopupRequestVo.h"

/// What the prompts share: making a pop-up, and handing the run back to whichever machine drives it.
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

/// A modal pop-up of plain text, without buttons yet.
std::shared_ptr<PopupRequestVo> makePrompt(PopupType type, std::string title, std::string body = {});
/// The same about a product; whoever asked for the product's operation is to answer.
std::shared_ptr<PopupRequestVo> makePrompt(const ProductSessionData& product, PopupType type, std::string title,
                                           std::string body = {});
PopupButton makeButton(std::string_view labelKey, PopupButtonKind kind, DeferredNotification notification);
Hyperlink makeLink(std::string_view labelKey, std::string target);
/// The link of the dialogs about moving to a new version.
Hyperlink newVersionsLink();

std::string localized(std::string_view key);
/// With the product's name in place of the first "{0}".
std::string localized(std::string_view key, const ProductSessionData& product);

/// "code_version" of each, joined with commas.
std::string joinProductKeys(const ProductList& products);

}  // namespace orvane::Pellworth
