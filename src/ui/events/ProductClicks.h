#pragma once

#include <memory>

/// What a click on a product's row starts.
namespace orvane::Pellworth {

class ProductSessionData;
class SingleProductSession;
class SingleUpdateSession;
class UserAction;

/// Acts on the component that the click names, for the product of its context.
void handleRowClick(const UserAction& click);
void handleUninstallClickAction(const UserAction& click);
/// Cancels whichever session works on the product.
void handleCancelClickAction(ProductSessionData& product);

/// Shows the rows as they will be once the removal of `installed` has begun. `standIn` is the newer version whose row
/// stood for it.
void showRemovalAhead(ProductSessionData& installed, ProductSessionData& standIn);

/// The product's running session; null, with a warning in the log, when it has none.
std::shared_ptr<SingleProductSession> getSingleProductSession(const ProductSessionData& product);
std::shared_ptr<SingleUpdateSession> getSingleUpdateSession(const ProductSessionData& product);

}  // namespace orvane::Pellworth
