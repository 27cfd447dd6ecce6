#include "sessions/commands/ProcessInputDownloadRequestsCommand.h"

#include <utility>

#include "catalog/Notifications.h"
#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/vo/MessageDataVo.h"
#include "home/HomePanelStatus.h"
#include "host/VostrelBLManager.h"
#include "install/Notifications.h"
#include "panel/ProductWorkflows.h"
#include "panel/StatusMessages.h"
#include "sessions/Notifications.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/ErrorDocument.h"
#include "ui/events/ProductClicks.h"
#include "ui/events/UserAction.h"
#include "util/FileUtils.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProcessInputDownloadRequestsCommand"};

/// The source of requests that carry the user's choice of platform and language with them.
constexpr std::string_view kContextSource = "WENDLE";
constexpr const char* kUnknownProductErrorCode = "206";

/// What became of one request.
struct Outcome {
    /// The product whose installation or uninstallation has started; empty otherwise.
    std::string startedKey;
    /// The request waits for the catalogue that a refresh of the profile will bring, and so do those behind it.
    bool awaitsRefresh = false;
};

std::vector<InputDownloadRequest>& waitingRequests() {
    return globalSession().sessionData.inputDownloadRequests;
}

bool isFromHomePanel(const InputDownloadRequest& request) {
    return request.source == RequestSource::kHomePanel;
}

ProductPtr requestedProduct(const InputDownloadRequest& request) {
    return catalogProducts().getProductSession(request.qorCode, request.productVersion);
}

void adoptSource(ProductSessionData& product, const InputDownloadRequest& request) {
    if (!request.source.empty()) product.source = request.source;
}

// Products that the catalogue lacks.

void showUnknownProductError() {
    moduleManager().sendPropertyChange("vostrelErrorGlobal", buildErrorCodeDocument(kUnknownProductErrorCode));
}

/// The catalogue of a panel that was running already may be older than the request.
bool deservesSecondTry(const InputDownloadRequest& request) {
    return !request.qorCode.empty() && !request.productVersion.empty() &&
           (commandLine().getValue("relaunch") == "true" || isFromHomePanel(request)) &&
           request.processingState == InputDownloadRequest::ProcessingState::New;
}

Outcome handleUnknownProduct(const InputDownloadRequest& request, std::string_view action) {
    if (commandLine().launchMode() == LaunchMode::JuvProductInstall) showUnknownProductError();

    if (deservesSecondTry(request)) {
        waitingRequests().emplace_back(request).processingState = InputDownloadRequest::ProcessingState::Requeued;
        if (!globalData().explicitProfileRefreshPending) {
            requestExplicitProfileRefresh(RefreshTrigger::UnknownProduct);
            return {.awaitsRefresh = true};
        }
    }
    if (isFromHomePanel(request)) {
        sendStatusToQMHome(nullptr, HomePanelStatus::kAppUnknown, action, request.qorCode, request.productVersion);
    } else if (action == kInstallAction) {
        sendUnknownProductEvent(request.qorCode, request.productVersion);
    }
    return {};
}

// Installing.

void applyUserContext(const InputDownloadRequest& request) {
    const XMLParser context = XMLParser::withRoot("context");
    context.getRootNode()
        .add("qor", request.qorCode)
        .add("platform", request.platform)
        .add("locale", request.locale)
        .add("version", request.productVersion)
        .add("source", request.source);
    sendNotification(kParseUserContext, MessageDataVo{.xmlData = context.getXMLString()});
}

void reportLanguageConflict(const ProductSessionData& product, const InputDownloadRequest& request) {
    AnalyticsEventVo event = productEvent(product, "ZELM_WENDLE_LANG_CONFLICT");
    event.wendleLangConflictType = product.definition->languageSets.size() == 1 ? "Single" : "MUL";
    event.wendleLang = request.locale;
    sendAnalytics(std::move(event));
}

