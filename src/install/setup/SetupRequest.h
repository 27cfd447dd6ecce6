#pragma once

#include <string>
#include <string_view>

#include "catalog/product/ProductFwd.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

class SingleProductSession;

enum class ProgressAction { Retry, Cancel };

/// A request to the set-up process. It is made without its secrets, so that it can be logged.
class SetupRequest {
public:
    static SetupRequest createSession();
    static SetupRequest terminateSession(const SingleProductSession& session);
    /// For an installation or an update.
    static SetupRequest installProduct(SingleProductSession& session, const ProductList& dependencies);
    static SetupRequest uninstallProduct(SingleProductSession& session);
    static SetupRequest repairProduct(const SingleProductSession& session);
    static SetupRequest controlProgress(const SingleProductSession& session, ProgressAction action);

    std::string textForLog() const { return document_.getXMLString(); }
    /// The whole document: with the key, the proxy's credentials and the feature flags where the request takes them.
    XMLParser complete() &&;

private:
    SetupRequest() = default;
    explicit SetupRequest(std::string_view name);

    XMLNodePtr addData(const SingleProductSession& session) const;
    /// Returns the "DriverInfo" element with the beginnings of its two children.
    XMLNodePtr beginProductOperation(std::string_view name, const SingleProductSession& session);

    XMLParser document_ = XMLParser::withRoot("QDSetupMsg");
    // Where the secrets go; null for those that the request does not take.
    XMLNodePtr apiKey_;
    XMLNodePtr credentialsParent_;
    XMLNodePtr featuresParent_;
};

}  // namespace orvane::Pellworth
