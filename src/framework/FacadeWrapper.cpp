#include "framework/FacadeWrapper.h"

#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"FacadeWrapper"};

}  // namespace

void sendNotification(const Notification& notification) {
    FacadeWrapper::getInstance().sendNotification(notification);
}

FacadeWrapper& FacadeWrapper::getInstance() {
    static FacadeWrapper instance;
    return instance;
}

void FacadeWrapper::sendNotification(const Notification& notification) {
    const std::string_view name = notification.getName();
    if (name.empty()) return;

    log.trace("sendNotification: %s", name);
    const auto bound = commandsByName_.find(name);
    if (bound == commandsByName_.end()) return;
    try {
        bound->second->execute(notification);
    } catch (const std::exception& error) {
        defectLog.error("Exception in %s = %s", name, error.what());
    }
}

void FacadeWrapper::clear() {
    commandsByName_.clear();
    commands_.clear();
    proxies_.clear();
}

void FacadeWrapper::addCommand(std::unique_ptr<BaseCommand> command) {
    for (const BaseCommand::Route& route : command->routes()) commandsByName_[route.name] = command.get();
    commands_.push_back(std::move(command));
}

Proxy* FacadeWrapper::findProxy(std::string_view name) const {
    const auto found = proxies_.find(name);
    return found == proxies_.end() ? nullptr : found->second.get();
}

Proxy& FacadeWrapper::requireProxy(std::string_view name) const {
    Proxy* const found = findProxy(name);
    if (found == nullptr) throw std::logic_error("Cannot find any proxy with name: [" + std::string(name) + "].");
    return *found;
}

}  // namespace orvane::Pellworth
