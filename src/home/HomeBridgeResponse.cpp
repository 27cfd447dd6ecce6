#include "home/HomeBridgeResponse.h"

#include <algorithm>
#include <array>

#include "home/HomeConfirmation.h"
#include "home/HomeErrorDetails.h"
#include "home/HomeListing.h"
#include "home/HomePanelStatus.h"
#include "home/HomeProgress.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"JUVClientInterface"};

using namespace HomePanelStatus;

constexpr std::array kProductStatuses{kCancelled, kAppIncompatible, kCompleted, kAppUnknown, kAdminPrivilegeFailed};

/// The home panel expects the status word in a "status" of its own inside `status`, and the product beside it.
struct HomeBridgeResponse {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("response");
    const XMLNodePtr status = root.addChildToNode("status");

    /// `source` has the children "version" and "command"; documents differ in how they spell the code's name.
    void addProduct(const XMLNodePtr& source, std::string_view codeName) const {
        if (const std::string command = source.childText("command"); !command.empty()) status.add("command", command);
        root.add("qorCode", source.childText(codeName)).add("version", source.childText("version"));
    }
};

void addProductRow(const HomeBridgeResponse& response, const XMLNodePtr& row) {
    response.addProduct(row, "qorcode");
    const std::string mode = row.childText("mode");
    if (mode == "installationComplete") {
        response.status.add("status", kCompleted).add("totalProgressPercent", 100);
    } else if (mode == "progress") {
        addProgressDetails(response.status, row);
    } else if (mode == "error") {
        addProductErrorDetails(response.status.add("status", "Failed"), row);
    }
}

bool namesItsProduct(const XMLNodePtr& popup) {
    if (!popup.child("qorCode")) {
        log.error("Inside sendResponseToQMHome. Cannot initialize qorCode");
        return false;
    }
    if (!popup.child("version")) {
        log.error("Inside sendResponseToQMHome. Cannot initialize version");
        return false;
    }
    return true;
}

void addPopup(const HomeBridgeResponse& response, const XMLNodePtr& popup) {
    response.addProduct(popup, "qorCode");
    response.status.add("status", "needConfirmation");
    convertAppsPopupToQMHomePop(response.status, popup, popup.childText("qorCode"), popup.childText("version"));
}

void addProductStatus(const HomeBridgeResponse& response, std::string_view word, const XMLNodePtr& change) {
    response.status.add("status", word);
    response.addProduct(change, "qorcode");
    if (word != kAppIncompatible) return;
    for (const char* reason : {"incompatibility_details", "failingList"}) {
        response.status.add(reason, change.childText(reason));
    }
}

void addPreferenceFailure(const HomeBridgeResponse& response, const XMLNodePtr& details) {
    if (!details.child("type") || !details.child("error")) return;
    response.status.add("status", "updatePreferenceFailed").add("command", "updatePreference");
    response.root.add("shouldSendForcefully", true);
    response.status.addChildToNode("preferenceDetails")
        .add("type", details.childText("type"))
        .add("error", details.childText("error"));
}

}  // namespace

XMLNodePtr buildHomeBridgeResponse(const XMLNodePtr& copy) {
    const XMLNodePtr change = copy.child("propertyChange");
    const XMLNodePtr list = change.child("data").child("productsInfo");
    const std::string propertyID = change.childText("propertyID");

    const HomeBridgeResponse response;
    if (list.child("actionDetails").child("RefreshAll")) {
        addListing(response.status, list);
    } else if (propertyID == "vostrelListChanged") {
        addProductRow(response, list.child("objects").child("object"));
    } else if (propertyID == "vostrelErrorGlobal") {
        addGlobalErrorDetails(response.status.add("status", kLoadingFailed), change.child("data").child("object"));
    } else if (propertyID == "userActionAppsPopup") {
        if (!namesItsProduct(copy.child("data"))) return {};
        addPopup(response, copy.child("data"));
    } else if (std::ranges::count(kProductStatuses, propertyID) > 0) {
        addProductStatus(response, propertyID, change);
    } else if (propertyID == kLoading || propertyID == kLoadingFailed) {
        response.status.add("status", propertyID).add("command", kListingCommand);
    } else if (propertyID == "updatePreferenceFailed") {
        addPreferenceFailure(response, change.child("preferenceDetails"));
    } else {
        response.status.add("status", propertyID);
        log.info("Unhandled Propery ID %s in UpdateUI msg from Tarnwick!", propertyID);
    }
    return response.root;
}

}  // namespace orvane::Pellworth
