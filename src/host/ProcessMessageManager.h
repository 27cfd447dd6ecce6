#pragma once

#include <string>
#include <string_view>

#include "host/ContainerCallbacks.h"
#include "host/HostMessage.h"

namespace orvane::Pellworth {

/// The module's identity in the container, and the ways to send under it.
///
/// A *send* returns the addressee's reply, empty when there is none; a *post* does not wait for one. Both give up the
/// business lock.
class ProcessMessageManager {
public:
    ProcessMessageManager(const ProcessMessageManager&) = delete;
    ProcessMessageManager& operator=(const ProcessMessageManager&) = delete;

    // As the container named them at start-up.
    std::string appletID;
    std::string appletVersion;
    std::string appletInstanceID;
    /// The folder that the module was loaded from.
    std::string appletDIR;

    std::string getResourceFolder() const;

    /// Fills the source fields that are empty with the identity above.
    virtual std::string sendMessage(HostMessage message) const;

    std::string sendToCore(std::string_view name, std::string_view xmlData) const;
    void postToCore(std::string_view name, std::string_view xmlData) const;
    std::string sendToContainer(std::string_view name, std::string_view xmlData = {}) const;
    void postToContainer(std::string_view name, std::string_view xmlData = {}) const;
    std::string sendToApplet(std::string_view targetID, std::string_view targetVersion, std::string_view name,
                             std::string_view xmlData = {}) const;
    void postToApplet(std::string_view targetID, std::string_view targetVersion, std::string_view name,
                      std::string_view xmlData = {}) const;
    /// Sends to the applet that the container pairs with this one. The core is asked until it has named that applet.
    std::string sendToRelatedApplet(HostMessage message);
    std::string sendToRelatedApplet(std::string_view name, std::string_view xmlData, bool isAsync);

    /// For senders that address a message themselves: `getHostCallbacks().send(moduleMessage(...))`.
    const ContainerCallbacks& getHostCallbacks() const { return hostCallbacks_; }
    /// A synchronous message for version 1.0 of an applet or extension, from this instance of "Tarnwick_BL" 1.0.
    HostMessage moduleMessage(std::string_view targetID, std::string_view name, std::string_view xmlData) const;

protected:
    ProcessMessageManager() = default;
    ~ProcessMessageManager() = default;

    void initialize(const std::string& initXml, const HostCallbacks& callbacks);

private:
    ContainerCallbacks hostCallbacks_;
    std::string relatedAppletID_;
    std::string relatedAppletVersion_;
};

}  // namespace orvane::Pellworth
