#include "host/HostMessage.h"

#include <gtest/gtest.h>

#include "tarnwick/applet.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

HostMessageRecord recordOfVersion(int32_t version) {
    return {version, u"Applet", u"to", u"1.0", u"7", u"from",    u"2.0", u"8", u"name",
            u"<a/>", 2,         0,     1,      0,    u"request", 1,      1,    1};
}

TEST(HostMessageTest, ReadsOnlyTheFieldsOfTheRecordsVersion) {
    for (const int32_t version : {-1, 0, 1, 2, 3, 4}) {
        SCOPED_TRACE(version);
        const HostMessage message = HostMessage::fromHostRecord(recordOfVersion(version));
        EXPECT_EQ(message.targetID + message.targetInstanceID + message.sourceID + message.sourceInstanceID,
                  "to7from8");
        EXPECT_TRUE(message.isAsync && !message.enableLog && message.mainThread);
        EXPECT_EQ(message.requestID, version >= 2 ? "request" : "");
        EXPECT_EQ(message.isMsgExternal, version >= 2);
        EXPECT_EQ(message.isInterProcessMsg, version >= 3);
        EXPECT_EQ(message.isInterCoreMsg, version >= 3);
    }
}

TEST(HostMessageTest, ANullRequestIdIsEmpty) {
    HostMessageRecord record = recordOfVersion(3);
    record.requestID = nullptr;
    EXPECT_EQ(HostMessage::fromHostRecord(record).requestID, "");
}

TEST(HostMessageTest, ItsXmlFormNestsADocumentAndEscapesOtherText) {
    EXPECT_EQ(XMLParser::fromString(HostMessage{.xmlData = "<a><b>1</b></a>"}.toXml()).text("/command/xmlData/a/b"),
              "1");
    EXPECT_EQ(XMLParser::fromString(HostMessage{.xmlData = "<a> & b"}.toXml()).text("/command/xmlData"), "<a> & b");
}

}  // namespace
}  // namespace orvane::Pellworth
