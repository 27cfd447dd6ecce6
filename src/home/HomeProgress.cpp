#include "home/HomeProgress.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "catalog/product/ProdErrorMode.h"
#include "home/HomePanelStatus.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/SessionWalk.h"
#include "sessions/SingleProductSession.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "updates/SingleUpdateSession.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};

constexpr const char* kInProgress = "inProgress";

struct Phase {
    ProgressState state;
    const char* word;
};

/// The phases that the home panel shows as a word, without a percentage. A row's "progressText" has the same words.
constexpr std::array kPhases{
    Phase{ProgressState::Extracting, "Extracting"},     Phase{ProgressState::Waiting, "Waiting"},
    Phase{ProgressState::Finishing, "Finishing"},       Phase{ProgressState::Cancelling, "Cancelling"},
    Phase{ProgressState::Uninstalling, "Uninstalling"},
};

const char* wordFor(ProgressState state) {
    const auto phase = std::ranges::find(kPhases, state, &Phase::state);
    return phase == kPhases.end() ? kInProgress : phase->word;
}

void describeError(Json::Value& session, const BaseErrorVo& error) {
    Json::Value& details = session["error_details"];
    details["error_code"] = error.errCode;
    details["error_type"] = error.errType;
    details["error_category"] = std::string(errCategoryName(error.errCategory));
}

void describeProgress(Json::Value& session, int percent, ProgressState state, bool cancelable) {
    session["status"] = percent > 0 ? kInProgress : wordFor(state);
    if (percent > 0) session["total_progress_percent"] = percent;
    session["cancelable"] = cancelable ? "true" : "false";
}

/// Nothing while the product's row does not show the operation.
std::optional<Json::Value> getActiveSessionJsonObject(const ProductSessionData& product) {
    log.trace("Inside getActiveSessionJsonObject");
    Json::Value session;
    session["action"] = std::string(product.getCurrentAction());
    session["qorcode"] = product.definition->code;
    session["version"] = product.definition->version;

    const BaseProdViewMode* const mode = product.viewMode.get();
    if (const auto* const failure = dynamic_cast<const ProdErrorMode*>(mode)) {
        describeError(session, failure->error);
    } else if (const auto* const progress = dynamic_cast<const ProdProgressMode*>(mode)) {
        describeProgress(session, progress->percent, progress->progressState, progress->cancelEnabled);
    } else if (product.hasViewMode(ViewModeId::InstallComplete)) {
        describeProgress(session, 100, ProgressState::None, /*cancelable=*/false);
    } else {
        log.error("Unsupported productViewMode %d", mode != nullptr ? mode->getModeId() : ViewModeId{});
        return std::nullopt;
    }
    log.trace("Inside getActiveSessionJsonObject Completed");
    return session;
}

}  // namespace

Json::Value getActiveSessionsListJsonObject() {
    log.trace("Inside getActiveSessionsListJsonObject");
    Json::Value sessions = Json::arrayValue;
    const auto report = [&sessions](const Session& session) {
        if (!hasOpenOperation(*session.productData)) return;
        if (auto object = getActiveSessionJsonObject(*session.productData)) sessions.append(std::move(*object));
    };

    log.trace("Inside getActiveSessionsListJsonObject. Size of activeProductSessions: %d",
              productSessions().sessionsByKey().size());
    forEachSession(productSessions(), report);
    log.trace("Inside getActiveSessionsListJsonObject. Size of activeUpdateSessions: %d",
              updateSessions().sessionsByKey().size());
    forEachSession(updateSessions(), report);
    log.trace("Inside getActiveSessionsListJsonObject Completed");
    return sessions;
}

void addProgressDetails(const XMLNodePtr& status, const XMLNodePtr& row) {
    status.add("cancelable", row.childText("isCanceledEnabled"));
    const std::string text = row.childText("progressText");
    if (std::ranges::any_of(kPhases, [&](const Phase& phase) { return text == phase.word; })) {
        status.add("status", text);
        return;
    }
    const std::string percent = row.childText("progress");
    status.add("status", percent == "100" ? HomePanelStatus::kCompleted : kInProgress)
        .add("totalProgressPercent", percent);
}

}  // namespace orvane::Pellworth
