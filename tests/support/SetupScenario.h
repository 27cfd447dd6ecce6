#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "sandbox/qdtvb/InstalledProducts.h"
#include "sandbox/samples/Samples.h"
#include "tests/support/ProductSessionScenario.h"

namespace sandbox {

/// The steps that the scenarios of the set-up process share.
class SetupScenario : public ProductSessionScenario {
protected:
    static Match step(const std::string& operation, int percent) { return SetupSupervisor::step(operation, percent); }

    static bool isOnMachine(const SetupProduct& product) {
        const bool recorded = std::ranges::count(InstalledProducts::versionsOf({product.code}), product.version) > 0;
        return recorded &&
               std::filesystem::exists(sampleInstallFolder(product.folderName()) + "/" + product.programName());
    }

    /// Appends a version of KITE to the catalogue that will be served, and publishes its package.
    XMLNodePtr addToCatalogue(const SetupProduct& product) {
        const XMLNodePtr products = catalogue.getNodeForXQuery("/channels/channel/products");
        const XMLNodePtr added = products.addCopyOf(kite);
        added.addAttributeToNode("id", product.code).addAttributeToNode("version", product.version);
        added.getNodeForXQuery(".//languageSet")
            .addAttributeToNode("baseVersion", product.baseVersion)
            .addAttributeToNode("productVersion", product.version + ".1");
        publishSetupProduct(world().layer.content, product);
        return added;
    }

    static void addCustomEntry(const XMLNodePtr& product, const std::string& key, const std::string& value) {
        product.child("custom-data").addChildToNode("custom-entry").addAttributeToNode("key", key).add("value", value);
    }

    void load() {
        world().layer.content.publish(kCatalogueUrl, catalogue.getXMLString());
        world().load();
    }

    /// Both return once everything has come to rest.
    void click(const std::string& contextOrCode, const std::string& componentMode) {
        ui().click(contextOrCode, componentMode);
        container().settle();
    }

    void answer(const std::string& button) {
        ui().answer(awaitPopup(), button);
        container().settle();
    }

    std::string modeOf(const std::string& contextOrCode) {
        const View view = ui().view();
        const Row* const row = view.find(contextOrCode);
        return row != nullptr ? row->mode : "absent";
    }

    /// The names of the requests that the processes have received, with the action of a control request in its place.
    std::vector<std::string> requests() {
        std::vector<std::string> names;
        for (const Entry& entry : setup().transcript().all()) {
            if (entry.direction != Direction::FromModule || entry.name == "step") continue;
            names.push_back(entry.name == "qdtvbControlProgress" ? entry.text("//progressAction") : entry.name);
        }
        return names;
    }

    Entry lastRequest(const std::string& name) {
        std::optional<Entry> request = setup().transcript().last(name);
        if (!request) throw std::runtime_error("The set-up process was never sent " + name + ".");
        return *request;
    }

    /// The deployment events that were broadcast for the product, apart from its progress.
    std::vector<std::string> eventsOf(const std::string& code) {
        std::vector<std::string> types;
        for (const Entry& entry : transcript().all("any.zelm.app.ProductDeploymentEvent")) {
            const std::string type = entry.text("/message/eventType");
            const bool counts = entry.targetType == "CmdCtr" && !type.ends_with("-Progress");
            if (counts && entry.text("/message/productCode") == code) types.push_back(type);
        }
        return types;
    }

    /// Expects that every session has ended, and has left neither a process nor a socket.
    void expectAllEnded() {
        container().settle();
        EXPECT_EQ(transcript().countLogged("to QD_CLOSING_PRODUCT_SESSION_STATE"),
                  transcript().countLogged("from QD_DEFAULT_STATE"));
        EXPECT_TRUE(canQuit());
        EXPECT_TRUE(world().host.services.quitEnabled);
        EXPECT_TRUE(world().host.services.signOutEnabled);
        EXPECT_EQ(setup().runningCount(), 0);
        const std::string pipes = world().root.folder() + "/Pipes";
        EXPECT_TRUE(!std::filesystem::exists(pipes) || std::filesystem::is_empty(pipes));
    }

    const XMLParser catalogue = XMLParser::fromString(readSample("catalogue.xml"));
    const XMLNodePtr kite = catalogue.getNodeForXQuery("//product[@id='KITE']");
};

}  // namespace sandbox
