#include "panel/Q7PrefsClient.h"

#include "host/VostrelBLManager.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr std::string_view kSchemeEnd = "://";

std::string getUrlScheme(const std::string& url) {
    const std::size_t end = url.find(kSchemeEnd);
    return end == std::string::npos ? "http://" : url.substr(0, end + kSchemeEnd.size());
}

/// With its port and user information.
std::string getUrlHost(const std::string& url) {
    const std::size_t end = url.find(kSchemeEnd);
    const std::string rest = end == std::string::npos ? url : url.substr(end + kSchemeEnd.size());
    return rest.substr(0, rest.find('/'));
}

}  // namespace

std::string Q7PrefsClient::getValue(std::string_view key, std::string_view defaultValue) const {
    return sendRequest("GetValue", newRequest().add("key", key).add("default", defaultValue).add("encrypted", false));
}

bool Q7PrefsClient::setValue(std::string_view key, std::string_view value) const {
    const XMLNodePtr request = newRequest();
    request.add("key", key).add("value", value).add("encrypted", false).add("persist", true);
    return sendRequest("SetValue", request) == "Success";
}

bool Q7PrefsClient::loadLocalConfig() {
    const std::string path = getLocalConfigXmlPath();
    if (path.empty()) return false;
    const XMLParser document = XMLParser::fromFile(path);
    if (!document) return false;

    for (const XMLNodePtr& section : document.getNodeListForXQuery("//Q7Config/config/namespace[@name]")) {
        readNamespace(section);
    }
    for (const XMLNodePtr& link :
         document.getNodeListForXQuery("//Q7Config/redirections/hostRedirections/link[from and to]")) {
        redirections_.try_emplace(link.childText("from"), link.childText("to"));
    }
    return true;
}

std::string Q7PrefsClient::getConfigValue(const std::string& namespaceName, const std::string& key,
                                          const std::string& fallback) const {
    const auto section = configuration_.find(namespaceName);
    if (section == configuration_.end()) return fallback;
    const auto setting = section->second.find(key);
    return setting == section->second.end() ? fallback : setting->second;
}

std::string Q7PrefsClient::applyHostRedirections(const std::string& url) const {
    if (url.empty()) return {};

    const std::string base = url.substr(0, url.find('?'));
    if (const auto link = redirections_.find(base); link != redirections_.end()) {
        return link->second + url.substr(base.size());
    }
    const std::string host = getUrlHost(url);
    for (const std::string& from : {getUrlScheme(url) + host, host}) {
        if (const auto link = redirections_.find(from); link != redirections_.end()) {
            return StringUtils::replaceAll(url, from, link->second);
        }
    }
    return url;
}

std::string Q7PrefsClient::getLocalConfigXmlPath() const {
    const XMLParser reply = XMLParser::fromString(sendRequest("GetLocalConfigXmlPath", newRequest()));
    return FileUtils::toNativePath(reply.text("//output"));
}

XMLNodePtr Q7PrefsClient::newRequest() const {
    return XMLParser::withRoot("q7prefs").getRootNode().add("appID", appID_);
}

std::string Q7PrefsClient::sendRequest(std::string_view message, const XMLNodePtr& request) const {
    const VostrelBLManager& manager = moduleManager();
    return manager.getHostCallbacks().send(
        manager.moduleMessage("Q7Prefs_CoreExt", message, request.getXMLStringOfNode()));
}

void Q7PrefsClient::readNamespace(const XMLNodePtr& section) {
    Table& settings = configuration_[section.attribute("name")];
    for (const XMLNodePtr& setting : section.getNodeListForXQuery("*[@name]")) {
        const std::string value = setting.firstChildElement() ? setting.getNodeFirstChildString() : setting.text(".");
        if (!value.empty()) settings.try_emplace(setting.attribute("name"), value);
    }
}

}  // namespace orvane::Pellworth
