#pragma once

#include <mutex>
#include <string>
#include <utility>

#include "sandbox/container/Peer.h"

namespace sandbox {

/// "Q7Prefs_CoreExt": preferences by group and key, kept in a file, and the local configuration beside it.
class PreferencesExtension final : public Peer {
public:
    explicit PreferencesExtension(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> get(const std::string& group, const std::string& key) const;
    bool set(const std::string& group, const std::string& key, const std::string& value);

    /// The panel's own "ktrPreferences" document.
    XMLParser panelPreferences() const;
    bool setPanelPreferences(const std::string& xml);

    /// Writes the "Q7Config" document, which the module reads at the start of each load.
    bool setLocalConfig(const std::string& xml) const;

    std::optional<std::string> receive(const Message& message) override;

private:
    std::string storePath() const { return folder_ + "/Preferences.xml"; }
    std::string localConfigPath() const { return folder_ + "/LocalConfig.xml"; }

    std::string folder_;
    mutable std::mutex mutex_;
};

}  // namespace sandbox
