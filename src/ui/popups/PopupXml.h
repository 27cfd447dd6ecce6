#pragma once

#include <vector>

#include "ui/popups/PopupRequestVo.h"
#include "util/xml/XMLNodePtr.h"

/// The documents in which a pop-up goes to the user, and its check boxes come back.
namespace orvane::Pellworth {

class UserAction;

/// Whether the home panel gets a copy of the pop-up, which then names its product.
bool concernsHomePanel(const PopupRequestVo& popup);

/// The root of the "data" document that the user interface shows; null for the error form.
XMLNodePtr buildPopupXml(const PopupRequestVo& popup);
/// The root of the "object" document of the error form, which the container shows.
XMLNodePtr buildErrorFormXml(const PopupRequestVo& popup);

/// The check boxes that the answer reports, in its order. "index" and "checked" may be attributes or elements.
std::vector<PopupOptionAnswer> readOptionsAnswer(const PopupRequestVo& popup, const UserAction& answer);

}  // namespace orvane::Pellworth
