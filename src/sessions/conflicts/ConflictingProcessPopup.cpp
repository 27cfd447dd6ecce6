#include "sessions/conflicts/ConflictingProcessPopup.h"

#include "host/VostrelBLManager.h"
#include "ui/popups/PopupRequestVo.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

std::string bodyOf(const ConflictingProcessDialog& dialog) {
    const std::string hyphen = moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/Hyphen");
    std::string body = dialog.omitGenericBodyText ? std::string() : conflictingProcessesText();
    for (const std::string& name : dialog.names) body += hyphen + " " + name + "<br>";
    return body;
}

}  // namespace

std::shared_ptr<PopupRequestVo> makeConflictingProcessPopup(const ConflictingProcessDialog& dialog) {
    VostrelBLManager& manager = moduleManager();
    auto popup = std::make_shared<PopupRequestVo>();
    popup->type = PopupType::ConflictingProcess;
    popup->alertIconType = "warning";
    popup->showIcon = false;
    popup->titleType = "text";
    popup->title = dialog.title;
    popup->bodyType = "text";
    popup->body = bodyOf(dialog);
    popup->bodyData = StringUtils::join(dialog.names, ",");
    popup->primaryButton = {manager.getLocalizedString("$$$/ZELM/Tarnwick/Continue"), PopupButtonKind::Continue,
                            dialog.onContinue};
    popup->tertiaryButton = {manager.getLocalizedString("$$$/ZELM/Tarnwick/Cancel"), PopupButtonKind::Cancel,
                             dialog.onCancel};

    const std::string helpPage = manager.getLocalizedString("$$$/ZELM/Tarnwick/ConflictProcURL");
    if (!helpPage.empty()) {
        popup->hyperlinks.push_back({.text = manager.getLocalizedString("$$$/ZELM/Tarnwick/LearnMore=Learn More"),
                                     .textType = "text",
                                     .target = helpPage});
    }
    return popup;
}

std::string conflictingProcessesText() {
    return moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/InstallErrors/conflictingProcessErr");
}

}  // namespace orvane::Pellworth
