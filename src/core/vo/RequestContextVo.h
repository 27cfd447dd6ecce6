#pragma once

#include <memory>
#include <set>
#include <string>

#include "core/vo/RequestSource.h"
#include "framework/DeferredNotification.h"
#include "sessions/conflicts/ConflictingProcess.h"

namespace orvane::Pellworth {

struct AnalyticsEventVo;

/// One conflicting-process check. It must be a member of the subject of its `continueNotification`: the check and its
/// dialog refer to it through that subject, and come to nothing once that has gone.
struct RequestContextVo {
    // Filled by the requester.

    /// The builds to check; with none, the answer is `continueNotification` at once.
    std::set<ConflictingProcessProduct> productList;
    DeferredNotification continueNotification;
    DeferredNotification cancelNotification;
    /// Sent when the user follows the dialog's help link.
    DeferredNotification linkNotification;
    /// The event that reports the dialog, if any.
    std::shared_ptr<AnalyticsEventVo> pendingAnalyticsEvent;
    /// Empty for the default title.
    std::string titleText;
    bool omitGenericBodyText = false;
    std::string requestSource = RequestSource::kPanel;
    std::string productCode;
    std::string productVersion;
    /// Nobody watches the run, so a conflict cancels it and shows no dialog.
    bool unattended = false;

    // Filled by the check.

    bool serverCallSkipped = false;
    /// The service's last document, which the next check may use again.
    std::string cachedServerResponse;
    ConflictingProcessResults conflictingProcessResults;
    std::string replyText;
    /// The native session of the running check; empty when none runs.
    std::string asyncSessionKey;
};

}  // namespace orvane::Pellworth
