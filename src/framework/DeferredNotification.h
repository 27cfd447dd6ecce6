#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "framework/Notification.h"

namespace orvane::Pellworth {

/// A notification to be sent later: a queue's job, a pop-up's button, a check's answer.
///
/// It refers weakly to its *subject*, as a rule its body. Once the subject has gone, sending does nothing.
class DeferredNotification {
public:
    /// An empty one, which sends nothing.
    DeferredNotification() = default;

    /// One without a body, which never expires.
    explicit DeferredNotification(NotificationName<> name)
        : name_(name.text), send_([name] { sendNotification(name); }) {}

    template <typename Body>
    explicit DeferredNotification(OptionalBodyName<Body> name) : DeferredNotification(NotificationName<>{name.text}) {}

    /// For a member of a shared object, pass an aliasing pointer: the whole object is then the subject.
    template <typename Body>
    DeferredNotification(NotificationName<Body> name, const std::shared_ptr<std::type_identity_t<Body>>& body)
        : DeferredNotification(name.text, body,
                               [name, weak = std::weak_ptr(body)] { sendNotification(name, *weak.lock()); }) {}

    /// For a body that knows its shared owner.
    template <typename Body>
    DeferredNotification(NotificationName<Body> name, std::type_identity_t<Body>& body)
        : DeferredNotification(name, std::shared_ptr<Body>(body.shared_from_this(), &body)) {}

    /// One that carries a small record about `subject` as its body. The record must not own the subject.
    template <typename Body, typename T>
    static DeferredNotification withValue(NotificationName<Body> name, std::type_identity_t<Body> value,
                                          const std::shared_ptr<T>& subject) {
        return {name.text, subject, [name, value = std::move(value)] { sendNotification(name, value); }};
    }

    explicit operator bool() const { return !name_.empty(); }
    std::string_view name() const { return name_; }

    /// Whether it had a subject, and that has gone.
    bool expired() const { return hasSubject_ && subject_.expired(); }

    /// Whether `subject`, a shared or weak pointer, owns its subject.
    template <typename Pointer>
    bool isAbout(const Pointer& subject) const {
        return hasSubject_ && !subject_.owner_before(subject) && !subject.owner_before(subject_);
    }

    /// A pointer to a member of the subject that shares the subject; null when there is none.
    template <typename T>
    std::shared_ptr<T> shareSubjectWith(T& member) const {
        const auto subject = subject_.lock();
        return subject ? std::shared_ptr<T>(subject, &member) : nullptr;
    }

    /// The same name and the same subject.
    bool operator==(const DeferredNotification& other) const {
        return name_ == other.name_ && (hasSubject_ ? isAbout(other.subject_) : !other.hasSubject_);
    }

    /// Returns false when there was nothing to send. The command may destroy or reassign this object.
    bool send() const;

private:
    using Subject = std::weak_ptr<const void>;  // only compared and locked, never looked into

    DeferredNotification(std::string_view name, Subject subject, std::function<void()> send)
        : name_(name), subject_(std::move(subject)), hasSubject_(true), send_(std::move(send)) {}

    std::string_view name_;
    Subject subject_;
    bool hasSubject_ = false;
    std::function<void()> send_;
};

}  // namespace orvane::Pellworth
