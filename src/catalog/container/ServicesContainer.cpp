#include "catalog/container/ServicesContainer.h"

#include <algorithm>
#include <iterator>

#include "panel/Versions.h"
#include "util/Log.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ServicesContainer"};

}  // namespace

void ServicesContainer::clear() {
    *this = {};
}

void ServicesContainer::parseServiceNode(const XMLNodePtr& service) {
    const ProductId id{service.attribute("id"), service.attribute("version")};
    if (parsedServices_.contains(id)) return log.debug("Service already parsed. so skipping it");

    // An entry of another type counts too, and so withdraws the lower versions of its code.
    std::string& highest = highestVersionByCode_.try_emplace(id.code, id.version).first->second;
    if (compareVersions(highest, id.version) < 0) highest = id.version;

    if (service.childText("type") != "Service") {
        return log.error("Service: %s, Version : %s is not a Service product. Skipping it", id.code, id.version);
    }

    const auto record = std::make_shared<ServiceSessionData>();
    record->parseServiceXml(service);
    services_.push_back(record);
    servicesByKey_[record->key] = record;
    parsedServices_.insert(id);
}

ServicePtr ServicesContainer::getService(const std::string& key) const {
    const auto entry = servicesByKey_.find(key);
    return entry == servicesByKey_.end() ? nullptr : entry->second;
}

std::vector<ServicePtr> ServicesContainer::getLatestServices() const {
    std::vector<ServicePtr> latest;
    std::ranges::copy_if(services_, std::back_inserter(latest), [this](const ServicePtr& service) {
        return highestVersionByCode_.at(service->code) == service->version;
    });
    return latest;
}

}  // namespace orvane::Pellworth
