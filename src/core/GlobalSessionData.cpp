#include "core/GlobalSessionData.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Notifications.h"
#include "installer/VostrelIL.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"GlobalSessionData"};

/// In the order in which they are closed.
constexpr std::array kNativeSessions{
    &GlobalSessionData::updateSession,   &GlobalSessionData::contextSession, &GlobalSessionData::downloadSession,
    &GlobalSessionData::workflowSession, &GlobalSessionData::iconsSession,
};

/// One that was never opened, or is closed already, is left alone: the layer knows no empty key.
void closeNativeSession(SessionRequest& session) {
    if (session.sessionKey.empty()) return;
    VostrelIL::getInstance().closeSessionSync(std::exchange(session.sessionKey, {}));
}

}  // namespace

bool GlobalSessionData::isKnownSessionKey(const std::string& key) const {
    return std::ranges::any_of(kNativeSessions, [&](auto session) { return (this->*session).sessionKey == key; });
}

std::string GlobalSessionData::getUpdateSessionId() {
    if (updateSession.sessionKey.empty() && !VostrelIL::getInstance().createSession(updateSession)) {
        log.fatal("Update Session ID is empty and failed in creating new session for Update");
    }
    return updateSession.sessionKey;
}

void GlobalSessionData::closePendingNativeSession() {
    closeNativeSession(updateSession);
}

void GlobalSessionData::reset() {
    catalogueDownload.reset();
    iconsDownload.reset();
    jobQueues.clear();
    pendingPopups.clear();
    proxyDialogue.reset();

    sendNotification(kFinalize);
    for (const auto session : kNativeSessions) closeNativeSession(this->*session);
}

}  // namespace orvane::Pellworth
