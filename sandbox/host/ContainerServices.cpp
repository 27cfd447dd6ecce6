#include "sandbox/host/ContainerServices.h"

#include <map>
#include <string_view>

namespace sandbox {
namespace {

constexpr const char* kInstance = "<instanceID>1</instanceID>";

const std::map<std::string_view, const char*> kFixedReplies{
    // The core.
    {"LoadApplet", kInstance},
    {"UnloadApplet", kInstance},
    {"RegisterProperties", "true"},
    {"PropertyChange", "true"},
    {"IsOnline", "true"},

    // The window and its controls.
    {"LaunchUIIfNotRunning", "true"},
    {"ShowContainerWindow", "true"},
    {"ShowTab", "true"},
    {"ShowTabSilently", "true"},
    {"switchTabAndLaunchMavikIfNotRunning", "true"},
    {"SwitchViewMode", "true"},
    {"ChangeNotificationIcon", "true"},
    {"RemoveHostFileIssueUIBar", "true"},
    {"EnableQuit", "true"},
    {"DisableQuit", "true"},
    {"EnableSignOut", "true"},
    {"DisableSignOut", "true"},

    // Dialogs, which stay open until a test answers them.
    {"ShowFileOpenDialog", "true"},
    {"ShowProxyDialog", "true"},
    {"ShowReLaunchDialog", "true"},

    // Settings and services. The container holds no catalogue, so the module downloads it.
    {"isAutoUpdatePrefOn", "false"},
    {"isSelfUpdateDisabled", "false"},
    {"isSelfServiceInstallEnabled", "false"},
    {"isUHWServiceEnabled", "false"},
    {"UploadDataToUHW", "true"},
    {"DoSelfUpdate", "true"},
    {"GetActionsForId", "<actions/>"},
    {"getDataforService", ""},
};

}  // namespace

std::optional<std::string> ContainerServices::receive(const Message& message) {
    const std::string& name = message.name;
    if (name == "IsPanelHidden") return panelHidden ? "true" : "false";
    if (name == "GetHiddenPanelListXml") return panelHidden ? "<panels><panel>Tarnwick</panel></panels>" : "<panels/>";
    if (name.starts_with("any.zelm.app.")) return "true";

    if (name == "EnableQuit" || name == "DisableQuit") quitEnabled = name == "EnableQuit";
    if (name == "EnableSignOut" || name == "DisableSignOut") signOutEnabled = name == "EnableSignOut";

    const auto fixed = kFixedReplies.find(name);
    if (fixed == kFixedReplies.end()) return std::nullopt;
    return fixed->second;
}

}  // namespace sandbox
