#include "ui/commands/AvailableUpdatesCommands.h"

#include <functional>
#include <utility>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "core/vo/MessageDataVo.h"
#include "host/VostrelBLManager.h"
#include "ui/Notifications.h"
#include "ui/desktop/DesktopNotification.h"
#include "ui/desktop/NotificationPayloads.h"
#include "ui/events/UserAction.h"

namespace orvane::Pellworth {
namespace {

using DesktopNotificationSender::postNotification;

NotifiedProduct describe(const ProductSessionData& product) {
    return {product.definition->displayName, product.key, product.definition->iconPath};
}

/// Empty when there is nothing to tell.
std::string buildUpdatesPayload(const ProductSessionData& product) {
    const bool isAppUpdate = product.replacesInstalledVersion;
    const UpdateNotificationPayload payload{
        .product = describe(product),
        .updateContext = product.key,
        .infoList = product.isQDInstallerProduct() ? std::vector{product.qdUpdateText}
                                                   : product.updateData.getIncludedUpdatesInfo(),
        .rebootRequired = product.updateData.rebootRequired,
        .isAppUpdate = isAppUpdate,
        .prodInfoURL = isAppUpdate ? product.definition->getProductWhatsNewPage() : "",
    };
    return isAppUpdate || !payload.infoList.empty() ? writeUpdatePayloadXml(payload) : "";
}

std::string buildNewAppsPayload(const ProductSessionData& product) {
    return writeNewVersionPayloadXml({.product = describe(product),
                                      .updateContext = product.key,
                                      .mode = product.hasViewMode(ViewModeId::Install) ? "install" : "try",
                                      .version = product.definition->version,
                                      .prodInfoURL = product.definition->getProductWhatsNewPage()});
}

/// What differs between the announcements of updates and those of new applications.
struct Kind {
    const char* subType;
    const char* doneSubType;
    const char* doneProperty;
    std::set<std::string> GlobalDataProxy::*announced;
    std::string (*buildPayload)(const ProductSessionData&);
    std::string (*buildBarePayload)(const std::string& key);
};

constexpr Kind kUpdates{
    .subType = "UPDATES_AVAILABLE_NOTIFICATIONS",
    .doneSubType = "UPDATES_AVAILABLE_DONE_NOTIFICATION",
    .doneProperty = "UpdatesRequestDone",
    .announced = &GlobalDataProxy::announcedUpdates,
    .buildPayload = buildUpdatesPayload,
    .buildBarePayload = [](const std::string& key) { return writeUpdatePayloadXml({.updateContext = key}); },
};

constexpr Kind kNewApps{
    .subType = "NEWAPP_AVAILABLE_NOTIFICATIONS",
    .doneSubType = "NEWAPP_AVAILABLE_DONE_NOTIFICATION",
    .doneProperty = "NewAppsRequestDone",
    .announced = &GlobalDataProxy::announcedNewApps,
    .buildPayload = buildNewAppsPayload,
    .buildBarePayload = [](const std::string& key) { return writeNewVersionPayloadXml({.updateContext = key}); },
};

DesktopNotification notificationAbout(const ProductSessionData& product, const Kind& kind, const char* state) {
    return {.subType = kind.subType, .state = state, .payload = kind.buildPayload(product)};
}

void expireAvailableNotification(const std::string& key, const Kind& kind) {
    postNotification({.subType = kind.subType, .state = "EXPIRED", .payload = kind.buildBarePayload(key)});
}

void completeAvailableNotification(const Notification& notification, const Kind& kind) {
    const auto& product = notification.body<ProductSessionData>();
    DesktopNotificationSender::postNotificationState(notificationAbout(product, kind, "COMPLETE"));
}

void sendAvailableCountToUi(int count, const Kind& kind) {
    const XMLNodePtr request = XMLNodePtr::createNodeWithNameAndValue("updatesAvailableRequest");
    std::string payload = request.addAttributeToNode("count", count).getXMLStringOfNode();
    moduleManager().sendPropertyChange(kind.doneProperty, request);
    postNotification({.subType = kind.doneSubType, .state = "NEW", .payload = std::move(payload)});
}

/// Makes `available` the announced products: announces those that are new among them, and expires all others.
void announce(const ProductList& available, const Kind& kind) {
    std::set<std::string> current;
    for (const ProductPtr& product : available) current.insert(product->key);
    const std::set<std::string> earlier = std::exchange(globalData().*kind.announced, current);

    int count = 0;
    for (const ProductPtr& product : available) {
        if (earlier.contains(product->key)) continue;
        postNotification(notificationAbout(*product, kind, "NEW"));
        ++count;
    }
    for (const std::string& key : earlier) {
        if (!current.contains(key)) expireAvailableNotification(key, kind);
    }
    sendAvailableCountToUi(count, kind);
}

bool isUpdateToAnnounce(const ProductPtr& product) {
    if (product->isQDInstallerProduct() &&
        (catalogProducts().isPatchOfOtherQDVersion(*product) || product->dependencyKind == DependencyKind::Hidden ||
         product->isHiddenProduct())) {
        return false;
    }
    if (product->currentSession.productSession()) return false;
    // One that is being dealt with keeps its announcement, but gets no new one.
    return !(product->isBusy || product->updateCompleted) || globalData().announcedUpdates.contains(product->key);
}

bool isNewAppToAnnounce(const ProductPtr& product) {
    return !product->isBusy && product->dependencyKind != DependencyKind::Hidden &&
           product->installState != InstallState::UpdateAvailable;
}

void notifyAvailableUpdates() {
    // Busy ones too: an update that is being installed keeps its announcement until its end is known.
    ProductList products = catalogProducts().getProductsWithUpdates(/*includeHiddenDependencies=*/false,
                                                                    InstallerType::None, BusyProducts::Admit);
    std::erase_if(products, std::not_fn(isUpdateToAnnounce));
    announce(products, kUpdates);
}

void notifyNewVersions() {
    ProductList products = catalogProducts().getPreviousVersionUpdates();
    std::erase_if(products, std::not_fn(isNewAppToAnnounce));
    announce(products, kNewApps);
}

}  // namespace

SendAvailableUpdatesNotificationCommand::SendAvailableUpdatesNotificationCommand()
    : BaseCommand({{kSendAvailableUpdates, Handler::NotifyUpdates},
                   {kSendNewVersionUpdates, Handler::NotifyNewVersions},
                   {kSendUpdateComplete, Handler::CompleteUpdate},
                   {kSendAppUpdateComplete, Handler::CompleteNewApp}}) {}

void SendAvailableUpdatesNotificationCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::NotifyUpdates: return notifyAvailableUpdates();
        case Handler::NotifyNewVersions: return notifyNewVersions();
        case Handler::CompleteUpdate: return completeAvailableNotification(notification, kUpdates);
        case Handler::CompleteNewApp: return completeAvailableNotification(notification, kNewApps);
    }
}

handleUpdateIgnoreEvent::handleUpdateIgnoreEvent()
    : BaseCommand({{kUpdateIgnore, Handler::Update}, {kNewappUpdateIgnore, Handler::NewApp}}) {}

void handleUpdateIgnoreEvent::execute(const Notification& notification) {
    const std::string key = UserAction(notification.body<MessageDataVo>().xmlData).context();
    if (key.empty()) return;
    expireAvailableNotification(key, getNotificationId<Handler>(notification) == Handler::Update ? kUpdates : kNewApps);
}

}  // namespace orvane::Pellworth
