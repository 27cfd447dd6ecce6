#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/XMLValue.h"
#include "util/xml/XPath.h"

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
}  // namespace pugi

namespace orvane::Pellworth {

class XMLNodePtr;

/// Elements in document order.
using XMLNodeListPtr = std::vector<XMLNodePtr>;
using StringMap = std::map<std::string, std::string>;

/// A handle to one element, which keeps the element's document alive.
///
/// Everything fails soft: a null handle reads as empty and ignores writes, so calls can be chained without tests.
/// As with a pointer, a const handle can change its element. The *text* of an element is all the character data in
/// it and its descendants.
class XMLNodePtr {
public:
    XMLNodePtr() = default;

    /// A new element that belongs to no parent yet.
    static XMLNodePtr createNodeWithNameAndValue(std::string_view name, const XMLValue& value = {});

    explicit operator bool() const { return node_ != nullptr; }

    // Reading. These are much faster than queries.

    std::string_view name() const;
    std::string text() const;

    /// The attribute's value; empty when it is absent.
    std::string attribute(std::string_view name) const;
    std::optional<std::string> findAttribute(std::string_view name) const;

    /// The first child element of that name.
    XMLNodePtr child(std::string_view name) const;
    XMLNodePtr childWithAttribute(std::string_view name, std::string_view attribute, std::string_view value) const;
    XMLNodePtr firstChildElement() const;

    /// The text of `child(name)`; empty when there is none.
    std::string childText(std::string_view name) const;

    XMLNodeListPtr children(std::string_view name) const;
    XMLNodeListPtr getChildNodesOfNode() const;

    /// The first child's text when it is plain text, else its markup; empty when there is no child.
    std::string getNodeFirstChildString() const;

    StringMap getAttrsMapOfNode() const;
    /// Name to text, for each child that has text. The first of a name wins; character data is under "#text".
    StringMap getMapFromNode() const;
    /// The element's own name to its text, unless that is empty.
    StringMap getMapOfNode() const;

    // Queries. A relative one starts at this element.

    bool nodeExistsXQuery(XPath query) const;
    /// The text of the first match, which may be an attribute.
    std::optional<std::string> stringValueForXQuery(XPath query) const;
    /// As stringValueForXQuery, with an empty text when nothing matches.
    std::string text(XPath query) const;
    std::vector<std::string> stringValueListForXQuery(XPath query) const;
    XMLNodePtr getNodeForXQuery(XPath query) const;
    XMLNodeListPtr getNodeListForXQuery(XPath query) const;

    // Building. Values are never read as markup, and a name that XML does not allow adds nothing.

    /// Appends a child element and returns *this* element, for the next child.
    const XMLNodePtr& add(std::string_view name, const XMLValue& value = {}) const;
    /// As add, but adds nothing for an empty text: the element is optional for its readers.
    const XMLNodePtr& addUnlessEmpty(std::string_view name, std::string_view text) const;
    /// Appends a child element and returns *the child*.
    XMLNodePtr addChildToNode(std::string_view name, const XMLValue& value = {}) const;
    /// Appends an element of any document with its descendants, and points `child` at its new place.
    XMLNodePtr addChildToNode(XMLNodePtr& child) const;
    /// Appends a copy of an element of any document, and returns the copy.
    XMLNodePtr addCopyOf(const XMLNodePtr& element) const;

    /// As add, but before all other children.
    const XMLNodePtr& addFirst(std::string_view name, const XMLValue& value) const;

    /// The root of a document that holds just this element. The last handle to a document spares the copy.
    XMLNodePtr wrapIn(std::string_view rootName) &&;

    /// Adds or replaces an attribute and returns this element.
    const XMLNodePtr& addAttributeToNode(std::string_view name, const XMLValue& value) const;

    /// Replaces all the content with the value.
    void setText(const XMLValue& value) const;
    /// Gives the first match, an element or an attribute, the value. False when nothing matches.
    bool setValueForXQuery(XPath query, const XMLValue& value) const;

    /// Removes the child elements of that name. Handles to them and their descendants must not be used again.
    void removeChildren(std::string_view name) const;

    // Writing.

    /// The element with its descendants as markup.
    std::string getXMLStringOfNode() const;
    /// The markup of the first child alone; empty when there is no child.
    std::string getNodeXMLString() const;

private:
    friend class XMLParser;

    XMLNodePtr(std::shared_ptr<pugi::xml_document> document, pugi::xml_node node);

    pugi::xml_node node() const;
    XMLNodePtr handleTo(pugi::xml_node element) const;

    std::shared_ptr<pugi::xml_document> document_;
    pugi::xml_node_struct* node_ = nullptr;
};

}  // namespace orvane::Pellworth