Outcome install(const InputDownloadRequest& request) {
    if (!request.inputXmlPath.empty() && !FileUtils::deleteFile(request.inputXmlPath)) {
        log.trace("Failed to delete input xml file at path. %s", request.inputXmlPath);
    }
    const ProductPtr product = requestedProduct(request);
    if (!product) {
        log.error("Unknown Product QOR Code:%s and version:%s for download request. Refreshing tarnwick.",
                  request.qorCode, request.productVersion);
        return handleUnknownProduct(request, kInstallAction);
    }

    const bool carriesContext = request.source == kContextSource;
    if (carriesContext) applyUserContext(request);
    if (!product->definition->userContexts.empty()) product->source = kContextSource;
    if (carriesContext && isLanguagePayloadMissing(*product)) reportLanguageConflict(*product, request);

    if (isFromHomePanel(request) && !product->isApplicable()) {
        sendStatusToQMHome(product.get(), HomePanelStatus::kAppIncompatible, kInstallAction, product->definition->code,
                           product->definition->version);
        return {};
    }

    adoptSource(*product, request);
    if (!request.actionList.empty()) {
        product->actionListId = request.actionList;
        sendNotification(kPerformPreInstallActions, *product);
    }
    sendNotification(kInitDownloadWorkflow, *product);
    return {.startedKey = product->key};
}

// Uninstalling and updating.

Outcome uninstall(const InputDownloadRequest& request) {
    ProductPtr product = requestedProduct(request);
    if (!product) {
        log.error("Invalid Product QOR Code:%s and version:%s for uninstall request. Ignoring it.", request.qorCode,
                  request.productVersion);
        return {};
    }

    if (const ProductPtr newer = product->getUpdater(); newer && newer->replacesInstalledVersion) {
        newer->replacesInstalledVersion = newer->updatesInstalledVersion = false;
        showRemovalAhead(*product, *newer);
    }
    if (product->replacesInstalledVersion) {
        ProductPtr installed = product->getLatestPrevVersionforAppUpdate();
        if (!installed) {
            log.warn("Ignoring uninstall request as we could not get ProductSessionData from App Update");
            return {};
        }
        product->replacesInstalledVersion = false;
        showRemovalAhead(*installed, *product);
        product = std::move(installed);
    }

    adoptSource(*product, request);
    sendNotification(kInitUninstallWorkflow, *product);
    return {.startedKey = product->key};
}

Outcome update(const InputDownloadRequest& request) {
    const ProductPtr product = requestedProduct(request);
    if (!product) {
        log.error("Invalid Product QOR Code:%s and version:%s for Update request. Ignoring it.", request.qorCode,
                  request.productVersion);
        return handleUnknownProduct(request, kUpdateAction);
    }

    adoptSource(*product, request);
    const std::string key = product->definition->id().key();
    const UserAction click("userActionProperty", {{"event", "click"}, {"componentMode", "update"}, {"context", key}});
    if (isFromHomePanel(request)) click.arguments().add("origin", RequestSource::kHomePanel);
    sendNotification(kHandleSessionRelatedUIEvents, click.toMessage());
    return {};
}

Outcome carryOut(const InputDownloadRequest& request) {
    if (moduleManager().isPanelHidden()) {
        log.warn("Ignoring input request as panel UI seems to be hidden!");
        return {};
    }
    if (!request.inputXmlPath.empty() || request.action == InputDownloadRequest::kInstall) return install(request);
    if (request.action == InputDownloadRequest::kUninstall) return uninstall(request);
    if (request.action == InputDownloadRequest::kUpdate) return update(request);
    return {};
}

void carryOutAll(const std::vector<InputDownloadRequest>& requests) {
    std::string lastStartedKey;
    for (auto request = requests.begin(); request != requests.end(); ++request) {
        Outcome outcome = carryOut(*request);
        if (outcome.awaitsRefresh) {
            waitingRequests().insert(waitingRequests().end(), std::next(request), requests.end());
            return;
        }
        if (!outcome.startedKey.empty()) lastStartedKey = std::move(outcome.startedKey);
    }
    if (lastStartedKey.empty()) return;
    sendNotification(kRefreshProductsArrayList);
    sendProductContextToUI(lastStartedKey);
}

}  // namespace

ProcessInputDownloadRequestsCommand::ProcessInputDownloadRequestsCommand()
    : BaseCommand(kProcessInputDownloadRequest) {}

void ProcessInputDownloadRequestsCommand::execute(const Notification&) {
    if (globalData().isFrozen) return log.info("Panel is in freeze state so input will be processed later");

    const GlobalState state = globalSession().globalState;
    if (state < GlobalState::PROCESS_AUTO_INSTALL_AND_UPDATES) {
        return log.info("Panel current state is not downloading so ignoring input request, currstate =%d", state);
    }
    carryOutAll(std::exchange(waitingRequests(), {}));
}

}  // namespace orvane::Pellworth
