#include "catalog/CatalogueDocument.h"

#include "catalog/container/ProductsContainer.h"
#include "catalog/container/ServicesContainer.h"
#include "core/GlobalSessionProxy.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

void parseCatalogueDocument(const XMLParser& catalogue) {
    GlobalSessionProxy& session = globalSession();
    for (const XMLNodePtr& element : catalogue.getNodeListForXQuery("/channels/channel")) {
        const auto channel = std::make_shared<const ChannelInfo>(ChannelInfo::fromXml(element));
        session.channels[channel->name] = channel;
        for (const XMLNodePtr& product : element.getNodeListForXQuery("products/product")) {
            session.products->parseProductNode(product, channel);
        }
        for (const XMLNodePtr& service : element.getNodeListForXQuery("services/service")) {
            session.services->parseServiceNode(service);
        }
    }
    session.products->linkUninstallVersions();
    session.products->linkUpdateVersions();
}

}  // namespace orvane::Pellworth
