#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalog/container/ProductsContainer.h"
#include "catalog/product/ProductSessionData.h"
#include "core/CommandLineProxy.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/commands/sessions/SessionJobQueueCmds.h"
#include "framework/FacadeWrapper.h"
#include "host/VostrelBLManager.h"
#include "platform/Machine.h"
#include "sessions/AllSessionsDataProxy.h"
#include "sessions/ProductsSessionProxy.h"
#include "sessions/conflicts/ConflictingProcessSessionProxy.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "util/Unicode.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

/// The fixture of unit tests that need the proxies: an empty machine, the job queues, and a container that only takes
/// notes and gives canned replies. No worker runs, and no other command is registered.
class PanelFixture : public testing::Test {
protected:
    PanelFixture() {
        root = testing::TempDir() + "tarnwick-XXXXXX";
        setenv("TARNWICK_ROOT", mkdtemp(root.data()), 1);
        platform::reloadMachine();

        facade().registerProxy<GlobalDataProxy>();
        facade().registerProxy<GlobalSessionProxy>();
        facade().registerProxy<CommandLineProxy>();
        facade().registerProxy<AllSessionsDataProxy>();
        facade().registerProxy<ProductsSessionProxy>();
        facade().registerProxy<AllUpdateSessionsProxy>();
        facade().registerProxy<ConflictingProcessSessionProxy>();
        facade().registerCommand<SessionJobQueueCmds>();
        (moduleManager().*&Connection::initialize)("<applet/>", HostCallbacks{.send = receive});
    }

    ~PanelFixture() override {
        facade().clear();
        replies.clear();
        sent_.clear();
        std::filesystem::remove_all(root);
    }

    static FacadeWrapper& facade() { return FacadeWrapper::getInstance(); }

    /// Enters a product with one language set into the catalogue. Its base version is the major number and ".0".
    static ProductPtr addProduct(const std::string& code, const std::string& version,
                                 InstallerType type = InstallerType::PLOV) {
        auto definition = std::make_unique<ProductDefinition>();
        definition->code = definition->displayName = code;
        definition->version = version;
        definition->baseVersion = version.substr(0, version.find('.')) + ".0";
        definition->platform = "win64";
        definition->installerType = type;
        auto& languageSet =
            *definition->localizedProducts.emplace_back(std::make_unique<LocalizedProduct>(*definition));
        languageSet.installerType = type;

        auto product = std::make_shared<ProductSessionData>(std::move(definition));
        product->key = product->definition->id().key();
        product->localizedProduct = &languageSet;
        globalSession().products->addProductSession("ktr", product);
        return product;
    }

    /// Runs `handler` as the command of the name.
    template <typename Body>
    static void on(NotificationName<Body> name, std::function<void(const Notification&)> handler) {
        facade().registerCommand<Listener>(name, std::move(handler));
    }

    /// The payloads of the messages of that name which went to the container.
    static const std::vector<std::string>& sent(const std::string& name) { return sent_[name]; }

    std::string root;
    /// The container's reply, by message name; others get none.
    static inline std::map<std::string, std::string> replies;

private:
    struct Connection : ProcessMessageManager {
        using ProcessMessageManager::initialize;
    };

    struct Listener : BaseCommand {
        template <typename Body>
        Listener(NotificationName<Body> name, std::function<void(const Notification&)> run)
            : BaseCommand(name), handler(std::move(run)) {}

        void execute(const Notification& notification) override { handler(notification); }

        std::function<void(const Notification&)> handler;
    };

    static const HostChar* receive(const HostMessageRecord* record, HostFreeFn* release) {
        static std::u16string reply;
        const std::string name = wideToUtf8(record->message);
        sent_[name].push_back(wideToUtf8(record->xmlData));
        reply = utf8ToWide(replies[name]);
        *release = nullptr;
        return reply.c_str();
    }

    static inline std::map<std::string, std::vector<std::string>> sent_;
};

}  // namespace orvane::Pellworth
