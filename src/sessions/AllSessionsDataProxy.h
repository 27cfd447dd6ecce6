#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "catalog/product/ProductFwd.h"
#include "framework/Proxy.h"

namespace orvane::Pellworth {

enum class UpdateAllKind;
struct UpdateAllRequest;

/// Owns the update-all runs, and answers whether the panel is busy with them or with any session.
class AllSessionsDataProxy : public Proxy {
public:
    static constexpr std::string_view kProxyName = "AllSessionsDataProxy";

    /// Whether a session or an update-all run is at work. A session that an error has stopped is not.
    bool isAnySessionBusy() const;
    /// Whether no session has a busy product, stopped or not. Update-all runs do not count.
    bool areAllSessionsIdle() const;
    /// Also while that session is closing, when the product may no longer count as busy. No other may start until
    /// then: the close would declare the product idle under it.
    bool hasSession(const ProductSessionData& product) const;

    /// A new run, which lives until it is ended.
    std::shared_ptr<UpdateAllRequest> beginUpdateAll(UpdateAllKind kind);
    /// Also ends the run's conflicting-process check. From then on an answer to its dialogs does nothing.
    void endUpdateAll(UpdateAllRequest& request);
    void endUpdateAllRuns();
    bool isRunning(const UpdateAllRequest& request) const;
    bool isUpdatingAll(UpdateAllKind kind) const;

private:
    std::vector<std::shared_ptr<UpdateAllRequest>> updateAllRuns_;
};

AllSessionsDataProxy& allSessions();

}  // namespace orvane::Pellworth
