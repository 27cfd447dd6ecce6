#include "host/HostMessage.h"

#include "tarnwick/applet.h"
#include "util/Unicode.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

HostMessage HostMessage::fromHostRecord(const HostMessageRecord& record) {
    HostMessage message{
        .targetType = wideToUtf8(record.targetType),
        .targetID = wideToUtf8(record.targetID),
        .targetVersion = wideToUtf8(record.targetVersion),
        .targetInstanceID = wideToUtf8(record.targetInstanceID),
        .sourceID = wideToUtf8(record.sourceID),
        .sourceVersion = wideToUtf8(record.sourceVersion),
        .sourceInstanceID = wideToUtf8(record.sourceInstanceID),
        .message = wideToUtf8(record.message),
        .xmlData = wideToUtf8(record.xmlData),
        .isAsync = record.isAsync != 0,
        .enableLog = record.enableLog != 0,
        .mainThread = record.mainThread != 0,
    };
    if (record.version >= 2) {
        if (record.requestID != nullptr) message.requestID = wideToUtf8(record.requestID);
        message.isMsgExternal = record.isMsgExternal != 0;
    }
    if (record.version >= 3) {
        message.isInterProcessMsg = record.isInterProcessMsg != 0;
        message.isInterCoreMsg = record.isInterCoreMsg != 0;
    }
    return message;
}

std::string HostMessage::toXml() const {
    const XMLNodePtr command = XMLParser::withRoot("command").getRootNode();
    command.add("requestID", requestID)
        .add("targetType", targetType)
        .add("targetID", targetID)
        .add("targetVersion", targetVersion)
        .add("targetInstanceID", targetInstanceID)
        .add("sourceID", sourceID)
        .add("sourceVersion", sourceVersion)
        .add("sourceInstanceID", sourceInstanceID)
        .add("message", message)
        .add("isAsync", isAsync)
        .add("enableLog", enableLog)
        .add("mainThread", mainThread)
        .add("isMsgExternal", isMsgExternal)
        .add("isInterProcessMsg", isInterProcessMsg)
        .add("isInterCoreMsg", isInterCoreMsg);

    if (const XMLParser payload = XMLParser::fromString(xmlData)) {
        command.addChildToNode("xmlData").addCopyOf(payload.getRootNode());
    } else {
        command.add("xmlData", xmlData);
    }
    return command.getXMLStringOfNode();
}

}  // namespace orvane::Pellworth
