#pragma once

#include <string>
#include <string_view>

#include "catalog/product/ProductFwd.h"
#include "core/vo/WebLinkRequestVo.h"

/// The web pages that the panel opens for its user.
namespace orvane::Pellworth {

class UserAction;

/// A request for the page, with the proxy credentials. An empty client or scope stands for the panel's own.
WebLinkRequestVo webLinkRequest(const std::string& url, const std::string& clientId, const std::string& scope);
/// Opens the page with the user signed in, or else in the browser as it is.
void openUrlWithSignIn(const std::string& url, const std::string& clientId = {}, const std::string& scope = {});

/// A link in a product's menu: what's new, the tutorials or the information page.
void handleInfoLinkAction(const UserAction& click);
/// The one link of a row, whose page depends on the product's state. A bare product code stands for its highest
/// version.
void handleInfoLinkClick(const std::string& productKey);
void launchService(const UserAction& click);

/// `product` may be null.
void sendProductLinkClickAnalytics(std::string_view linkMode, const ProductPtr& product);

}  // namespace orvane::Pellworth
