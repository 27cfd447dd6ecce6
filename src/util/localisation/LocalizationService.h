#pragma once

#include <functional>
#include <string>
#include <vector>

#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {

/// The container's localisation extension, which reads the applet's dictionary on its behalf.
struct LocalizationService {
    /// Sends a "LocalizeData" request and returns the reply.
    std::function<std::string(const std::string& request)> send;
    std::string appletID;
    std::string appletVersion;
    std::string dictionaryPath;

    /// Asks for all the keys at once. Each answer holds a text, and its key in the attribute "toLocalize".
    XMLNodeListPtr localizeAll(const std::vector<std::string>& keys) const;
    /// Empty when the extension has no answer.
    std::string localize(const std::string& key) const;
};

}  // namespace orvane::Pellworth
