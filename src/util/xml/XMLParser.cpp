#include "util/xml/XMLParser.h"

#include <pugixml.hpp>

#include <cerrno>
#include <fstream>

#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log = Logger::utility("XMLParser");

// Parsed as a fragment, a second root or stray text stays in the tree, where it can be refused.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_fragment;

// Far beyond any real document. It bounds everything that recurses over a tree.
constexpr int kMaxDepth = 256;

class DepthCheck final : public pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& /*node*/) override { return depth() <= kMaxDepth; }
};

bool isAcceptable(pugi::xml_document& document) {
    const pugi::xml_node root = document.first_child();
    DepthCheck depthCheck;
    return root.type() == pugi::node_element && !root.next_sibling() && document.traverse(depthCheck);
}

}  // namespace

XMLParser XMLParser::withRoot(std::string_view name, const XMLValue& value) {
    const auto document = std::make_shared<pugi::xml_document>();
    XMLParser parser;
    parser.top_ = XMLNodePtr(document, *document);
    parser.top_.add(name, value);
    return parser;
}

XMLParser XMLParser::fromString(std::string_view xml) {
    XMLParser parser;
    parser.initWithXMLString(xml);
    return parser;
}

XMLParser XMLParser::fromFile(const std::string& path) {
    XMLParser parser;
    parser.initWithXMLPath(path);
    return parser;
}

bool XMLParser::initWithXMLString(std::string_view xml) {
    const auto document = std::make_shared<pugi::xml_document>();
    // The text is UTF-8 whatever its prolog says: it may have crossed the boundary as UTF-16.
    if (!document->load_buffer(xml.data(), xml.size(), kParseOptions, pugi::encoding_utf8)) return false;
    if (!isAcceptable(*document)) return false;
    top_ = XMLNodePtr(document, *document);
    return true;
}

bool XMLParser::initWithXMLPath(const std::string& path) {
    const auto document = std::make_shared<pugi::xml_document>();
    errno = 0;
    if (!document->load_file(path.c_str(), kParseOptions) || !isAcceptable(*document)) {
        log.warn("Failed to load xml %s. system error:%d", path, errno);
        return false;
    }
    top_ = XMLNodePtr(document, *document);
    return true;
}

XMLNodePtr XMLParser::getRootNode() const {
    if (!top_) log.debug("getRootNode ... XMLParser not Initialized ...");
    return top_.firstChildElement();
}

std::optional<std::string> XMLParser::stringValueForXQuery(XPath query) const {
    if (!top_) log.debug("stringValueForXQuery ... XMLParser not Initialized ...");
    return top_.stringValueForXQuery(query);
}

std::string XMLParser::text(XPath query) const {
    if (!top_) log.debug("stringValueForXQuery ... XMLParser not Initialized ...");
    return top_.text(query);
}

std::vector<std::string> XMLParser::stringValueListForXQuery(XPath query) const {
    if (!top_) {
        log.error("xmldoc not initialized");
        return {};
    }
    return top_.stringValueListForXQuery(query);
}

XMLNodePtr XMLParser::getNodeForXQuery(XPath query) const {
    if (!top_) log.debug("getNodeForXQuery ... XMLParser not Initialized ...");
    return top_.getNodeForXQuery(query);
}

XMLNodeListPtr XMLParser::getNodeListForXQuery(XPath query) const {
    if (!top_) log.debug("getNodeListForXQuery ... XMLParser not Initialized ...");
    return top_.getNodeListForXQuery(query);
}

bool XMLParser::setValueForXQuery(XPath query, const XMLValue& value) const {
    if (!top_) {
        log.debug(" setValueForXQuery... XMLParser not Initialized ...:%d", errno);
        return false;
    }
    return top_.setValueForXQuery(query, value);
}

std::string XMLParser::getXMLString() const {
    if (!top_) log.debug("getXMLString ... XMLParser not Initialized ...");
    return top_.firstChildElement().getXMLStringOfNode();
}

bool XMLParser::writeXMLToFile(const std::string& path) const {
    if (top_ && (std::ofstream(path, std::ios::binary) << getXMLString()).flush()) return true;
    log.error("Caught exception while writing xml data to a file at path :%ls", path);
    return false;
}

}  // namespace orvane::Pellworth
