#include "util/xml/XMLNodePtr.h"

#include <pugixml.hpp>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "util/Log.h"
#include "util/Unicode.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log = Logger::utility("XMLParser");

/// Compiles each query once. Queries are constants, so the address of one identifies it.
const pugi::xpath_query& compiled(XPath query) {
    static std::mutex mutex;
    static std::unordered_map<const char*, pugi::xpath_query> queries;

    const std::scoped_lock lock(mutex);
    try {
        return queries.try_emplace(query.text(), query.text()).first->second;
    } catch (const pugi::xpath_exception& error) {
        defectLog.error("Bad query %s: %s", query.text(), error.what());
        return queries[query.text()];  // selects nothing
    }
}

pugi::xpath_node selectFirst(pugi::xml_node from, XPath query) {
    return from.empty() ? pugi::xpath_node() : compiled(query).evaluate_node(from);
}

pugi::xpath_node_set selectAll(pugi::xml_node from, XPath query) {
    if (from.empty()) return {};
    pugi::xpath_node_set matches = compiled(query).evaluate_node_set(from);
    matches.sort();
    return matches;
}

bool isElement(pugi::xml_node node) {
    return node.type() == pugi::node_element;
}

bool isElementNamed(pugi::xml_node node, std::string_view name) {
    return name == node.name() && isElement(node);
}

pugi::xml_attribute attributeNamed(pugi::xml_node element, std::string_view name) {
    pugi::xml_attribute attribute = element.first_attribute();
    while (!attribute.empty() && name != attribute.name()) attribute = attribute.next_attribute();
    return attribute;
}

void collectText(pugi::xml_node node, std::string& text) {  // NOLINT(misc-no-recursion): the parser bounds the depth
    text += node.value();
    for (pugi::xml_node child = node.first_child(); !child.empty(); child = child.next_sibling()) {
        collectText(child, text);
    }
}

std::string textOf(pugi::xml_node node) {
    std::string text;
    collectText(node, text);
    return text;
}

std::string textOf(const pugi::xpath_node& match) {
    return match.attribute().empty() ? textOf(match.node()) : match.attribute().value();
}

bool isValidName(std::string_view name) {
    const auto mayStart = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80;
    };
    const auto mayFollow = [&](unsigned char c) {
        return mayStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
    };
    if (!name.empty() && mayStart(name.front()) && std::ranges::all_of(name, mayFollow)) return true;
    log.warn("'%s' is not a valid XML name", name);
    return false;
}

void appendText(pugi::xml_node element, std::string_view text) {
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

bool isAllowedInXml(char32_t c) {
    return c >= U' ' ? c != 0xFFFE && c != 0xFFFF : c == U'\t' || c == U'\n';
}

/// Collects markup, and makes sure that a strict parser reads it as it was meant.
class MarkupWriter final : public pugi::xml_writer {
public:
    void write(const void* data, size_t size) override { raw_.append(static_cast<const char*>(data), size); }

    std::string finish() && {
        const auto needsCare = [](unsigned char c) { return c >= 0x80 || (c < ' ' && !isAllowedInXml(c)); };
        const bool plain = std::ranges::none_of(raw_, needsCare) && raw_.find("&#") == std::string::npos;
        return plain ? std::move(raw_) : mended(raw_);
    }

private:
    /// pugixml writes every control character as "&#NN;", although XML 1.0 allows only three of them.
    static bool takeForbiddenReference(std::string_view& raw) {
        const std::string_view reference = raw.substr(0, 5);
        if (!reference.starts_with("&#") || !reference.ends_with(';')) return false;
        if (reference == "&#09;" || reference == "&#10;" || reference == "&#13;") return false;
        raw.remove_prefix(reference.size());
        return true;
    }

    static std::string mended(std::string_view raw) {
        std::string markup;
        markup.reserve(raw.size());
        while (!raw.empty()) {
            const char32_t c = takeForbiddenReference(raw) ? kReplacementCharacter : takeCodePoint(raw);
            if (c == U'\r') {
                markup += "&#13;";  // a literal one would be read as a line feed
            } else {
                appendCodePoint(markup, isAllowedInXml(c) ? c : kReplacementCharacter);
            }
        }
        return markup;
    }

    std::string raw_;
};

std::string markupOf(pugi::xml_node node) {
    MarkupWriter writer;
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    return std::move(writer).finish();
}

}  // namespace

