#include "platform/Machine.h"

#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace orvane::Pellworth::platform {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

fs::path configuredRoot() {
    if (const std::string root = environment("TARNWICK_ROOT"); !root.empty()) return root;
    if (const std::string data = environment("XDG_DATA_HOME"); !data.empty()) return fs::path(data) / "tarnwick";
    if (const std::string home = environment("HOME"); !home.empty()) return fs::path(home) / ".local/share/tarnwick";
    return {};
}

Json::Value readDescription(const fs::path& file) {
    std::ifstream stream(file);
    Json::Value description;
    try {
        if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &description, nullptr)) return {};
    } catch (const Json::Exception&) {
        return {};
    }
    return description;
}

const Json::Value& member(const Json::Value& object, const char* name) {
    return object.isObject() ? object[name] : Json::Value::nullSingleton();
}

template <class T>
void read(const Json::Value& object, const char* name, T& field) {
    if (const Json::Value& value = member(object, name); value.is<T>()) field = value.as<T>();
}

void readTable(const Json::Value& object, Machine::Table& table) {
    if (!object.isObject()) return;
    for (const std::string& name : object.getMemberNames()) {
        if (object[name].isConvertibleTo(Json::stringValue)) table[name] = object[name].asString();
    }
}

Machine& currentMachine() {
    static Machine current = readMachine(configuredRoot());
    return current;
}

}  // namespace

std::optional<std::string> Machine::registryValue(std::string_view key, std::string_view name) const {
    const auto values = registry.find(key);
    if (values == registry.end()) return std::nullopt;
    const auto value = values->second.find(name);
    if (value == values->second.end()) return std::nullopt;
    return value->second;
}

Machine readMachine(const std::string& root) {
    Machine result;
    if (root.empty()) return result;
    std::error_code ignored;
    result.root = fs::absolute(root, ignored);

    const Json::Value description = readDescription(fs::path(result.root) / "machine.json");
    const Json::Value& osVersion = member(description, "osVersion");
    read(osVersion, "majorVersion", result.osVersion.majorVersion);
    read(osVersion, "minorVersion", result.osVersion.minorVersion);
    read(osVersion, "servicePack", result.osVersion.servicePack);
    read(description, "is64Bit", result.is64Bit);
    read(description, "dpi", result.dpi);
    read(description, "uiLanguage", result.uiLanguage);
    result.defaultLanguage = result.uiLanguage;
    read(description, "defaultLanguage", result.defaultLanguage);
    read(description, "administrator", result.administrator);
    read(description, "trustedCertificates", result.trustedCertificates);
    read(description, "opener", result.opener);
    read(description, "pauseScale", result.pauseScale);
    readTable(member(description, "installerPackages"), result.installerPackages);
    readTable(member(description, "hosts"), result.hosts);

    if (const Json::Value& registry = member(description, "registry"); registry.isObject()) {
        for (const std::string& key : registry.getMemberNames()) readTable(registry[key], result.registry[key]);
    }
    if (const Json::Value& proxy = member(description, "proxy"); proxy.isObject()) {
        ProxySettings& settings = result.proxy.emplace();
        read(proxy, "autoDetect", settings.autoDetect);
        read(proxy, "autoConfigUrl", settings.autoConfigUrl);
        read(proxy, "server", settings.server);
    }
    return result;
}

const Machine& machine() {
    return currentMachine();
}

void reloadMachine() {
    currentMachine() = readMachine(configuredRoot());
}

}  // namespace orvane::Pellworth::platform
