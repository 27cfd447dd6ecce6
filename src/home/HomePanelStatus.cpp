#include "home/HomePanelStatus.h"

#include "catalog/product/ProductSessionData.h"
#include "home/Notifications.h"
#include "host/VostrelBLManager.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"sendStatusToQMHome"};

}  // namespace

void sendStatusToQMHome(const ProductSessionData* product, std::string_view status, std::string_view command,
                        std::string_view qorCode, std::string_view version) {
    log.trace("Sending response to QMHome...");

    const XMLParser document = XMLParser::withRoot("xmldata");
    const XMLNodePtr change = document.getRootNode().addChildToNode("propertyChange");
    change.add("propertyID", status).add("qorcode", qorCode).add("version", version).add("command", command);
    if (product != nullptr && status == HomePanelStatus::kAppIncompatible) {
        const ProductDefinition& definition = *product->definition;
        const auto& failing = definition.failingRequirementTypes;
        change.add("incompatibility_details", definition.hardwareFailureText)
            .add("failingList", StringUtils::join({failing.begin(), failing.end()}, ","));
    }
    sendNotification(kQMHomeResponse, document.getXMLString());
}

void reportOutcomeToQMHome(const ProductSessionData& product, std::string_view status) {
    const bool listens =
        moduleManager().homePanelConnected && !(status == HomePanelStatus::kCompleted && product.isHiddenProduct());
    if (product.source != RequestSource::kHomePanel && !listens) return;
    sendStatusToQMHome(&product, status, product.getCurrentAction(), product.definition->code,
                       product.definition->version);
}

}  // namespace orvane::Pellworth
