#include "sessions/Session.h"

namespace orvane::Pellworth {

Session::Session(std::shared_ptr<ProductSessionData> product, SessionRequest::Kind kind)
    : productData(std::move(product)), nativeSession{.kind = kind} {}

SessionQueueJob Session::headerBarJob() const {
    return SessionQueueJob::forHeaderBar(*productData);
}

}  // namespace orvane::Pellworth