XMLNodePtr::XMLNodePtr(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node)
    : document_(std::move(document)), node_(node.internal_object()) {}

pugi::xml_node XMLNodePtr::node() const {
    return pugi::xml_node(node_);
}

XMLNodePtr XMLNodePtr::handleTo(pugi::xml_node element) const {
    return isElement(element) ? XMLNodePtr(document_, element) : XMLNodePtr();
}

XMLNodePtr XMLNodePtr::createNodeWithNameAndValue(std::string_view name, const XMLValue& value) {
    return XMLParser::withRoot(name, value).getRootNode();
}

std::string_view XMLNodePtr::name() const {
    return node().name();
}

std::string XMLNodePtr::text() const {
    return textOf(node());
}

std::string XMLNodePtr::attribute(std::string_view name) const {
    return attributeNamed(node(), name).value();
}

std::optional<std::string> XMLNodePtr::findAttribute(std::string_view name) const {
    const pugi::xml_attribute attribute = attributeNamed(node(), name);
    if (attribute.empty()) return std::nullopt;
    return attribute.value();
}

XMLNodePtr XMLNodePtr::child(std::string_view name) const {
    return handleTo(node().find_child([&](pugi::xml_node child) { return isElementNamed(child, name); }));
}

XMLNodePtr XMLNodePtr::childWithAttribute(std::string_view name, std::string_view attribute,
                                          std::string_view value) const {
    return handleTo(node().find_child([&](pugi::xml_node child) {
        const pugi::xml_attribute found = attributeNamed(child, attribute);
        return isElementNamed(child, name) && !found.empty() && value == found.value();
    }));
}

XMLNodePtr XMLNodePtr::firstChildElement() const {
    return handleTo(node().find_child(isElement));
}

std::string XMLNodePtr::childText(std::string_view name) const {
    return textOf(node().find_child([&](pugi::xml_node child) { return isElementNamed(child, name); }));
}

XMLNodeListPtr XMLNodePtr::children(std::string_view name) const {
    XMLNodeListPtr list;
    for (const pugi::xml_node child : node().children()) {
        if (isElementNamed(child, name)) list.push_back(handleTo(child));
    }
    return list;
}

XMLNodeListPtr XMLNodePtr::getChildNodesOfNode() const {
    XMLNodeListPtr list;
    for (const pugi::xml_node child : node().children()) {
        if (isElement(child)) list.push_back(handleTo(child));
    }
    return list;
}

std::string XMLNodePtr::getNodeFirstChildString() const {
    const pugi::xml_node first = node().first_child();
    return first.type() == pugi::node_pcdata ? first.value() : markupOf(first);
}

StringMap XMLNodePtr::getAttrsMapOfNode() const {
    StringMap map;
    for (const pugi::xml_attribute attribute : node().attributes()) map.emplace(attribute.name(), attribute.value());
    return map;
}

StringMap XMLNodePtr::getMapFromNode() const {
    if (node_ == nullptr) log.debug("getMapFromNode ... Node is null.");
    StringMap map;
    for (const pugi::xml_node child : node().children()) {
        std::string text = textOf(child);
        if (!text.empty()) map.emplace(isElement(child) ? child.name() : "#text", std::move(text));
    }
    return map;
}

StringMap XMLNodePtr::getMapOfNode() const {
    if (node_ == nullptr) log.debug("getMapOfNode ... Node is null.");
    StringMap map;
    if (std::string own = text(); !own.empty()) map.emplace(name(), std::move(own));
    return map;
}

bool XMLNodePtr::nodeExistsXQuery(XPath query) const {
    return static_cast<bool>(selectFirst(node(), query));
}

std::optional<std::string> XMLNodePtr::stringValueForXQuery(XPath query) const {
    const pugi::xpath_node match = selectFirst(node(), query);
    if (!match) return std::nullopt;
    return textOf(match);
}

std::string XMLNodePtr::text(XPath query) const {
    return textOf(selectFirst(node(), query));
}

