#include "sandbox/host/PreferencesExtension.h"

#include <cstdio>

#include "util/FileUtils.h"

namespace sandbox {
namespace {

namespace FileUtils = orvane::Pellworth::FileUtils;

constexpr const char* kPanelGroup = "com.orvane.zelm.apps";
constexpr const char* kPanelKey = "Tarnwick_Pref";

XMLNodePtr findOrAdd(const XMLNodePtr& parent, const char* element, const std::string& name) {
    if (XMLNodePtr found = parent.childWithAttribute(element, "name", name)) return found;
    return parent.addChildToNode(element).addAttributeToNode("name", name);
}

}  // namespace

std::optional<std::string> PreferencesExtension::get(const std::string& group, const std::string& key) const {
    const std::scoped_lock lock(mutex_);
    const XMLNodePtr value = XMLParser::fromFile(storePath())
                                 .getRootNode()
                                 .childWithAttribute("group", "name", group)
                                 .childWithAttribute("value", "name", key);
    if (!value) return std::nullopt;
    return value.text();
}

bool PreferencesExtension::set(const std::string& group, const std::string& key, const std::string& value) {
    const std::scoped_lock lock(mutex_);
    XMLParser store = XMLParser::withRoot("preferences");
    store.initWithXMLPath(storePath());
    findOrAdd(findOrAdd(store.getRootNode(), "group", group), "value", key).setText(value);
    // The store is replaced in one step, so that a container that is killed loses nothing.
    const std::string draft = storePath() + ".new";
    return FileUtils::createDirectoryTree(folder_) && store.writeXMLToFile(draft) &&
           std::rename(draft.c_str(), storePath().c_str()) == 0;
}

XMLParser PreferencesExtension::panelPreferences() const {
    return XMLParser::fromString(get(kPanelGroup, kPanelKey).value_or(""));
}

bool PreferencesExtension::setPanelPreferences(const std::string& xml) {
    return set(kPanelGroup, kPanelKey, xml);
}

bool PreferencesExtension::setLocalConfig(const std::string& xml) const {
    return FileUtils::createDirectoryTree(folder_) && FileUtils::writeFile(localConfigPath(), xml);
}

std::optional<std::string> PreferencesExtension::receive(const Message& message) {
    if (message.targetID != "Q7Prefs_CoreExt") return std::nullopt;

    const XMLNodePtr request = message.document().getRootNode();
    const std::string group = request.childText("appID");
    const std::string key = request.childText("key");
    if (message.name == "GetValue") return get(group, key).value_or(request.childText("default"));
    if (message.name == "SetValue") return set(group, key, request.childText("value")) ? "Success" : "Failure";
    if (message.name == "GetLocalConfigXmlPath") {
        return XMLParser::withRoot("output", FileUtils::exists(localConfigPath()) ? localConfigPath() : "")
            .getXMLString();
    }
    return std::nullopt;
}

}  // namespace sandbox
