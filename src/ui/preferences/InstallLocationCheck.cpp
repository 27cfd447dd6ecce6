#include "ui/preferences/InstallLocationCheck.h"

#include <algorithm>
#include <array>

#include "host/ErrorDialog.h"
#include "host/VostrelBLManager.h"
#include "installer/VostrelIL.h"
#include "ui/errors/ErrorDescription.h"

namespace orvane::Pellworth {
namespace {

struct BrowseCode {
    std::string_view code;
    std::string_view errorName;
};

constexpr std::array kBrowseCodes{
    BrowseCode{"0", ""},
    BrowseCode{"1", "rootPathErr"},
    BrowseCode{"2", "maxPathErr"},
    BrowseCode{"3", "flashPathErr"},
    BrowseCode{"4", "networkPathErr"},
    BrowseCode{"5", "caseSensitivePathErr"},
    BrowseCode{"6", "lockedPath"},
};

}  // namespace

std::optional<InstallLocationVerdict> checkInstallLocation(const std::string& folder) {
    const std::string reply = VostrelIL::getInstance().checkErrorInInstallLoc(folder).value_or("");
    const auto code = XMLParser::fromString(reply).stringValueForXQuery("//result/browseErrorCode");
    if (!code) return std::nullopt;

    const auto* known = std::ranges::find(kBrowseCodes, *code, &BrowseCode::code);
    return InstallLocationVerdict{known == kBrowseCodes.end() ? "GenericErr" : known->errorName};
}

void showInstallLocationError(const InstallLocationVerdict& verdict) {
    VostrelBLManager& manager = moduleManager();
    ErrorDescription dialog;
    dialog.isModal = true;
    dialog.context = dialog.dialogContext = "PrefUpdate";
    dialog.description = manager.getLocalizedString("PreferenceErrors/" + std::string(verdict.errorName));
    dialog.errorData["nonTransparent"] = "true";
    dialog.primaryButtonText = manager.getLocalizedString("$$$/ZELM/Tarnwick/Done=Done");
    showErrorDialog(dialog);
}

}  // namespace orvane::Pellworth
