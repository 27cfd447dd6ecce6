#include "util/localisation/Localizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "util/localisation/LocalizedStringTable.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class LocalisationTest : public testing::Test {
protected:
    std::string answer(const std::string& request) {
        const XMLParser document = XMLParser::fromString(request);
        EXPECT_EQ(document.text("/localize/appletID"), service.appletID);
        requests.push_back(document.stringValueListForXQuery("/localize/localizeData/data"));

        const XMLNodePtr reply = XMLParser::withRoot("localizedData").getRootNode();
        for (const std::string& key : requests.back()) {
            if (dictionary.contains(key))
                reply.addChildToNode("data", dictionary[key]).addAttributeToNode("toLocalize", key);
        }
        return reply.getXMLStringOfNode();
    }

    StringMap dictionary;
    std::vector<std::vector<std::string>> requests;
    LocalizationService service{[this](const std::string& request) { return answer(request); }, "A<&B", "1.0", "/d"};
};

TEST_F(LocalisationTest, AsksOnceForEachKeyWithItsPrefixAndWithoutBlanksOrDefault) {
    dictionary["$$$/ZELM/Tarnwick/Done"] = "Fertig";
    Localizer localizer(service);

    EXPECT_EQ(localizer.getLocalizedString("Done =Done"), "Fertig");
    EXPECT_EQ(localizer.getLocalizedString("Done=Other"), "Fertig");
    EXPECT_THAT(requests, ElementsAre(ElementsAre("$$$/ZELM/Tarnwick/Done")));
}

TEST_F(LocalisationTest, FallsBackToTheDefaultText) {
    const struct {
        const char* input;
        const char* text;
        bool asks;
    } cases[]{
        {"$$$/ZELM/Tarnwick/A=x = y", "x = y", true},
        {"$$$/ZELM/Tarnwick/NoDefault", "$$$/ZELM/Tarnwick/NoDefault", true},
        {"B=see {|}this{|}", "see {|}this{|}", true},
        {"=starts with it", "=starts with it", true},
        {"see {|a=b} here", "see {|a=b} here", false},
        {"  ", "  ", false},
        {"", "", false},
    };
    Localizer localizer(service);
    for (const auto& [input, text, asks] : cases) {
        requests.clear();
        EXPECT_EQ(localizer.getLocalizedString(input), text);
        EXPECT_EQ(!requests.empty(), asks) << input;
    }
}

TEST_F(LocalisationTest, FillsEveryPlaceholderThatHasAnArgument) {
    EXPECT_EQ(Localizer(service).getLocalizedStringWithArgs("K={0} and {0}, {1}, {2}", {"<{0}>", "b"}),
              "<{0}> and <{0}>, b, {2}");
}

TEST_F(LocalisationTest, TheTableAsksAgainOnlyForWhatWasNotAnsweredAndAppliesNoDefaults) {
    dictionary["$$$/ZELM/Tarnwick/Apps=Apps"] = "Programme";
    dictionary["$$$/ZELM/Tarnwick/Done=Done"] = "";
    dictionary["$$$/ZELM/Tarnwick/Processing=Processing..."] = "Verarbeitung";

    const LocalizedStringTable table = LocalizedStringTable::load(service);

    EXPECT_THAT(requests, SizeIs(1 + 229 - 2));
    EXPECT_THAT(requests.front(), testing::Contains("TimelineEvents=Show in Home Feed"));
    EXPECT_EQ(table["Apps"], "Programme");
    EXPECT_EQ(table["Processing"], "Verarbeitung");
    EXPECT_EQ(table["Done"], "");
    EXPECT_EQ(table["Cancel"], "");
}

}  // namespace
}  // namespace orvane::Pellworth
