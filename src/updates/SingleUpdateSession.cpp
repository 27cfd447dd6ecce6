#include "updates/SingleUpdateSession.h"

#include <algorithm>
#include <optional>

#include "catalog/product/ProductSessionData.h"
#include "catalog/tracker/UpdatesInfoContainer.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/SessionNotificationVo.h"
#include "installer/WqdArgs.h"
#include "panel/Text.h"
#include "panel/Versions.h"
#include "ui/errors/BaseErrorVo.h"
#include "updates/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"SingleUpdateSession"};

struct RefId {
    std::string name;
    std::string version;
};

std::optional<RefId> splitRefId(const UpdatesInfo& update) {
    const std::vector<std::string> pieces = splitString(update.refId, "/");
    if (pieces.size() != 2) return std::nullopt;
    return RefId{pieces[0], pieces[1]};
}

/// For two valid ids of one name.
bool compareUpdateRefIds(const UpdatesInfo& a, const UpdatesInfo& b) {
    const std::optional<RefId> first = splitRefId(a);
    const std::optional<RefId> second = splitRefId(b);
    return first && second && compareVersions(first->version, second->version) < 0;
}

/// The updates come in the order of their ids as text, so those of one name lie together. Each such run is sorted by
/// version; an invalid id stays where it is.
void sortEachNameByVersion(std::vector<UpdatesInfo>& updates) {
    for (auto first = updates.begin(); first != updates.end();) {
        const std::optional<RefId> id = splitRefId(*first);
        if (!id) {
            log.warn("Looks like an invalid update refID: %s", first++->refId);
            continue;
        }
        const auto last = std::find_if(first, updates.end(), [&](const UpdatesInfo& update) {
            const std::optional<RefId> other = splitRefId(update);
            return !other || other->name != id->name;
        });
        std::stable_sort(first, last, compareUpdateRefIds);
        first = last;
    }
}

}  // namespace

SingleUpdateSession::SingleUpdateSession(ProductPtr product)
    : Session(std::move(product), SessionRequest::Kind::Update) {
    collectUpdates();
}

void SingleUpdateSession::reset() {
    state = UpdateState::ACQUIRE_ELEVATION;
    mode = ContinuationMode::Normal;
    runFlag = UpdateRunFlag::Running;
    progress = {.totalBytes = progress.totalBytes};
    downloadIndex = 0;
    installIndex = 0;
    conflictDetail = "NA";
}

void SingleUpdateSession::collectUpdates() {
    const std::string& productName = productData->definition->displayName;
    log.trace("Updates before sorting for product %s", productName);

    updates.clear();
    for (const auto& [refId, channelId] : productData->updateData.includedUpdates) {
        const UpdatesInfo* update = globalSession().updatesInfo->findUpdate(refId);
        if (update == nullptr) continue;
        updates.push_back(*update);
        log.info("Updates of size = %lld refID = %s included for product %s", update->installSize, refId, productName);
    }
    progress.totalBytes = bytesBefore(updateCount());
    log.trace("Total updates size = %llu", progress.totalBytes);
    if (updateCount() < 2) return;

    sortEachNameByVersion(updates);
    log.trace("Updates after sorting for product %s", productName);
    for (const UpdatesInfo& update : updates) log.trace("%s", update.refId);
}

const UpdatesInfo* SingleUpdateSession::updateAt(std::size_t index) const {
    return index < updateCount() ? &updates[index] : nullptr;
}

std::string SingleUpdateSession::refIdAt(std::size_t index) const {
    if (const UpdatesInfo* update = updateAt(index)) return update->refId;
    return std::string(index == updateCount() ? kAllUpdatesDone : "");
}

std::uint64_t SingleUpdateSession::bytesBefore(std::size_t index) const {
    std::uint64_t bytes = 0;
    for (std::size_t i = 0; i < std::min(index, updateCount()); ++i) bytes += updates[i].installSize;
    return bytes;
}

/// Download and installation each fill half of the bar. More bytes than were announced stop just short of its end.
int SingleUpdateSession::halfPercentOf(std::uint64_t bytes) const {
    if (progress.totalBytes == 0) return 0;
    const std::uint64_t half = bytes * 100 / progress.totalBytes / 2;
    return half > UpdateProgress::kHalfway ? UpdateProgress::kHalfway - 1 : static_cast<int>(half);
}

const UpdateProgress& SingleUpdateSession::computeDownloadProgress(std::uint64_t bytesOfCurrent) {
    progress.bytesDone = bytesBefore(downloadIndex) + bytesOfCurrent;
    progress.percent = halfPercentOf(progress.bytesDone);
    return progress;
}

int SingleUpdateSession::computeInstallProgress(int percentOfCurrent) const {
    const UpdatesInfo* current = getCurrentInstallUpdate();
    const std::uint64_t ofCurrent = current != nullptr ? current->installSize * std::max(percentOfCurrent, 0) / 100 : 0;
    return UpdateProgress::kHalfway + halfPercentOf(bytesBefore(installIndex) + ofCurrent);
}

void SingleUpdateSession::moveTo(UpdateState next) {
    state = next;
    runFlag = UpdateRunFlag::Running;
}

void SingleUpdateSession::continueIn(UpdateState next) {
    moveTo(next);
    sendEvent(kExecuteKTRUpdateWorkflow);
}

void SingleUpdateSession::sendEvent(NotificationName<SessionNotificationVo> name) {
    sendNotification(name, {.session = shared()});
}

DeferredNotification SingleUpdateSession::deferEvent(NotificationName<SessionNotificationVo> name) {
    return DeferredNotification::withValue(name, {.session = shared()}, shared());
}

// The analyzer loses track of the job's std::function when the job is built from a returned temporary.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
SessionQueueJob SingleUpdateSession::queueJob(QueueType queue) {
    return {queue, deferEvent(kExecuteKTRUpdateWorkflow)};
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

WqdArgs SingleUpdateSession::getStartUpdateDownloadNativeArguments() const {
    return WqdArgs::job(nativeSession.sessionKey, "downloadUpdates")
        .addList("updates", "refid", {getCurrentDownloadUpdateRefId()});
}

WqdArgs SingleUpdateSession::getStartUpdateInstallNativeArguments() const {
    return WqdArgs::job(nativeSession.sessionKey, "installUpdates")
        .addList("updates", "refid", {getCurrentInstallUpdateRefId()});
}

WqdArgs SingleUpdateSession::getContinueNativeArguments() const {
    return WqdArgs::job(nativeSession.sessionKey, "userAction").add("userAction", "continue");
}

WqdArgs SingleUpdateSession::getCancelNativeArguments() const {
    return WqdArgs::job(nativeSession.sessionKey, "userAction").add("userAction", "cancel");
}

std::string SingleUpdateSession::buildConflictingProcessesXml() const {
    const ProductDefinition& definition = *productData->definition;
    for (const auto& [build, processes] : requestContext.conflictingProcessResults) {
        if (build.prodQORCode == definition.code && build.prodVersion == definition.version) {
            return writeConflictingProcessesFile(processes, nativeSession.tempPath);
        }
    }
    return {};
}

void SingleUpdateSession::getUpdateErrorText(BaseErrorVo& error) {
    error.errTitle = "ErrorUpdateAfterInstall";
    error.inlineButtonGlosID = "Update=Update";
    error.subTitleGlosID = "ErrorUpdating=There was a problem updating {0}";
}

}  // namespace orvane::Pellworth
