#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/popups/PopupRequestVo.h"

/// What the senders of pop-ups build them from. A key names a localised text, with or without the prefix; it is asked
/// for with it.
namespace orvane::Pellworth {

class ProductSessionData;

/// A modal pop-up of plain text, without buttons yet.
std::shared_ptr<PopupRequestVo> makePrompt(PopupType type, std::string title, std::string body = {});
/// The same about a product.
std::shared_ptr<PopupRequestVo> makePrompt(const ProductSessionData& product, PopupType type, std::string title,
                                           std::string body = {});
/// Makes the pop-up one about this product; whoever asked for the product's operation is to answer.
void nameProduct(PopupRequestVo& popup, const ProductSessionData& product);
PopupButton makeButton(std::string_view labelKey, PopupButtonKind kind, DeferredNotification notification);
Hyperlink makeLink(std::string_view labelKey, std::string target);
/// The link of the dialogs about moving to a new version.
Hyperlink newVersionsLink();

std::string localized(std::string_view key);
/// With the product's name in place of the first "{0}".
std::string localized(std::string_view key, const ProductSessionData& product);

}  // namespace orvane::Pellworth
