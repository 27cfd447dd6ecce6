#pragma once

#include <map>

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

/// Whether each check box that the answer reports is ticked. "index" and "checked" may be attributes or elements.
std::map<PopupOptionId, bool> readOptionsAnswer(const PopupRequestVo& popup, const UserAction& answer);

}  // namespace orvane::Pellworth
