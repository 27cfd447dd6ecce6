#include "host/ProcessMessageManager.h"

#include <utility>

#include "util/FileUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

enum class Delivery { Send, Post };

HostMessage messageFor(const char* targetType, std::string_view name, std::string_view xmlData, Delivery delivery) {
    return {.targetType = targetType,
            .message = std::string(name),
            .xmlData = std::string(xmlData),
            .isAsync = delivery == Delivery::Post};
}

HostMessage appletMessage(std::string_view targetID, std::string_view targetVersion, std::string_view name,
                          std::string_view xmlData, Delivery delivery) {
    HostMessage message = messageFor(TargetType::kApplet, name, xmlData, delivery);
    message.targetID = targetID;
    message.targetVersion = targetVersion;
    return message;
}

}  // namespace

void ProcessMessageManager::initialize(const std::string& initXml, const HostCallbacks& callbacks) {
    hostCallbacks_ = ContainerCallbacks(callbacks);

    const XMLParser document = XMLParser::fromString(initXml);
    appletID = document.text("//CommandLineArguments/appletID");
    appletVersion = document.text("//CommandLineArguments/appletVersion");
    appletInstanceID = document.text("//CommandLineArguments/appletInstanceID");
    appletDIR = FileUtils::toNativePath(document.text("//CommandLineArguments/appletDIR"));
}

std::string ProcessMessageManager::getResourceFolder() const {
    return FileUtils::appendPath(appletDIR, "resource");
}

std::string ProcessMessageManager::sendMessage(HostMessage message) const {
    if (message.sourceID.empty()) message.sourceID = appletID;
    if (message.sourceVersion.empty()) message.sourceVersion = appletVersion;
    if (message.sourceInstanceID.empty()) message.sourceInstanceID = appletInstanceID;
    return hostCallbacks_.send(message);
}

std::string ProcessMessageManager::sendToCore(std::string_view name, std::string_view xmlData) const {
    return sendMessage(messageFor(TargetType::kCore, name, xmlData, Delivery::Send));
}

void ProcessMessageManager::postToCore(std::string_view name, std::string_view xmlData) const {
    sendMessage(messageFor(TargetType::kCore, name, xmlData, Delivery::Post));
}

std::string ProcessMessageManager::sendToContainer(std::string_view name, std::string_view xmlData) const {
    return sendMessage(messageFor(TargetType::kContainer, name, xmlData, Delivery::Send));
}

void ProcessMessageManager::postToContainer(std::string_view name, std::string_view xmlData) const {
    sendMessage(messageFor(TargetType::kContainer, name, xmlData, Delivery::Post));
}

std::string ProcessMessageManager::sendToApplet(std::string_view targetID, std::string_view targetVersion,
                                                std::string_view name, std::string_view xmlData) const {
    return sendMessage(appletMessage(targetID, targetVersion, name, xmlData, Delivery::Send));
}

void ProcessMessageManager::postToApplet(std::string_view targetID, std::string_view targetVersion,
                                         std::string_view name, std::string_view xmlData) const {
    sendMessage(appletMessage(targetID, targetVersion, name, xmlData, Delivery::Post));
}

std::string ProcessMessageManager::sendToRelatedApplet(HostMessage message) {
    if (relatedAppletID_.empty()) {
        const XMLNodePtr relation = XMLParser::fromString(sendToCore("GetAppletRelation", {})).getRootNode();
        relatedAppletID_ = relation.childText("relative_name");
        relatedAppletVersion_ = relation.childText("relative_version");
    }
    message.targetID = relatedAppletID_;
    message.targetVersion = relatedAppletVersion_;
    return sendMessage(std::move(message));
}

std::string ProcessMessageManager::sendToRelatedApplet(std::string_view name, std::string_view xmlData, bool isAsync) {
    const Delivery delivery = isAsync ? Delivery::Post : Delivery::Send;
    return sendToRelatedApplet(messageFor(TargetType::kApplet, name, xmlData, delivery));
}

HostMessage ProcessMessageManager::moduleMessage(std::string_view targetID, std::string_view name,
                                                 std::string_view xmlData) const {
    HostMessage message = appletMessage(targetID, kAppletVersion, name, xmlData, Delivery::Send);
    message.sourceID = kModuleID;
    message.sourceVersion = kAppletVersion;
    message.sourceInstanceID = appletInstanceID;
    return message;
}

}  // namespace orvane::Pellworth
