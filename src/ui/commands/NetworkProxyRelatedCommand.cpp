#include "ui/commands/NetworkProxyRelatedCommand.h"

#include "core/vo/MessageDataVo.h"
#include "panel/PreferenceStore.h"
#include "ui/Notifications.h"
#include "ui/ProxyDialogueVo.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"NetworkProxyRelatedCommand"};

enum class Handler { CredentialsUpdated, InputCancelled };

/// Despite its name, the user has entered credentials.
void handleProxyCancel(const MessageDataVo& message) {
    applyProxyPreferences(message.xmlData);
    if (!takeProxyDialogue().continueNotification.send()) {
        log.warn("Continue Proxy notification not sent as this may be from differnt pannel.");
    }
}

/// Despite its name, the user has cancelled.
void handleProxyContinue() {
    if (!cancelProxyDialog()) {
        log.warn("Cancel notification not sent because of insufficient data");
    }
}

}  // namespace

// The dispatcher sends each answer under the name of the other.
NetworkProxyRelatedCommand::NetworkProxyRelatedCommand()
    : BaseCommand({{kProxyPopUpCancelSignal, Handler::CredentialsUpdated},
                   {kProxyCredentialContinueClicked, Handler::InputCancelled}}) {}

void NetworkProxyRelatedCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::CredentialsUpdated: return handleProxyCancel(notification.body<MessageDataVo>());
        case Handler::InputCancelled: return handleProxyContinue();
    }
}

}  // namespace orvane::Pellworth
