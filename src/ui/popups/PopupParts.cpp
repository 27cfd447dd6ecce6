#include "ui/popups/PopupParts.h"

#include "catalog/product/ProductSessionData.h"
#include "host/VostrelBLManager.h"
#include "panel/Text.h"
#include "util/localisation/LocalizationKey.h"

namespace orvane::Pellworth {
namespace {

/// As the dialogs' texts are specified, so that one that the dictionary lacks comes out alike in all of them.
std::string fullKey(std::string_view key) {
    return key.starts_with(kLocalizationKeyPrefix) ? std::string(key) : std::string(kLocalizationKeyPrefix).append(key);
}

}  // namespace

std::shared_ptr<PopupRequestVo> makePrompt(PopupType type, std::string title, std::string body) {
    auto popup = std::make_shared<PopupRequestVo>();
    popup->type = type;
    popup->showIcon = false;
    popup->titleType = popup->bodyType = "text";
    popup->title = std::move(title);
    popup->body = std::move(body);
    return popup;
}

std::shared_ptr<PopupRequestVo> makePrompt(const ProductSessionData& product, PopupType type, std::string title,
                                           std::string body) {
    auto popup = makePrompt(type, std::move(title), std::move(body));
    nameProduct(*popup, product);
    return popup;
}

void nameProduct(PopupRequestVo& popup, const ProductSessionData& product) {
    popup.origin = product.source;
    popup.qorCode = product.definition->code;
    popup.version = product.definition->version;
}

PopupButton makeButton(std::string_view labelKey, PopupButtonKind kind, DeferredNotification notification) {
    return {localized(labelKey), kind, std::move(notification)};
}

Hyperlink makeLink(std::string_view labelKey, std::string target) {
    return {.text = localized(labelKey), .textType = "text", .target = std::move(target)};
}

Hyperlink newVersionsLink() {
    return makeLink("CurrVerUpdateConfirmDialogLearnMore", localized("CurrVerUpdateConfirmDialogLearnMoreURL"));
}

std::string localized(std::string_view key) {
    return moduleManager().getLocalizedString(fullKey(key));
}

std::string localized(std::string_view key, const ProductSessionData& product) {
    std::string text = localized(key);
    replaceFirst(text, "{0}", product.definition->displayName);
    return text;
}

}  // namespace orvane::Pellworth
