#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "framework/Notification.h"

namespace orvane::Pellworth {

/// The base of every command. The constructor lists each name that the command handles once, with its handler:
///
///     SessionJobQueueCmds::SessionJobQueueCmds() : BaseCommand({{kAddJob, Handler::Add}, ...}) {}
///
///     void SessionJobQueueCmds::execute(const Notification& notification) {
///         switch (getNotificationId<Handler>(notification)) {
///             case Handler::Add: return addJob(notification.body<SessionQueueJob>());
///
/// One instance serves every send and is re-entered, so what belongs to one notification stays in locals.
class BaseCommand {
public:
    /// A name and the command's own enum value for it.
    struct Route {
        template <typename Body, typename Handler>
        Route(NotificationName<Body> notification, Handler handler)
            : name(notification.text), id(static_cast<int>(handler)) {}

        std::string_view name;
        int id;
    };

    virtual ~BaseCommand() = default;
    BaseCommand(const BaseCommand&) = delete;
    BaseCommand& operator=(const BaseCommand&) = delete;

    virtual void execute(const Notification& notification) = 0;

    const std::vector<Route>& routes() const { return routes_; }

protected:
    BaseCommand(std::initializer_list<Route> routes) : routes_(routes) {}

    /// For a command whose constructor adds its names one by one.
    BaseCommand() = default;
    void addRoute(Route route) { routes_.push_back(route); }

    /// For a command with one name.
    template <typename Body>
    explicit BaseCommand(NotificationName<Body> name) : routes_{Route(name, 0)} {}

    template <typename Handler>
    Handler getNotificationId(const Notification& notification) const {
        return static_cast<Handler>(idOf(notification.getName()));
    }

private:
    int idOf(std::string_view name) const;

    std::vector<Route> routes_;
};

}  // namespace orvane::Pellworth
