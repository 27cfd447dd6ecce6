#pragma once

#include <set>
#include <string>

namespace sandbox {

class ContentFolder;
class LayerApplet;

/// The layer's updater: its preferences and its check for updates.
class Updater {
public:
    /// Where the content folder holds the update tracker. Without one there are no updates.
    static constexpr const char* kTrackerUrl = "https://updates.orvane.example/tracker.xml";

    Updater(LayerApplet& layer, const ContentFolder& content);

private:
    std::string preferences() const;

    std::set<std::string> enabledChannels_;
};

}  // namespace sandbox
