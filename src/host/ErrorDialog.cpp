#include "host/ErrorDialog.h"

#include "host/VostrelBLManager.h"
#include "ui/errors/ErrorDescription.h"

namespace orvane::Pellworth {

bool showModalErrorDialog(const ErrorDescription& error) {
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
    return !canProcessUIEvents() || moduleManager().container.client.showAlertWithList(std::move(dialog));
}

}  // namespace orvane::Pellworth
