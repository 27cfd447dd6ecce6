#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

/// The command document of a request to the interface layer: one element for each argument, in the order added.
/// A copy shares the document.
///
///     layer.performSessionJob(WqdArgs::job(key, "installUpdates").addList("updates", "refid", ids));
class WqdArgs {
public:
    WqdArgs();
    /// A session job that begins, as most do, with `SessionKey` and `operation`.
    static WqdArgs job(std::string_view sessionKey, std::string_view operation);

    WqdArgs& add(const char* name, const XMLValue& value);
    /// Adds nothing for an empty value.
    WqdArgs& addIfSet(const char* name, std::string_view value);
    /// Adds an element that holds one `entryName` element for each entry.
    WqdArgs& addList(const char* name, const char* entryName, const std::vector<std::string>& entries);

    /// For arguments that are documents themselves.
    XMLNodePtr getRootNode() const { return root_; }
    /// The job's operation; empty when this is no session job.
    std::string operation() const;
    std::string getXMLString() const;

private:
    XMLNodePtr root_;
};

}  // namespace orvane::Pellworth
