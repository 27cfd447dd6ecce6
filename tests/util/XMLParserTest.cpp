#include "util/xml/XMLParser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdarg>
#include <fstream>

#include "util/Log.h"
#include "util/Unicode.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::StartsWith;

TEST(XMLParser, RefusesWhatIsNotOneWellFormedDocumentAndKeepsTheOldOne) {
    XMLParser parser = XMLParser::fromString("<?xml version='1.0' encoding='UTF-16'?>\n<kept/>\n");
    for (const char* text : {"", "MethodNotFoundError", "<a>", "<a></b>", "<a/><b/>", "x<a/>", "<a/>x"}) {
        EXPECT_FALSE(parser.initWithXMLString(text)) << text;
    }
    EXPECT_FALSE(parser.initWithXMLPath("/no/such/file.xml"));
    EXPECT_EQ(parser.getXMLString(), "<kept/>");
}

TEST(XMLParser, TellsAMissingValueFromAnEmptyOne) {
    const auto parser = XMLParser::fromString("<a id='7'> x<b>y </b><e/></a>");
    EXPECT_EQ(parser.stringValueForXQuery("//a"), " xy ");
    EXPECT_EQ(parser.stringValueForXQuery("a/e"), "");
    EXPECT_EQ(parser.stringValueForXQuery("/a/missing"), std::nullopt);
    EXPECT_EQ(parser.text("/a/@id"), "7");
    EXPECT_FALSE(parser.getNodeForXQuery("/a/@id"));
    EXPECT_EQ(parser.getRootNode().child("none").child("deeper").text("b"), "");
    EXPECT_FALSE(XMLParser().nodeExistsXQuery("//a"));
    EXPECT_FALSE(parser.nodeExistsXQuery("/a["));
}

TEST(XMLParser, ReadsChildrenAsListsMapsAndMarkup) {
    const XMLNodePtr root =
        XMLParser::fromString("<r>\n <d><e k='v'/></d> <a/> <a n='1'>1</a> <a>2</a> &lt;</r>").getRootNode();
    EXPECT_THAT(root.stringValueListForXQuery("a"), ElementsAre("", "1", "2"));
    EXPECT_THAT(root.getMapFromNode(), ElementsAre(Pair("#text", " <"), Pair("a", "1")));
    EXPECT_EQ(root.child("d").getNodeFirstChildString(), "<e k=\"v\"/>");
    EXPECT_EQ(root.childWithAttribute("a", "n", "1").getNodeFirstChildString(), "1");
    EXPECT_FALSE(root.childWithAttribute("a", "n", ""));
}

TEST(XMLParser, OutsideTextCannotBreakTheMarkup) {
    const XMLParser parser = XMLParser::withRoot("r");
    parser.getRootNode().add("v", "</v>&\r\n").add("bad", "\x01\xFF\uFFFE").add("a><b", 1).add("n", -5).add("f", true);
    parser.getRootNode().addAttributeToNode("q", "old").addAttributeToNode("q", "\"\n");

    const auto read = XMLParser::fromString(parser.getXMLString());
    EXPECT_THAT(read.stringValueListForXQuery("/r/*"), ElementsAre("</v>&\r\n", "\uFFFD\uFFFD\uFFFD", "-5", "true"));
    EXPECT_THAT(read.getRootNode().getAttrsMapOfNode(), ElementsAre(Pair("q", "\"\n")));
}

TEST(XMLParser, AHandleFollowsItsElementIntoAnotherDocument) {
    const XMLParser parser = XMLParser::withRoot("r");
    XMLNodePtr child = XMLParser::fromString("<c><old/></c>").getRootNode();
    parser.getRootNode().addChildToNode(child);
    child.add("late");
    EXPECT_EQ(parser.getXMLString(), "<r><c><old/><late/></c></r>");

    EXPECT_TRUE(parser.setValueForXQuery("/r/c", "text"));
    EXPECT_EQ(parser.getXMLString(), "<r><c>text</c></r>");
}

TEST(XMLParser, WrappingLeavesOtherHandlesTheirDocument) {
    const XMLParser kept = XMLParser::fromString("<a>1</a>");
    EXPECT_EQ(kept.getRootNode().wrapIn("b").wrapIn("c").addFirst("id", 2).getXMLStringOfNode(),
              "<c><id>2</id><b><a>1</a></b></c>");
    EXPECT_EQ(kept.getXMLString(), "<a>1</a>");
}

TEST(XMLParser, ReadsNoExternalEntity) {
    const std::string path = testing::TempDir() + "entity.txt";
    std::ofstream(path) << "private";
    const auto parser = XMLParser::fromString("<!DOCTYPE a [<!ENTITY e SYSTEM 'file://" + path + "'>]><a>&e;</a>");
    EXPECT_EQ(parser.text("/a"), "&e;");
    std::remove(path.c_str());
}

TEST(XMLParser, RefusesEndlessNesting) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += "<a>";
    for (int i = 0; i < 100'000; ++i) text += "</a>";
    EXPECT_FALSE(XMLParser::fromString(text));
}

std::vector<std::string> logged;

void note(int32_t level, const HostChar* /*moduleTag*/, const HostChar* /*classTag*/, const HostChar* /*unused1*/,
          const HostChar* /*unused2*/, const HostChar* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    logged.push_back(std::to_string(level) + " " + wideToUtf8(va_arg(arguments, const HostChar*)));
    va_end(arguments);
}

/// What reading the parser logs.
std::vector<std::string> logOfReading(const XMLParser& parser) {
    logged.clear();
    Logger::setHostLogger(note);
    parser.nodeExistsXQuery("/a");
    parser.text("/a");
    parser.stringValueForXQuery("/a");
    parser.stringValueListForXQuery("/a");
    parser.getNodeForXQuery("/a");
    parser.getNodeListForXQuery("/a");
    parser.getRootNode().child("b").text("c");
    parser.setValueForXQuery("/a", "v");
    parser.getXMLString();
    Logger::setHostLogger(nullptr);
    return logged;
}

TEST(XMLParser, SaysSoWhenItHasNoDocumentButNotWhenAnElementIsMissing) {
    for (const XMLParser& parser : {XMLParser(), XMLParser::fromString("<a>")}) {
        EXPECT_THAT(logOfReading(parser),
                    ElementsAre("20 stringValueForXQuery ... XMLParser not Initialized ...",
                                "20 stringValueForXQuery ... XMLParser not Initialized ...",
                                "50 xmldoc not initialized", "20 getNodeForXQuery ... XMLParser not Initialized ...",
                                "20 getNodeListForXQuery ... XMLParser not Initialized ...",
                                "20 getRootNode ... XMLParser not Initialized ...",
                                StartsWith("20  setValueForXQuery... XMLParser not Initialized ...:"),
                                "20 getXMLString ... XMLParser not Initialized ..."));
    }
    EXPECT_THAT(
        logOfReading(XMLParser::fromString("<z/>")),
        ElementsAre("10 stringValueListForXQuery does not exists", "20  setValueForXQuery... Node does not exists"));
}

}  // namespace
}  // namespace orvane::Pellworth
