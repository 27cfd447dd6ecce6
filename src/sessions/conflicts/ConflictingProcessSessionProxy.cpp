#include "sessions/conflicts/ConflictingProcessSessionProxy.h"

#include <utility>

#include "core/vo/RequestContextVo.h"
#include "framework/FacadeWrapper.h"
#include "installer/VostrelIL.h"

namespace orvane::Pellworth {

void ConflictingProcessSessionProxy::addRequest(const std::string& sessionKey,
                                                const std::shared_ptr<RequestContextVo>& request) {
    if (!sessionKey.empty()) requests_[sessionKey] = request;
}

std::shared_ptr<RequestContextVo> ConflictingProcessSessionProxy::getRequest(const std::string& sessionKey) const {
    const auto entry = requests_.find(sessionKey);
    return entry == requests_.end() ? nullptr : entry->second.lock();
}

void ConflictingProcessSessionProxy::removeRequest(const std::string& sessionKey) {
    requests_.erase(sessionKey);
}

void ConflictingProcessSessionProxy::endCheck(RequestContextVo& request) {
    const std::string sessionKey = std::exchange(request.asyncSessionKey, {});
    if (sessionKey.empty()) return;
    removeRequest(sessionKey);
    VostrelIL::getInstance().closeSessionAsync(sessionKey);
}

void ConflictingProcessSessionProxy::endAllChecks() {
    // Closing gives up the business lock, so the map is emptied first.
    const auto requests = std::exchange(requests_, {});
    for (const auto& [sessionKey, filed] : requests) {
        if (const auto request = filed.lock()) request->asyncSessionKey.clear();
        VostrelIL::getInstance().closeSessionAsync(sessionKey);
    }
}

ConflictingProcessSessionProxy& conflictingProcessSessions() {
    return FacadeWrapper::getInstance().proxy<ConflictingProcessSessionProxy>();
}

}  // namespace orvane::Pellworth
