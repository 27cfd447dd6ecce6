#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/BaseCommand.h"
#include "framework/Notification.h"
#include "framework/Proxy.h"

namespace orvane::Pellworth {

/// Owns the commands and the proxies, and delivers each notification to its command. The business lock guards it.
class FacadeWrapper {
public:
    static FacadeWrapper& getInstance();

    /// Creates a command and binds every name that it lists. A name that was bound already is bound anew.
    template <typename Command, typename... Args>
    void registerCommand(Args&&... args) {
        addCommand(std::make_unique<Command>(std::forward<Args>(args)...));
    }

    bool hasCommand(std::string_view name) const { return commandsByName_.contains(name); }

    /// Creates a proxy, in place of any other of its name.
    template <typename P, typename... Args>
    P& registerProxy(Args&&... args) {
        auto& slot = proxies_[P::kProxyName] = std::make_unique<P>(std::forward<Args>(args)...);
        return static_cast<P&>(*slot);
    }

    /// The proxy, or null before it is registered.
    template <typename P>
    P* retrieveProxy() const {
        return static_cast<P*>(findProxy(P::kProxyName));
    }

    /// The proxy, for code that runs after start-up. Its absence is a defect.
    template <typename P>
    P& proxy() const {
        return static_cast<P&>(requireProxy(P::kProxyName));
    }

    /// Runs the name's command to its end; a name without a command does nothing. An exception ends only the command.
    void sendNotification(const Notification& notification);

    /// Destroys every command and proxy. No command may be running.
    void clear();

private:
    void addCommand(std::unique_ptr<BaseCommand> command);
    Proxy* findProxy(std::string_view name) const;
    Proxy& requireProxy(std::string_view name) const;

    std::unordered_map<std::string_view, std::unique_ptr<Proxy>> proxies_;
    std::vector<std::unique_ptr<BaseCommand>> commands_;
    std::unordered_map<std::string_view, BaseCommand*> commandsByName_;
};

}  // namespace orvane::Pellworth
