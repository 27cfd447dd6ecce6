#pragma once

#include <string>

namespace orvane::Pellworth {

struct BaseErrorVo;
class XMLNodePtr;

/// Appends the children that describe the error, as a rule to the root of an "object" document.
void buildErrorDataXml(const XMLNodePtr& root, const BaseErrorVo& error);

/// The root of a new "object" document that holds the context and the error.
XMLNodePtr buildErrorDocument(const std::string& context, const BaseErrorVo& error);
/// The same without a context, for an installer that has launched the panel and words the error by its code.
XMLNodePtr buildErrorCodeDocument(const std::string& errorCode, const std::string& errorType = {});

}  // namespace orvane::Pellworth
