#include "catalog/product/ViewModes.h"

#include "catalog/product/ProdErrorMode.h"
#include "catalog/product/ProductSessionData.h"
#include "host/VostrelBLManager.h"
#include "panel/Text.h"
#include "ui/errors/ErrorDocument.h"
#include "util/Unicode.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {
namespace {

std::string_view progressText(ProgressState state) {
    switch (state) {
        case ProgressState::Extracting: return "Extracting";
        case ProgressState::Waiting: return "Waiting";
        case ProgressState::Finishing: return "Finishing";
        case ProgressState::Cancelling: return "Cancelling";
        case ProgressState::Uninstalling: return "Uninstalling";
        case ProgressState::None: break;
    }
    return {};
}

/// A row shows the header bar's percentage without its brackets, which in some languages are wider than a byte.
std::string bareProgressText(int percent) {
    std::u16string pattern = utf8ToWide(percentPattern());
    if (pattern.size() >= 2) pattern = pattern.substr(1, pattern.size() - 2);
    std::string text = wideToUtf8(pattern);
    replaceFirst(text, "{0}", std::to_string(percent));
    return text;
}

}  // namespace

std::string percentPattern() {
    return moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/PercentProg=({0}%)");
}

void ProdInstallMode::writeModeAttributes(const XMLNodePtr& row) const {
    row.add("mode", "install");
}

void ProdInstalledMode::writeModeAttributes(const XMLNodePtr& row) const {
    row.add("mode", "uptodate");
}

void ProdUpdateMode::writeModeAttributes(const XMLNodePtr& row) const {
    row.add("mode", "update");
}

void ProdInstallCompleteMode::writeModeAttributes(const XMLNodePtr& row) const {
    row.add("mode", "installationComplete");
}

void ProdNotApplicableMode::writeModeAttributes(const XMLNodePtr& row) const {
    row.add("mode", "notApplicable");
}

void ProdOperationMode::writeOperation(const XMLNodePtr& row, bool uninstalling) const {
    if (uninstalling) row.add("currUIActivity", "Uninstall");
    if (const std::string_view action = productData_.getCurrentAction(); !action.empty())
        row.add("workflowType", action);
}

void ProdErrorMode::writeModeAttributes(const XMLNodePtr& row) const {
    buildErrorDataXml(row, error);
    row.add("mode", "error").add("customerSupportLink", error.customerSupportLink);
    writeOperation(row, error.errTitle == "UninstallErrors/uninstallFailed");
}

void ProdProgressMode::writeModeAttributes(const XMLNodePtr& row) const {
    row.add("mode", "progress");
    if (percent >= 0) row.add("progressPercentText", bareProgressText(percent)).add("progress", percent);
    row.add("isCanceledEnabled", cancelEnabled);
    if (progressState != ProgressState::None) row.add("progressText", progressText(progressState));
    writeOperation(row, activity == Activity::Uninstall);
}

}  // namespace orvane::Pellworth
