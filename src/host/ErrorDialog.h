#pragma once

#include <string>

/// The dialogs and alerts in which the container shows an error, and its reports of what the user did in them.
namespace orvane::Pellworth {

struct ErrorDescription;
class ProductSessionData;
class XMLNodePtr;

/// False when the container refuses the dialog, or when an error that is not modal names no known product.
bool showErrorDialog(const ErrorDescription& error);
/// Shows the details of the error in the product's row; nothing when the row shows none.
void showProductErrorDialog(const ProductSessionData& product);
/// Shows the "object" document of a pop-up in the error form.
void showErrorForm(const XMLNodePtr& object);
/// Raises the no-network alert for a product.
void showPebrelErrorAlert(const std::string& context);

/// The payload is a "propertyChange" document that holds an error form.
std::string onVostrelPopup(const std::string& xmlData);

// The container's callbacks, whose payload is the context of the dialog.
std::string onErrorDialogPrimary(const std::string& context);
std::string onErrorDialogTertiary(const std::string& context);
std::string onErrorDialogCancel(const std::string& context);
std::string onErrorDialogLink(const std::string& context);
std::string onPebrelErrorClose(const std::string& context);
std::string onPebrelErrorCloseCancel(const std::string& context);
std::string onErrorDescriptionLinkClick(const std::string& context);
std::string onErrorHeaderLinkClick(const std::string& context);

}  // namespace orvane::Pellworth
