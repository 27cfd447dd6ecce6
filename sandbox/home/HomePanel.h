#pragma once

#include <map>
#include <string>

#include "sandbox/container/Container.h"

namespace sandbox {

/// Stands in for the neighbouring home panel. What it is told is in the transcript: see status().
class HomePanel final : public Peer {
public:
    explicit HomePanel(Container& container);

    std::optional<std::string> receive(const Message& message) override;

    /// The responses with this status word, such as "loaded" or "needConfirmation".
    static Match status(const std::string& word) { return Match("status").with("/response/status/status", word); }

    void connect() const { send("qmHomeConnected", {}); }
    void disconnect() const { send("qmHomeDisconnected", {}); }

    /// "install", "launch", "cancel", "updateAll", ...; an empty version stands for the highest.
    void perform(const std::string& command, const std::string& code = {}, const std::string& version = {}) const;
    void changePreference(const std::string& type, const std::string& value) const;

    /// Answers a "needConfirmation" with the button's id. `ticks` changes check boxes, by their words.
    void confirm(const Message& question, const std::string& button,
                 const std::map<std::string, bool>& ticks = {}) const;

private:
    void send(const std::string& name, const XMLNodePtr& data) const;

    Container& container_;
};

}  // namespace sandbox
