#include "core/CommandLineProxy.h"
#include "core/vo/MessageDataVo.h"
#include "tests/core/CoreTest.h"
#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RelaunchWorkflowTest : public CoreTest {
protected:
    RelaunchWorkflowTest() { record(kInitBusinessLayer, kStartTarnwickWorkflow); }

    static void launch(const std::string& arguments) {
        sendNotification(kHandleRelaunchWorkflow, MessageDataVo{.xmlData = "<arguments>" + arguments + "</arguments>"});
    }

    std::string inputDocument(const std::string& xml) const {
        const std::string path = folder.path() + "/input.xml";
        FileUtils::writeFile(path, xml);
        return "<inputXmlPath>" + path + "</inputXmlPath>";
    }

    /// Each as "code version source action".
    static std::vector<std::string> requests() {
        std::vector<std::string> lines;
        for (const auto& request : globalSession().sessionData.inputDownloadRequests) {
            lines.push_back(request.qorCode + " " + request.productVersion + " " + request.source + " " +
                            request.action);
        }
        return lines;
    }
};

TEST_F(RelaunchWorkflowTest, OnlyTheFirstLaunchStartsThePanel) {
    launch("<relaunch>true</relaunch><mode>zylUpdater</mode>");
    EXPECT_THAT(sent, IsEmpty());
    EXPECT_EQ(commandLine().launchMode(), LaunchMode::Normal);

    launch("<mode>zylUpdater</mode>");
    launch("<mode>zylUpdater</mode>");
    EXPECT_THAT(sent, ElementsAre("INIT_BUSINESS_LAYER", "START_TARNWICK_WORKFLOW_COMMAND"));
    EXPECT_EQ(commandLine().launchMode(), LaunchMode::ZylUpdater);
    EXPECT_EQ(commandLine().getValue("relaunch"), "false");
}

TEST_F(RelaunchWorkflowTest, QueuesTheRequestsOfTheDocumentAndOfTheArguments) {
    const std::string direct = "<appMode>Install</appMode><qorCode>LOOM</qorCode><productVersion>3.0</productVersion>";
    launch(direct + inputDocument("<productInfo><QORCode>KITE</QORCode><productVersion>1.0</productVersion>"
                                  "<version>2.0</version><source>WENDLE</source></productInfo>"));
    // A malformed command line keeps the arguments, but neither of their requests is taken again.
    launch("<");
    launch("<mode>juvProductInstall</mode>" +
           inputDocument("<product_info><QORCode>REEF</QORCode><productVersion>1.0</productVersion><version/>"
                         "<source>WENDLE</source></product_info>"));

    EXPECT_THAT(requests(), ElementsAre("KITE 2.0 WENDLE ", "LOOM 3.0 ORVANE_COM Install", "REEF 1.0 Tobrin "));
    EXPECT_THAT(commandLine().launchInputXml, testing::HasSubstr("REEF"));
}

TEST_F(RelaunchWorkflowTest, DropsWhatIsIncompleteMalformedOrTooLate) {
    launch("<appMode>Install</appMode><qorCode>LOOM</qorCode>" + inputDocument("<productInfo>"));
    globalData().shuttingDown = true;
    launch(inputDocument("<productInfo><QORCode>KITE</QORCode></productInfo>"));
    EXPECT_THAT(requests(), IsEmpty());
}

}  // namespace
}  // namespace orvane::Pellworth
