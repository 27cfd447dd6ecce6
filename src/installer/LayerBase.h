#pragma once

#include <string>

namespace orvane::Pellworth {

/// The base of proxies of an applet that is reached through the host.
class LayerBase {
protected:
    LayerBase(std::string targetID, std::string targetVersion);

    /// The applet's reply; empty when the host has none.
    std::string send(const std::string& messageName, const std::string& xmlData, bool enableLog) const;
    void post(const std::string& messageName, const std::string& xmlData, bool enableLog) const;

    /// Ask the container to load or unload the applet; true when it names the instance.
    bool loadApplet() const;
    bool unloadApplet() const;

private:
    std::string targetID_;
    std::string targetVersion_;
};

}  // namespace orvane::Pellworth
