#include "updates/commands/session/UpdateConflictDialog.h"

#include <utility>
#include <vector>

#include "catalog/product/ProductSessionData.h"
#include "sessions/conflicts/ConflictingProcessPopup.h"
#include "ui/Notifications.h"
#include "ui/errors/ConflictingProcessList.h"
#include "ui/popups/PopupParts.h"
#include "updates/Notifications.h"
#include "updates/SingleUpdateSession.h"
#include "updates/commands/session/UpdateSessionSteps.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

/// Those that block the installation come first.
std::vector<std::string> processNames(const std::string& processList) {
    auto [names, warningNames] = parseConflictingProcessList(processList);
    names.insert(names.end(), warningNames.begin(), warningNames.end());
    return names;
}

std::shared_ptr<PopupRequestVo> buildDialog(SingleUpdateSession& session, const std::vector<std::string>& names) {
    const ProductSessionData& product = *session.productData;
    const auto popup = makeConflictingProcessPopup({.title = updateConflictTitle(product),
                                                    .names = names,
                                                    .onContinue = {kHandleUpdateConflictingProcessRetry, session},
                                                    .onCancel = {kHandleUpdateConflictingProcessCancel, session}});
    // Unlike the dialog of the check, this one has its cancel in second place.
    std::swap(popup->secondaryButton, popup->tertiaryButton);
    nameProduct(*popup, product);
    return popup;
}

}  // namespace

std::string updateConflictTitle(const ProductSessionData& product) {
    return localized("$$$/ZELM/Tarnwick/ConflictUpdating", product);
}

void getConflictingProcessListStr(SingleUpdateSession& session, const std::string& processList) {
    const std::vector<std::string> names = processNames(processList);
    session.conflictingProcessList = StringUtils::join(names, ",");
    sendNotification(kShowPopupDialog, *buildDialog(session, names));

    session.conflictDetail = processList;
    for (const std::string& name : names) session.conflictDetail += "-" + name + "\n";
    sendUpdateAnalytics(
        session,
        {.eventCode = "ZELM_APPS_UPDATE_ERROR", .errorType = "InstallationError", .errorInfo = session.conflictDetail});
}

}  // namespace orvane::Pellworth
