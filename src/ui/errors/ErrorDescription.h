#pragma once

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

class Localizer;
class XMLNodePtr;

/// An error document read back into the display texts that the container's error dialog shows.
struct ErrorDescription {
    /// Without a localiser every localised text reads as empty and no placeholder is filled.
    explicit ErrorDescription(Localizer* localizer = nullptr) : localizer_(localizer) {}

    bool isModal = false;
    bool isRecoverable = false;
    bool showScrim = false;
    bool showCustomerSupportLink = false;
    /// The context that a modal dialog carries; not part of the document.
    std::string dialogContext;
    std::string title;
    /// A text id, not resolved.
    std::string subTitle;
    std::string description;
    std::map<std::string, std::string> errorData;
    std::vector<std::string> descriptionLines;
    std::string context;
    std::string inlineButtonGlosID;
    std::string primaryButtonText;
    std::string secondaryButtonText;
    std::string tertiaryButtonText;
    Hyperlink errorLink;
    LearnMoreMode learnMoreMode = LearnMoreMode::ErrorDialog;
    std::string learnMoreURL;

    /// False, with nothing changed, when the text does not parse.
    bool initFromXml(const std::string& errorXml);
    /// The same for the document's root element.
    void initFromNode(const XMLNodePtr& object);

    std::string resolveParameter(const ErrorParameter& parameter) const;
    /// Resolves the text and replaces "{0}", "{1}" and so on by the resolved parameters.
    std::string formatWithParameters(const ErrorParameter& text, const std::vector<ErrorParameter>& parameters) const;

private:
    void readTexts(const XMLNodePtr& object);
    void readLinks(const XMLNodePtr& object);
    std::string localize(const std::string& id) const;

    Localizer* localizer_;
};

}  // namespace orvane::Pellworth
