#pragma once

#include <string>

namespace orvane::Pellworth {

struct HostMessage;

/// The base of proxies of an applet that is reached through the host.
class LayerBase {
protected:
    LayerBase(std::string targetID, std::string targetVersion);

    /// Addresses the message to the applet. The reply is empty when the host has none.
    std::string send(HostMessage message) const;

    /// Ask the container to load or unload the applet; true when it names the instance.
    bool loadApplet() const;
    bool unloadApplet() const;

private:
    std::string targetID_;
    std::string targetVersion_;
};

}  // namespace orvane::Pellworth
