#pragma once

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
