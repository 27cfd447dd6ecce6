#pragma once

#include <atomic>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/HostMessageQueue.h"
#include "host/ProcessMessageManager.h"
#include "host/clients/CommandCenterClient.h"
#include "host/clients/ContainerClientHolder.h"
#include "host/clients/ElevationClient.h"
#include "util/localisation/BuiltInStrings.h"
#include "util/localisation/LocalizedStringTable.h"
#include "util/localisation/Localizer.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// Who, besides the user interface, hears of an update.
struct UIUpdateOptions {
    /// Property changes only: the container shows an alert for the first product of the list.
    bool raiseProductAlert = false;
    /// The home panel gets a copy, even while the panel's own interface is not running.
    bool notifyHomePanel = false;
};

/// The module's top object, which the three exports drive. It owns the worker, the clients of the container's
/// services and the link to the user interface. The business lock guards it.
class VostrelBLManager final : public ProcessMessageManager {
public:
    static VostrelBLManager& getInstance();

    /// False when the worker thread cannot be started.
    bool initialize(const std::string& initXml, const HostCallbacks& callbacks);
    /// Returns the answer of a synchronous handler, or queues the message for the worker and returns nothing.
    std::string dispatchMessage(HostMessage message);
    /// Waits for loading and for the sessions to end, then stops the module for good.
    void finalize();
    /// Marks the module as shutting down, and has the worker tell every session to quit.
    void quitSessions();

    /// Redirects a "PropertyChange" to the container's own interface.
    std::string sendMessage(HostMessage message) const override;

    bool isHighDPI = false;
    /// The user is looking at the panel.
    bool panelVisible = false;
    /// The container may quit, as far as this module is concerned. Changed through `container`.
    bool quitEnabled = true;
    /// The container is starting anew, so shut-down waits for nothing.
    bool relaunching = false;
    bool homePanelConnected = false;
    /// The preferences view accepts changes.
    bool preferencesEnabled = false;

    HostMessageQueue messageQueue;
    /// The container's business layer, which serves nearly all requests.
    ContainerClientHolder container{*this};
    /// The container's native interface: its folder and relaunch dialogs.
    const ContainerClient uiContainer{*this, kUINativeEndpoint};
    const CommandCenterClient commandCenter{*this};
    const ElevationClient elevation{*this};
    Localizer localizer;
    LocalizedStringTable stringTable;

    /// A text that the dictionary lacks falls back on the built-in English text of its name, wherever it is asked.
    std::string getLocalizedString(std::string_view key) {
        return localizer.getLocalizedString(withBuiltInDefault(key));
    }
    /// Asks the container.
    bool isPanelHidden() const;

    // The link to the user interface, in UIAppletLink.cpp.

    /// Sends the document, which may be null. Until the interface is ready, the message waits for it.
    void sendToUI(std::string_view message, XMLNodePtr document, UIUpdateOptions options = {});
    /// Sends `data` to the container's core and to the user interface. Null data sends nothing.
    void sendPropertyChange(std::string_view propertyID, XMLNodePtr data, UIUpdateOptions options = {});
    void sendEnablePreferences(bool enable) const;
    void sendChangeFilter(std::string_view filterName);

    /// An instance of the user interface has loaded.
    std::string onInit(const std::string& xmlData);
    /// It can take messages now.
    void onUIInitComplete();
    void removeUIInstance(const std::string& instanceID) { uiInstances_.erase(instanceID); }

private:
    struct PendingUIMessage {
        std::string message;
        XMLNodePtr document;
    };

    /// An "Init" that came before the labels had been loaded.
    struct HeldInit {
        bool reloadData = false;
    };

    VostrelBLManager() = default;

    void loadLocalizedStringTable();
    void registerUIProperties() const;
    void registerCommandCenterMessages() const;
    void waitForLoading() const;
    void waitForSessions() const;
    void unloadUIApplet() const;

    void sendInit(bool reloadData);
    void sendHeldInit();
    void checkPanelHidden() const;
    void deliverToCore(const XMLNodePtr& propertyChange) const;
    void deliverToUI(std::string_view message, const XMLNodePtr& wrapper) const;
    void holdForUI(std::string_view message, const XMLNodePtr& document);
    void flushPendingUIMessages();
    void reapplyCurrentFilter();

    /// The proxies exist and the synchronous handlers may run. Read without the business lock.
    std::atomic<bool> running_ = false;
    /// The string table has come from the container, so "INIT" can carry the labels.
    bool stringsLoaded_ = false;
    std::optional<HeldInit> heldInit_;
    bool uiReady_ = false;
    std::set<std::string> uiInstances_;
    std::vector<PendingUIMessage> pendingUIMessages_;
};

/// Short for `VostrelBLManager::getInstance()`.
inline VostrelBLManager& moduleManager() {
    return VostrelBLManager::getInstance();
}

/// Ask this before showing anything or changing the container's controls: false while the module shuts down, the user
/// signs out or the panel is hidden.
bool canProcessUIEvents();

}  // namespace orvane::Pellworth
