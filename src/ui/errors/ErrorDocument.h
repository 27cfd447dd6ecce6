#pragma once

#include <string>

namespace orvane::Pellworth {

struct BaseErrorVo;
class XMLParser;

/// Appends the error to the root of an "object" document.
void buildErrorDataXml(XMLParser& document, const BaseErrorVo& error);

/// The text of an "object" document that holds the context and the error.
std::string buildErrorDocument(const std::string& context, const BaseErrorVo& error);

}  // namespace orvane::Pellworth
