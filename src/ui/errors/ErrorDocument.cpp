#include "ui/errors/ErrorDocument.h"

#include "ui/errors/GenericFatalErrorVo.h"
#include "util/xml/XMLNodePtr.h"

namespace orvane::Pellworth {
namespace {

const char* textTypeName(TextType type) {
    return type == TextType::LocalizedId ? "glos" : "text";
}

void addText(const XMLNodePtr& parent, const char* name, const ErrorParameter& text) {
    parent.addChildToNode(name, text.value).addAttributeToNode("type", textTypeName(text.type));
}

void addParameters(const XMLNodePtr& parent, const char* name, const std::vector<ErrorParameter>& parameters) {
    const XMLNodePtr list = parent.addChildToNode(name);
    for (const ErrorParameter& parameter : parameters) addText(list, "parameter", parameter);
}

void addTexts(const XMLNodePtr& root, const BaseErrorVo& error) {
    addText(root, "errTitle", {error.errTitle, TextType::LocalizedId});
    addParameters(root, "errTitleParameters", error.errTitleParameters);
    addText(root, "errDesc", {error.errDesc, TextType::LocalizedId});
    addParameters(root, "errDescParameters", error.errDescParameters);

    const XMLNodePtr list = root.addChildToNode("errorDescList");
    for (const ErrorDescListEntry& entry : error.errorDescList) {
        const XMLNodePtr line = list.addChildToNode("description");
        addText(line, "valueParameter", entry.valueParameter);
        addText(line, "prefixParameter", entry.prefixParameter);
    }
}

void addLink(const XMLNodePtr& root, const Hyperlink& link) {
    if (link.target.empty()) return;
    root.addChildToNode("errorLink", link.target)
        .addAttributeToNode("textGlossetId", link.text)
        .addAttributeToNode("type", linkTypeName(link.type));
}

void addLearnMore(const XMLNodePtr& root, const BaseErrorVo& error) {
    const XMLNodePtr learnMore = root.addChildToNode("learnMore");
    if (error.learnMoreMode == LearnMoreMode::Url) {
        learnMore.addAttributeToNode("mode", "URL").addAttributeToNode("URL", error.learnMoreURL);
    } else {
        learnMore.addAttributeToNode("mode", "errorDialog");
    }
}

}  // namespace

void buildErrorDataXml(const XMLNodePtr& root, const BaseErrorVo& error) {
    const XMLNodePtr options = root.addChildToNode("errorData");
    for (const auto& [name, value] : error.errorData) options.add(name, value);
    root.add("errType", error.errType).add("errCode", error.errCode);
    addTexts(root, error);
    root.add("isRecoverable", error.errCategory != ErrCategory::Fatal).add("showCustomerSupportLink", true);
    if (error.showScrim) root.add("showScrim", true);
    root.addUnlessEmpty("errorDescSuffix", error.errorDescSuffix);
    addLink(root, error.errorLink);
    root.addUnlessEmpty("inlineButtonGlosID", error.inlineButtonGlosID);
    root.addUnlessEmpty("subTitleGlosID", error.subTitleGlosID);
    addLearnMore(root, error);
    root.add("hideInlineButton", error.hideInlineButton ? "True" : "False");  // The UI relies on the capitals.
}

XMLNodePtr buildErrorDocument(const std::string& context, const BaseErrorVo& error) {
    XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("object");
    buildErrorDataXml(root.add("context", context), error);
    return root;
}

XMLNodePtr buildErrorCodeDocument(const std::string& errorCode, const std::string& errorType) {
    GenericFatalErrorVo error;
    error.errCode = errorCode;
    error.errType = errorType;
    XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("object");
    buildErrorDataXml(root, error);
    return root;
}

}  // namespace orvane::Pellworth