std::vector<std::string> XMLNodePtr::stringValueListForXQuery(XPath query) const {
    std::vector<std::string> texts;
    for (const pugi::xpath_node& match : selectAll(node(), query)) texts.push_back(textOf(match));
    if (texts.empty()) log.trace("stringValueListForXQuery does not exists");
    return texts;
}

XMLNodePtr XMLNodePtr::getNodeForXQuery(XPath query) const {
    return handleTo(selectFirst(node(), query).node());
}

XMLNodeListPtr XMLNodePtr::getNodeListForXQuery(XPath query) const {
    XMLNodeListPtr list;
    for (const pugi::xpath_node& match : selectAll(node(), query)) {
        if (isElement(match.node())) list.push_back(handleTo(match.node()));
    }
    return list;
}

const XMLNodePtr& XMLNodePtr::add(std::string_view name, const XMLValue& value) const {
    addChildToNode(name, value);
    return *this;
}

const XMLNodePtr& XMLNodePtr::addUnlessEmpty(std::string_view name, std::string_view text) const {
    return text.empty() ? *this : add(name, text);
}

XMLNodePtr XMLNodePtr::addChildToNode(std::string_view name, const XMLValue& value) const {
    if (node_ == nullptr) {
        log.debug("addChildToNode ... node is null!");
        return {};
    }
    if (!isValidName(name)) return {};
    const pugi::xml_node child = node().append_child(std::string(name).c_str());
    appendText(child, value.text());
    return handleTo(child);
}

XMLNodePtr XMLNodePtr::addChildToNode(XMLNodePtr& child) const {
    const bool sameDocument = child && child.document_ == document_;
    XMLNodePtr attached = sameDocument ? handleTo(node().append_move(child.node())) : addCopyOf(child);
    if (attached) child = attached;
    return attached;
}

XMLNodePtr XMLNodePtr::addCopyOf(const XMLNodePtr& element) const {
    if (node_ == nullptr || !element) {
        log.debug("addChildToNode ... newNode or node is null!");
        return {};
    }
    return handleTo(node().append_copy(element.node()));
}

const XMLNodePtr& XMLNodePtr::addFirst(std::string_view name, const XMLValue& value) const {
    node().prepend_move(addChildToNode(name, value).node());
    return *this;
}

XMLNodePtr XMLNodePtr::wrapIn(std::string_view rootName) && {
    const XMLNodePtr content = std::exchange(*this, {});
    if (content.document_.use_count() == 1 && content.node().parent() == *content.document_ && isValidName(rootName)) {
        pugi::xml_node root = content.document_->append_child(std::string(rootName).c_str());
        root.append_move(content.node());
        return content.handleTo(root);
    }
    XMLNodePtr root = createNodeWithNameAndValue(rootName);
    if (content) root.addCopyOf(content);
    return root;
}

const XMLNodePtr& XMLNodePtr::addAttributeToNode(std::string_view name, const XMLValue& value) const {
    if (isValidName(name)) {
        pugi::xml_attribute attribute = attributeNamed(node(), name);
        if (attribute.empty()) attribute = node().append_attribute(std::string(name).c_str());
        attribute.set_value(std::string(value.text()).c_str());
    }
    return *this;
}

void XMLNodePtr::setText(const XMLValue& value) const {
    node().remove_children();
    appendText(node(), value.text());
}

bool XMLNodePtr::setValueForXQuery(XPath query, const XMLValue& value) const {
    const pugi::xpath_node match = selectFirst(node(), query);
    if (!match) {
        log.debug(" setValueForXQuery... Node does not exists");
        return false;
    }
    if (match.attribute().empty()) {
        handleTo(match.node()).setText(value);
    } else {
        match.attribute().set_value(std::string(value.text()).c_str());
    }
    return true;
}

void XMLNodePtr::removeChildren(std::string_view name) const {
    for (const XMLNodePtr& child : children(name)) node().remove_child(child.node());
}

std::string XMLNodePtr::getXMLStringOfNode() const {
    return markupOf(node());
}

std::string XMLNodePtr::getNodeXMLString() const {
    if (node_ == nullptr) log.debug("getNodeXMLString ... node is null!");
    return markupOf(node().first_child());
}

}  // namespace orvane::Pellworth
