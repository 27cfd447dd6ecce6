#pragma once

namespace orvane::Pellworth {

struct PopupRequestVo;

/// Does what a click on the pop-up's link asks for: as a rule, reports the click and opens a page.
void followPopupLink(const PopupRequestVo& popup);

}  // namespace orvane::Pellworth
