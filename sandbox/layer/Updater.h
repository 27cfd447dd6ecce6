#pragma once

#include <set>
#include <string>

#include "sandbox/container/Message.h"

namespace sandbox {

class ContentFolder;
class InstalledPayloads;
class LayerApplet;

/// The layer's updater: its preferences, and its checks for updates of the products and of the application manager.
class Updater {
public:
    /// Where the content folder holds the update tracker. Without one there are no updates.
    static constexpr const char* kTrackerUrl = "https://updates.orvane.example/tracker.xml";

    /// The version of the application manager on this machine. Any other "version" in the document that the module
    /// names asks for a self-update.
    static constexpr const char* kManagerVersion = "1.0";

    /// Where the content folder holds the files of an update.
    static std::string packageUrl(const std::string& refId);
    /// Every published update, installed or not.
    static XMLParser tracker(const ContentFolder& content);

    Updater(LayerApplet& layer, const ContentFolder& content, const InstalledPayloads& payloads);

private:
    std::string preferences() const;

    std::set<std::string> enabledChannels_;
};

}  // namespace sandbox
