#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/Proxy.h"

namespace orvane::Pellworth {

struct RequestContextVo;

/// The conflicting-process requests that await an answer, by the key of the native session that checks them.
/// A request belongs to its sender, and is not found any more once that has gone.
class ConflictingProcessSessionProxy : public Proxy {
public:
    static constexpr std::string_view kProxyName = "ConflictingProcessSessionProxy";

    /// An empty key files nothing.
    void addRequest(const std::string& sessionKey, const std::shared_ptr<RequestContextVo>& request);
    std::shared_ptr<RequestContextVo> getRequest(const std::string& sessionKey) const;
    void removeRequest(const std::string& sessionKey);
    /// Ends the request's check, if one runs: takes the request out and closes the check's native session.
    void endCheck(RequestContextVo& request);
    /// Ends every check that runs, also those whose senders have gone, and closes their native sessions.
    void endAllChecks();

private:
    std::map<std::string, std::weak_ptr<RequestContextVo>> requests_;
};

ConflictingProcessSessionProxy& conflictingProcessSessions();

}  // namespace orvane::Pellworth
