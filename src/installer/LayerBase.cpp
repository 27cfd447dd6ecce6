#include "installer/LayerBase.h"

#include "host/ContainerRequests.h"
#include "host/VostrelBLManager.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

bool namesInstance(const std::string& reply) {
    return XMLParser::fromString(reply).nodeExistsXQuery("/instanceID");
}

}  // namespace

LayerBase::LayerBase(std::string targetID, std::string targetVersion)
    : targetID_(std::move(targetID)), targetVersion_(std::move(targetVersion)) {}

std::string LayerBase::send(HostMessage message) const {
    message.targetType = TargetType::kApplet;
    message.targetID = targetID_;
    message.targetVersion = targetVersion_;
    return VostrelBLManager::getInstance().sendMessage(std::move(message));
}

bool LayerBase::loadApplet() const {
    return namesInstance(requestLoadApplet(targetID_, targetVersion_));
}

bool LayerBase::unloadApplet() const {
    return namesInstance(requestUnloadApplet(targetID_, targetVersion_));
}

}  // namespace orvane::Pellworth
