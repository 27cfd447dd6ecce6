#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalog/container/ServiceSessionData.h"
#include "catalog/definition/ProductId.h"

namespace orvane::Pellworth {

using ServicePtr = std::shared_ptr<const ServiceSessionData>;

/// The web services of the catalogue, one per code and version.
class ServicesContainer {
public:
    void clear();
    /// Adds the service of one `service` element, unless it is known already.
    void parseServiceNode(const XMLNodePtr& service);

    /// The service with this key ("code_version"), or null.
    ServicePtr getService(const std::string& key) const;
    /// The highest version of each service, in catalogue order.
    std::vector<ServicePtr> getLatestServices() const;

private:
    std::vector<ServicePtr> services_;
    std::map<std::string, ServicePtr> servicesByKey_;
    std::set<ProductId> parsedServices_;
    std::map<std::string, std::string> highestVersionByCode_;
};

}  // namespace orvane::Pellworth
