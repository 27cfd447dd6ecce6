#pragma once

#include <any>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvane::Pellworth {

/// The name of a notification together with the type of its body; `NotificationName<>` has none.
///
///     inline constexpr NotificationName<SessionQueueJob> kAddJob{"addJobInSessionQueueSignal"};
///
/// It is also a value that a request can carry. The default one is empty, and sending it does nothing.
template <typename Body = void>
struct NotificationName {
    std::string_view text;

    constexpr explicit operator bool() const { return !text.empty(); }
    constexpr bool operator==(const NotificationName&) const = default;
};

/// The name of a notification that may be sent with or without its body.
template <typename Body>
struct OptionalBodyName : NotificationName<Body> {
    constexpr explicit OptionalBodyName(std::string_view name) : NotificationName<Body>{name} {}
};

/// What a command receives. The body belongs to the sender and lives until the command returns.
class Notification {
public:
    explicit Notification(std::string_view name) : name_(name) {}

    template <typename Body>
    Notification(std::string_view name, Body& body, std::string_view type) : name_(name), body_(&body), type_(type) {}

    std::string_view getName() const { return name_; }
    std::string_view getType() const { return type_; }

    template <typename Body>
    bool is(const NotificationName<Body>& name) const {
        return name_ == name.text;
    }

    /// Asking for the wrong type is a defect: the command ends there, and the facade logs it.
    template <typename Body>
    Body& body() const {
        const auto* held = std::any_cast<std::remove_const_t<Body>*>(&body_);
        if (held == nullptr) throw std::logic_error("the body is missing or of another type");
        return **held;
    }

    /// The body of an OptionalBodyName, or null.
    template <typename Body>
    Body* optionalBody() const {
        return body_.has_value() ? &body<Body>() : nullptr;
    }

    /// A copy of the body of an OptionalBodyName, or a default one.
    template <typename Body>
    Body bodyOrDefault() const {
        return body_.has_value() ? body<Body>() : Body{};
    }

private:
    std::string_view name_;
    std::any body_;
    std::string_view type_;
};

/// Hands the notification to its command, on this thread. Prefer the typed forms below.
void sendNotification(const Notification& notification);

inline void sendNotification(NotificationName<> name) {
    sendNotification(Notification(name.text));
}

template <typename Body>
void sendNotification(OptionalBodyName<Body> name) {
    sendNotification(Notification(name.text));
}

/// A body that knows its shared owner (a product, a session) is kept alive until the command returns, even when the
/// command takes it out of its registry.
template <typename Body>
void sendNotification(NotificationName<Body> name, std::type_identity_t<Body>& body, std::string_view type = {}) {
    // NOLINTNEXTLINE(bugprone-sizeof-expression): sizeof of an incomplete type fails to compile, which is the point.
    static_assert(sizeof(Body) > 0, "include the body's header");
    if constexpr (requires { body.weak_from_this(); }) {
        const auto keepAlive = body.weak_from_this().lock();
        sendNotification(Notification(name.text, body, type));
    } else {
        sendNotification(Notification(name.text, body, type));
    }
}

/// Sends a temporary.
template <typename Body>
void sendNotification(NotificationName<Body> name, std::type_identity_t<Body>&& body, std::string_view type = {}) {
    sendNotification(name, body, type);
}

/// Sends a copy of a constant, since a command may change its body.
template <typename Body>
void sendNotification(NotificationName<Body> name, const std::type_identity_t<Body>& body, std::string_view type = {}) {
    sendNotification(name, Body(body), type);
}

}  // namespace orvane::Pellworth
