#pragma once

#include <memory>

#include "core/vo/RequestContextVo.h"
#include "core/vo/SessionQueueJob.h"
#include "installer/SessionRequest.h"

namespace orvane::Pellworth {

class ProductSessionData;

/// What product sessions and update sessions have in common. Always held by shared_ptr; its registry is the owner.
class Session : public std::enable_shared_from_this<Session> {
public:
    virtual ~Session() = default;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// The product version that the session works on; never null.
    const std::shared_ptr<ProductSessionData> productData;
    /// The key and the working folder of the interface layer's session; empty until that is created.
    SessionRequest nativeSession;
    /// The session's own conflicting-process request, with the results of its checks.
    RequestContextVo requestContext;
    /// The product's row shows an error of this session; whatever resumes the run clears it.
    bool errorShown = false;

    /// The job by which the product waits for the header bar.
    SessionQueueJob headerBarJob() const;
    /// Lets the product wait for the header bar, unless it does already.
    void joinHeaderBarQueue() const;
    void leaveHeaderBarQueue() const;
    /// The request as a pointer that shares the session, to be filed or deferred.
    std::shared_ptr<RequestContextVo> sharedRequestContext() { return {shared_from_this(), &requestContext}; }

protected:
    Session(std::shared_ptr<ProductSessionData> product, SessionRequest::Kind kind);
};

}  // namespace orvane::Pellworth
