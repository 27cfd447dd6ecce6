#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tests/support/Reports.h"
#include "tests/support/Scenario.h"

namespace sandbox {

/// The steps that the scenarios of downloads and their errors share.
class ProductSessionScenario : public Scenario {
protected:
    static constexpr const char* kLayerFailure = "<output><result>error</result></output>";

    /// The request for the product's archive, which comes after those for its descriptor files.
    static Match assetRequest(const std::string& code) {
        return Match::job("prepareNewDownload").containing("/" + code + "/").containing(".zip</localFileName>");
    }

    bool canQuit() { return XMLParser::fromString(container().send("canQuit")).text("//canQuit") == "1"; }
    bool isInstalled(const std::string& payloadCode) { return world().layer.payloads.find(payloadCode).has_value(); }

    void postFromLayer(const std::string& name, const std::string& sessionKey, const std::string& content) {
        container().post({name, "<output><SessionKey>" + sessionKey + "</SessionKey>" + content + "</output>"});
    }

    /// The layer answers the next such job with an error message instead of doing it.
    void failOnce(const Match& job, const std::string& messageName, const std::string& errorType) {
        const auto fail = [=, this](const Message& message, const Container::Deliver&) {
            postFromLayer(messageName, message.text("//SessionKey"), "<errorType>" + errorType + "</errorType>");
            return std::string();
        };
        container().interceptSends(job, fail, 1);
    }

    /// Check boxes as a user interface may report them: "index" and "checked", in this order.
    using OptionAnswers = std::vector<std::pair<int, std::string>>;

    /// Presses the dialog's primary button with the check boxes reported as given, which may be other texts than the
    /// "1" and "0" of `UserInterface::answer`.
    void confirmWithOptions(const Popup& dialog, const OptionAnswers& options) {
        XMLParser answer = XMLParser::withRoot("propertyChange");
        const XMLNodePtr arguments = answer.getRootNode()
                                         .add("propertyID", "userActionAppsPopup")
                                         .addChildToNode("data")
                                         .addChildToNode("applet")
                                         .addChildToNode("CommandLineArguments");
        arguments.add("event", "click").add("context", dialog.context).add("buttonClicked", "primary");
        const XMLNodePtr list = arguments.addChildToNode("optionsArr").addChildToNode("data");
        for (const auto& [index, checked] : options) {
            list.addChildToNode("option").addAttributeToNode("index", index).addAttributeToNode("checked", checked);
        }
        container().send("UserAction", answer.getXMLString());
    }

    /// The options that the analytics of the first confirmed update dialog name as chosen.
    std::string reportedChoices() {
        return eventParam(await(zvnEvent("ZELM_TARNWICK_AppUpDateToLatest_Dialog")),
                          "ZELM_TARNWICK_APPUPDATETOLATEST_DIALOG_OPTIONS_PVALUE");
    }

    /// Waits until the installation's session is over.
    void awaitInstalled(const std::string& contextOrCode) {
        await(Match("UpdateUI").with("//object/mode", "installationComplete").containing(">" + contextOrCode));
        container().settle();
    }

    /// Expects that the product's session has ended without installing, and that no other is left.
    void expectBackAtInstall(const std::string& code) {
        container().settle();
        EXPECT_TRUE(ui().view().shows(code, "install"));
        EXPECT_TRUE(canQuit());
    }
};

}  // namespace sandbox
