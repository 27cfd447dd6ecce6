#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <json/value.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "catalog/product/ProductSessionData.h"
#include "core/ApplicationStartup.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "core/commands/RegisterCommands.h"
#include "framework/FacadeWrapper.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TemporaryFolder.h"

namespace orvane::Pellworth {

/// The proxies and the core's own commands, on a fresh machine and without a container.
class CoreTest : public testing::Test {
protected:
    using Handler = std::function<void(const Notification&)>;

    CoreTest() {
        root.setMachine("pauseScale", 0);
        registerApplicationStartup(facade);
        sendNotification(kApplicationStartup);
        core::registerCommands(facade);
    }

    ~CoreTest() override { facade.clear(); }

    /// Handles the name in place of its command.
    template <typename Body>
    void on(NotificationName<Body> name, Handler handler) {
        facade.registerCommand<Stub>(name, std::move(handler));
    }

    /// Appends each of these names to `sent` in place of handling it.
    template <typename... Names>
    void record(Names... names) {
        (on(names, [this](const Notification& notification) { sent.emplace_back(notification.getName()); }), ...);
    }

    static std::shared_ptr<ProductSessionData> makeProduct(const std::string& code) {
        auto product = std::make_shared<ProductSessionData>(std::make_unique<ProductDefinition>());
        product->definition->code = code;
        product->key = code + "_1.0";
        return product;
    }

    sandbox::TemporaryFolder folder;
    sandbox::Root root{folder.path()};
    FacadeWrapper& facade = FacadeWrapper::getInstance();
    std::vector<std::string> sent;

private:
    struct Stub : BaseCommand {
        template <typename Body>
        Stub(NotificationName<Body> name, Handler onSend) : BaseCommand(name), handler(std::move(onSend)) {}
        void execute(const Notification& notification) override { handler(notification); }

        Handler handler;
    };
};

}  // namespace orvane::Pellworth
