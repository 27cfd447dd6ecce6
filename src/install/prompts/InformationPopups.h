#pragma once

#include "framework/DeferredNotification.h"

/// The pop-ups that only tell the user something.
namespace orvane::Pellworth {

class ProductSessionData;
class SingleProductSession;

/// The last prompt before an update, which explains automatic updates. Its button sends `onOk`.
void showAutoUpdateInfoDialog(DeferredNotification onOk);
/// Whether an update of this product, started from the panel, is the occasion to show it.
bool isAutoUpdateInfoDue(const ProductSessionData& product);
/// Stores that the user has seen it.
void saveAutoUpdateInfoSeen();

/// An installed product could not be launched.
void showProductUnavailablePopup(ProductSessionData& product);

/// Says why a product, or its update, does not fit this machine. The product is busy until the user answers.
void showAppNotApplicablePopup(ProductSessionData& product);
/// Despite its name, the answer to the pop-up above.
void productUnavailablePopupOK(SingleProductSession& carrier);
void handleAppNotApplicableLearnMore(ProductSessionData& product);

/// Reports the products that this system cannot run.
void sendIncompatibleAnalytics();

}  // namespace orvane::Pellworth
