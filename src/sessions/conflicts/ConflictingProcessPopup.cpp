#include "sessions/conflicts/ConflictingProcessPopup.h"

#include "ui/popups/PopupParts.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

std::string bodyOf(const ConflictingProcessDialog& dialog) {
    const std::string hyphen = localized("$$$/ZELM/Tarnwick/Hyphen");
    std::string body = dialog.omitGenericBodyText ? std::string() : conflictingProcessesText();
    for (const std::string& name : dialog.names) body.append(hyphen).append(" ").append(name).append("<br>");
    return body;
}

}  // namespace

std::shared_ptr<PopupRequestVo> makeConflictingProcessPopup(const ConflictingProcessDialog& dialog) {
    auto popup = makePrompt(PopupType::ConflictingProcess, dialog.title, bodyOf(dialog));
    popup->alertIconType = "warning";
    popup->bodyData = StringUtils::join(dialog.names, ",");
    popup->primaryButton = makeButton("Continue", PopupButtonKind::Continue, dialog.onContinue);
    popup->tertiaryButton = makeButton("Cancel", PopupButtonKind::Cancel, dialog.onCancel);

    const std::string helpPage = localized("$$$/ZELM/Tarnwick/ConflictProcURL");
    if (!helpPage.empty()) popup->hyperlinks = {makeLink("LearnMore=Learn More", helpPage)};
    return popup;
}

std::string conflictingProcessesText() {
    return localized("$$$/ZELM/Tarnwick/InstallErrors/conflictingProcessErr");
}

}  // namespace orvane::Pellworth
