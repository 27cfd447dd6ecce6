#pragma once

#include <string>

namespace orvane::Pellworth {

/// Closes the pop-up that the home panel has answered, and hands the answer to the pop-up manager.
void handlePopupResponseFromQMHome(const std::string& answerXml);

}  // namespace orvane::Pellworth
