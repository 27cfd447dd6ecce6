#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace orvane::Pellworth {

class XMLNodePtr;

/// The client of the container's preference store, and of the local configuration document that the store names.
class Q7PrefsClient {
public:
    // The groups in which keys live.
    static constexpr const char* kPanelGroup = "com.orvane.zelm.apps";
    static constexpr const char* kNotificationsGroup = "com.orvane.zel.notifications";

    explicit Q7PrefsClient(std::string appID = kPanelGroup) : appID_(std::move(appID)) {}

    /// The store's reply as it is: the stored value, the default, or empty when the store is silent.
    std::string getValue(std::string_view key, std::string_view defaultValue) const;
    bool setValue(std::string_view key, std::string_view value) const;

    /// False when the store names no file, or the file does not load.
    bool loadLocalConfig();
    /// `fallback` when the configuration has no such setting.
    std::string getConfigValue(const std::string& namespaceName, const std::string& key,
                               const std::string& fallback = {}) const;
    /// Applies the redirection of the address without its query, else that of its scheme and host, else of its host.
    std::string applyHostRedirections(const std::string& url) const;

private:
    using Table = std::map<std::string, std::string>;

    std::string getLocalConfigXmlPath() const;
    XMLNodePtr newRequest() const;
    std::string sendRequest(std::string_view message, const XMLNodePtr& request) const;
    void readNamespace(const XMLNodePtr& section);

    std::string appID_;
    std::map<std::string, Table> configuration_;
    Table redirections_;
};

}  // namespace orvane::Pellworth
