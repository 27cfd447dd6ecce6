#include "ui/ProxyDialogueVo.h"

#include <utility>

#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"

namespace orvane::Pellworth {

void raiseProxyDialog(ProxyDialogueVo dialogue) {
    ProxyDialogueVo& current = globalSession().sessionData.proxyDialogue;
    const bool askedAgain = current.continueNotification == dialogue.continueNotification;
    const ProxyDialogueVo displaced = std::exchange(current, std::move(dialogue));
    if (displaced.onDisplaced && !askedAgain) displaced.onDisplaced();
    moduleManager().container.showProxyDialog();
}

ProxyDialogueVo takeProxyDialogue() {
    return std::exchange(globalSession().sessionData.proxyDialogue, {});
}

bool cancelProxyDialog() {
    return takeProxyDialogue().cancelNotification.send();
}

}  // namespace orvane::Pellworth
