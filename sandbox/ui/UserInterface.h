#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "sandbox/container/Container.h"
#include "sandbox/ui/View.h"

namespace sandbox {

/// Stands in for the user-interface applet: keeps the view up to date, and sends what a user does.
class UserInterface final : public Peer {
public:
    using Arguments = std::map<std::string, std::string>;
    /// The check boxes that the user changes, by their position in the dialog.
    using Ticks = std::map<int, bool>;

    explicit UserInterface(Container& container);

    std::optional<std::string> receive(const Message& message) override;

    /// Announces the applet and reports it ready.
    void open();
    /// Closes it, and with it its dialogs.
    void close();

    /// Sends a "UserAction" of one property.
    void act(const std::string& propertyID, const Arguments& arguments = {});
    /// Clicks a row's "download", "update", "cancel", "retry", "launchApp" or "Uninstall".
    void click(const std::string& contextOrCode, const std::string& componentMode);
    /// Presses the dialog's "primary", "secondary" or "tertiary" button, or follows its "link".
    void answer(const Popup& popup, const std::string& button, const Ticks& ticks = {});

    /// Calls `watcher` after each message for the user interface. It must not use this object.
    void watch(std::function<void(const View&)> watcher);

    View view() const;
    /// The view, once the condition holds for it; nothing when patience runs out.
    std::optional<View> waitUntil(const std::function<bool(const View&)>& condition) const;

private:
    void send(const std::string& name, const std::string& xml);

    Container& container_;
    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    View view_;
    std::function<void(const View&)> watcher_;
};

}  // namespace sandbox
