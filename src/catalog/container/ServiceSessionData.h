#pragma once

#include <map>
#include <string>
#include <vector>

namespace orvane::Pellworth {

class XMLNodePtr;
class XMLParser;

/// A web service of the catalogue: a row beside the products that opens a page in the browser.
struct ServiceSessionData {
    void parseServiceXml(const XMLNodePtr& service);
    /// The tagline in the user-interface locale, else in "en_US".
    std::string getTaglineForLocale() const;
    /// The service's `object` row of the product list.
    XMLParser getServiceObjectXml() const;

    std::string code;
    std::string version;
    std::string key;  ///< "code_version"
    std::string displayName;
    std::string type;
    std::string serviceUrl;
    std::string sortIndex = "0";
    std::string iconPath;
    bool ssoEnabled = true;
    std::string targetClientId;
    std::string targetScope;
    std::map<std::string, std::string> taglines;  ///< by locale
    std::vector<std::string> categories;
    std::map<std::string, std::vector<std::string>, std::less<>> customEntries;
};

}  // namespace orvane::Pellworth
