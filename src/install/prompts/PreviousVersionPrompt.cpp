#include "install/prompts/PreviousVersionPrompt.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "install/Notifications.h"
#include "install/prompts/Prompts.h"
#include "sessions/SingleProductSession.h"
#include "ui/Notifications.h"

namespace orvane::Pellworth {
namespace {

bool replacesNewerCopy(const ProductSessionData& product) {
    if (!product.isQDInstallerProduct()) return product.patchApplied;
    const ProductPtr newer = catalogProducts().queryInstalledQDVersion(product);
    return newer && !newer->isBusy;
}

}  // namespace

void checkForPreviousVersion(SingleProductSession& session) {
    const ProductSessionData& product = *session.productData;
    if (session.isQDSession()) session.markOlderSameBaseVersions();

    const bool askedBefore = product.hasViewMode(ViewModeId::Error) || product.installAnalyticsFlag;
    if (askedBefore || !replacesNewerCopy(product)) return continueRun(session, kCurrentVersionStep);

    const auto popup =
        makePrompt(product, PopupType::PrevVersionConfirmation, localized("Product/PrevVersionConfirm", product),
                   localized("Product/PrevVersionConfirmDesc", product));
    popup->primaryButton = makeButton("Product/YesInstallThisVersion", PopupButtonKind::YesInstallThisVersion,
                                      {kPrevVersionConfirmYes, session});
    popup->tertiaryButton = makeButton("Product/NoKeepCurrentVersion", PopupButtonKind::NoKeepCurrentVersion,
                                       {kPrevVersionConfirmNo, session});
    sendNotification(kShowPopupDialog, *popup);
}

void handlePreviousVersionAnswer(SingleProductSession& session, bool install) {
    if (install) return continueRun(session, kCurrentVersionStep);
    if (session.isQDSession()) return cancelRun(session);
    globalData().pendingProductSession = session.shared();
    sendNotification(kQuitButtonYes);
}

}  // namespace orvane::Pellworth
