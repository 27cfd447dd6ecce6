#include "ui/errors/ErrorDescription.h"

#include "util/localisation/LocalizationKey.h"
#include "util/localisation/Localizer.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

ErrorParameter readText(const XMLNodePtr& element) {
    return {element.text(), element.attribute("type") == "glos" ? TextType::LocalizedId : TextType::Literal};
}

std::vector<ErrorParameter> readParameters(const XMLNodePtr& list) {
    std::vector<ErrorParameter> parameters;
    for (const XMLNodePtr& parameter : list.children("parameter")) parameters.push_back(readText(parameter));
    return parameters;
}

}  // namespace

bool ErrorDescription::initFromXml(const std::string& errorXml) {
    const XMLParser document = XMLParser::fromString(errorXml);
    if (document) initFromNode(document.getNodeForXQuery("/object"));
    return static_cast<bool>(document);
}

void ErrorDescription::initFromNode(const XMLNodePtr& object) {
    context = object.childText("context");
    isRecoverable = object.childText("isRecoverable") == "true";
    showScrim = object.childText("showScrim") == "true";
    isModal = object.childText("isModal") == "true";
    showCustomerSupportLink = object.childText("showCustomerSupportLink") == "true";
    errorData = object.child("errorData").getMapFromNode();

    primaryButtonText = localize(object.childText("primaryButtonGlosID"));
    secondaryButtonText = localize(object.childText("secondaryButtonGlosID"));
    tertiaryButtonText = localize(object.childText("tertiaryButtonGlosID"));
    inlineButtonGlosID = object.childText("inlineButtonGlosID");

    readTexts(object);
    readLinks(object);
}

void ErrorDescription::readTexts(const XMLNodePtr& object) {
    title =
        formatWithParameters(readText(object.child("errTitle")), readParameters(object.child("errTitleParameters")));
    subTitle = object.childText("subTitleGlosID");
    description =
        formatWithParameters(readText(object.child("errDesc")), readParameters(object.child("errDescParameters"))) +
        object.childText("errorDescSuffix");

    descriptionLines.clear();
    for (const XMLNodePtr& line : object.child("errorDescList").children("description")) {
        const XMLNodePtr prefix = line.child("prefixParameter");
        if (!prefix) continue;
        descriptionLines.push_back(resolveParameter(readText(prefix)) +
                                   resolveParameter(readText(line.child("valueParameter"))));
    }
}

void ErrorDescription::readLinks(const XMLNodePtr& object) {
    const XMLNodePtr link = object.child("errorLink");
    const bool isFile = link.attribute("type") == linkTypeName(LinkType::File);
    errorLink = {.type = isFile ? LinkType::File : LinkType::Url,
                 .text = localize(link.attribute("textGlossetId")),
                 .target = isFile ? link.text() : localize(link.text())};

    const XMLNodePtr learnMore = object.child("learnMore");
    const bool opensAddress = learnMore.attribute("mode") == "URL";
    learnMoreMode = opensAddress ? LearnMoreMode::Url : LearnMoreMode::ErrorDialog;
    if (opensAddress) learnMoreURL = learnMore.attribute("URL");
}

std::string ErrorDescription::resolveParameter(const ErrorParameter& parameter) const {
    return parameter.type == TextType::LocalizedId ? localize(parameter.value) : parameter.value;
}

std::string ErrorDescription::formatWithParameters(const ErrorParameter& text,
                                                   const std::vector<ErrorParameter>& parameters) const {
    std::string result = resolveParameter(text);
    if (localizer_ == nullptr) return result;

    int index = 0;
    for (const ErrorParameter& parameter : parameters) {
        result = replaceParameter(result, resolveParameter(parameter), index++);
    }
    return result;
}

std::string ErrorDescription::localize(const std::string& id) const {
    return localizer_ != nullptr && !id.empty() ? localizer_->getLocalizedString(id) : std::string();
}

}  // namespace orvane::Pellworth
