#include "host/ErrorDialog.h"

#include <optional>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProdErrorMode.h"
#include "catalog/product/ProductSessionData.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "panel/StatusMessages.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "ui/errors/ErrorDescription.h"
#include "ui/errors/ErrorDocument.h"
#include "util/FileUtils.h"
#include "util/ProcessUtils.h"

namespace orvane::Pellworth {
namespace {

enum class DialogButton { Primary, Tertiary, Secondary, Link };

/// The control of the user interface whose click a button stands for.
enum class ComponentID { None = 0, ProductRetry = 4004, ProductCancel = 4005, GlobalRetry = 4006 };

void sendErrorLinkAnalytics(const ProductSessionData& product, const char* action) {
    sendAnalytics(productEvent(product, "ZELM_APPS_ERROR_LEARNMORE", action));
}

/// The error that the product's row shows, if any.
std::optional<BaseErrorVo> lastError(const ProductSessionData* product) {
    if (product == nullptr || !product->hasViewMode(ViewModeId::Error)) return std::nullopt;
    return static_cast<const ProdErrorMode&>(*product->viewMode).error;
}

ErrorDescription describe(const XMLNodePtr& object) {
    ErrorDescription description(&moduleManager().localizer);
    description.initFromNode(object);
    return description;
}

AlertWithList modalDialog(const ErrorDescription& error) {
    AlertWithList dialog{.onActionMessage = "ErrorDialogCallbackHandler",
                         .context = error.dialogContext,
                         .okText = error.primaryButtonText,
                         .cancelText = error.secondaryButtonText,
                         .tertiaryButtonText = error.tertiaryButtonText,
                         .linkText = error.errorLink.text};
    if (error.descriptionLines.empty()) {
        const auto option = error.errorData.find("nonTransparent");
        const bool opaque = option != error.errorData.end() && option->second == "true";
        dialog.type = opaque ? AlertWithList::Type::Modal : AlertWithList::Type::ModalNoTitle;
        dialog.title = error.title;
        dialog.heading = error.description;
        dialog.subHeading = error.subTitle;
    } else {
        dialog.heading = error.title;
        dialog.subHeading = error.description;
        for (const std::string& line : error.descriptionLines) dialog.messages.push_back({.heading = line});
    }
    return dialog;
}

std::string headingKey(const ErrorDescription& error, const ProductSessionData& product) {
    if (!error.subTitle.empty()) return error.subTitle;
    const bool updating = product.replacesInstalledVersion || !product.updateData.getIncludedUpdatesInfo().empty();
    return updating ? "$$$/ZELM/Tarnwick/ErrorUpdating=There was a problem updating {0}"
                    : "$$$/ZELM/Tarnwick/ErrorInstalling=There was a problem installing {0}";
}

AlertWithList productDialog(const ErrorDescription& error, const ProductSessionData& product) {
    VostrelBLManager& manager = moduleManager();
    AlertWithList dialog{.type = AlertWithList::Type::Float,
                         .heading = manager.localizer.getLocalizedStringWithArgs(headingKey(error, product),
                                                                                 {product.definition->displayName}),
                         .subHeading = manager.stringTable["ErrorMoreInfo"],
                         .context = error.context,
                         .okText = manager.getLocalizedString("Done=Done"),
                         .messages = {{.heading = error.title,
                                       .subHeading = error.description,
                                       .linkText = error.errorLink.text,
                                       .context = error.context,
                                       .onActionMessage = "ErrorDescriptionLinkClick"}}};
    if (error.showCustomerSupportLink) {
        dialog.onActionMessage = "ErrorHeaderLinkClick";
        dialog.linkText = manager.getLocalizedString("ErrorMoreInfoLink");
    }
    return dialog;
}

bool show(AlertWithList dialog) {
    return !canProcessUIEvents() || moduleManager().container.client.showAlertWithList(std::move(dialog));
}

std::string fileAddress(const std::string& path) {
    const std::string native = FileUtils::toNativePath(path);
    return (native.starts_with('/') ? "file://" : "file:///") + native;
}

ComponentID componentOf(const std::string& context, DialogButton button) {
    const bool cancels = button == DialogButton::Secondary;
    if (context.empty()) return cancels ? ComponentID::None : ComponentID::GlobalRetry;
    return cancels ? ComponentID::ProductCancel : ComponentID::ProductRetry;
}

/// The container turns it into a "UserAction" of the user interface.
void relayAsClick(const std::string& context, DialogButton button) {
    struct Words {
        const char* buttonClicked;
        const char* componentMode;
    };
    constexpr Words kWords[]{{"primary", "retry"}, {"tertiary", "retry"}, {"secondary", "cancel"}, {"link", "link"}};
    const Words& words = kWords[static_cast<int>(button)];

    const XMLParser click = XMLParser::withRoot("applet");
    click.getRootNode()
        .addChildToNode("CommandLineArguments")
        .add("appletID", kUIAppletID)
        .add("appletVersion", kAppletVersion)
        .add("buttonClicked", words.buttonClicked)
        .add("componentID", static_cast<int>(componentOf(context, button)))
        .add("componentMode", words.componentMode)
        .add("context", context)
        .add("event", "click")
        .add("isRecoverable", true);
    moduleManager().getHostCallbacks().send({.targetType = TargetType::kApplet,
                                             .targetID = "LUP_UIX",
                                             .targetVersion = kAppletVersion,
                                             .message = "PropertyChange",
                                             .xmlData = click.getXMLString()});
}

/// An empty context stands for an error of the whole panel.
std::string handleErrorDialogAction(const std::string& context, DialogButton button) {
    if (context == "PrefUpdate") return {};
    relayAsClick(context, button);
    if (!context.empty() || button == DialogButton::Link) return {};
    // The alert of a failed load can outlive it, and then speaks for no load.
    if (globalSession().continueWorkflow) return {};

    if (button == DialogButton::Secondary) {
        moduleManager().sendToUI("ShowGlobalError", {});
    } else if (!globalSession().isListShown()) {
        // While the list holds, the retry that the click asks for shows it again, and may come first.
        sendProductsInfoToUI(/*panelLoading=*/true);
    }
    return {};
}

}  // namespace

bool showErrorDialog(const ErrorDescription& error) {
    if (error.isModal) return show(modalDialog(error));

    const ProductPtr product = catalogProducts().getHiddenProduct(error.context);
    if (!product) return false;
    AlertWithList dialog = productDialog(error, *product);
    sendErrorLinkAnalytics(*product, "LEARN_MORE");
    return show(std::move(dialog));
}

void showProductErrorDialog(const ProductSessionData& product) {
    if (const auto error = lastError(&product)) showErrorDialog(describe(buildErrorDocument(product.key, *error)));
}

void showErrorForm(const XMLNodePtr& object) {
    ErrorDescription error = describe(object);
    // The answer must name the pop-up that waits for it.
    error.dialogContext = error.context;
    showErrorDialog(error);
}

void showPebrelErrorAlert(const std::string& context) {
    moduleManager().container.client.showAlert({.visibilityState = AlertData::VisibilityState::NoNetwork,
                                                .onActionMessage = "OnPebrelErrorClose",
                                                .context = context});
}

std::string onVostrelPopup(const std::string& xmlData) {
    const XMLNodePtr object = XMLParser::fromString(xmlData).getNodeForXQuery("/propertyChange/data/*");
    if (object) showErrorForm(object);
    return {};
}

std::string onErrorDialogPrimary(const std::string& context) {
    return handleErrorDialogAction(context, DialogButton::Primary);
}

std::string onErrorDialogTertiary(const std::string& context) {
    return handleErrorDialogAction(context, DialogButton::Tertiary);
}

std::string onErrorDialogCancel(const std::string& context) {
    return handleErrorDialogAction(context, DialogButton::Secondary);
}

std::string onErrorDialogLink(const std::string& context) {
    return handleErrorDialogAction(context, DialogButton::Link);
}

std::string onPebrelErrorClose(const std::string& context) {
    return handleErrorDialogAction(context, DialogButton::Primary);
}

std::string onPebrelErrorCloseCancel(const std::string& context) {
    if (catalogProducts().isAnyProductFlagged()) return {};
    return handleErrorDialogAction(context, DialogButton::Secondary);
}

std::string onErrorDescriptionLinkClick(const std::string& context) {
    const ProductPtr product = catalogProducts().getHiddenProduct(context);
    const auto error = lastError(product.get());
    if (!error) return {};

    const Hyperlink link = describe(buildErrorDocument(context, *error)).errorLink;
    if (!link.target.empty()) {
        ProcessUtils::openURLInBrowser(link.type == LinkType::File ? fileAddress(link.target) : link.target);
    }
    sendErrorLinkAnalytics(*product, "MORE_INFO");
    return {};
}

std::string onErrorHeaderLinkClick(const std::string& context) {
    const ProductPtr product = catalogProducts().getHiddenProduct(context);
    const auto error = lastError(product.get());
    if (!error) return {};

    std::string address = error->customerSupportLink;
    if (address.empty()) address = moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/Common/QDErrorLink");
    moduleManager().container.client.launchVKSJumpURL(address);
    sendErrorLinkAnalytics(*product, "CUST_LINK");
    return {};
}

}  // namespace orvane::Pellworth
