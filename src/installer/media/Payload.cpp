#include "installer/media/Payload.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "installer/media/SetupManifest.h"
#include "installer/media/SystemInfo.h"
#include "util/Log.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"Payload"};

PayloadType typeNamed(std::string_view text) {
    if (text == "protected") return PayloadType::Protected;
    if (text == "langPack") return PayloadType::LangPack;
    return text == "patch" ? PayloadType::Patch : PayloadType::Regular;
}

bool isExcludedOn(const XMLParser& info, const SystemInfo& system) {
    if (!system.is64BitWindows() || system.osName.empty()) return false;
    const XMLNodePtr systems = info.getNodeForXQuery("/PayloadInfo/SystemRequirements/OS/Windows");
    return systems.child(system.osName).text("Exclude/Only64Bit") == "1";
}

bool hasSelectedDependent(const DependencyLinks& links) {
    return std::ranges::any_of(links.dependents, &Payload::selected);
}

auto servesLanguage(const std::string& language) {
    return [&language](const Payload* payload) { return payload->languages.contains(language); };
}

}  // namespace

Payload::Payload(std::string payloadId, std::string payloadFamily, std::string payloadName, std::string payloadVersion,
                 std::string_view typeText)
    : id(std::move(payloadId)),
      family(std::move(payloadFamily)),
      name(std::move(payloadName)),
      version(std::move(payloadVersion)),
      type(typeNamed(typeText)) {}

bool Payload::parsePayloadInfo(std::string_view xml, const SystemInfo& system) {
    const XMLParser info = XMLParser::fromString(xml);
    if (!info) return false;

    languageIndependent = info.text("/PayloadInfo/Languages/@languageIndependent") == "1";
    for (std::string& language : info.stringValueListForXQuery("/PayloadInfo/Languages/Language")) {
        if (!language.empty()) languages.insert(std::move(language));
    }
    productName = info.text("/PayloadInfo/InstallerProperties/Property[@name = 'ProductName']");
    isX64 = info.text("/PayloadInfo/BuildInfo/Property[@name = 'ProcessorFamily']") == "x64";
    isComponent = info.nodeExistsXQuery("/PayloadInfo/ThirdPartyComponent");
    uiParentName = info.text("/PayloadInfo/UIParent/UIParentProductInfo/ProductName");
    uiParentFamily = info.text("/PayloadInfo/UIParent/UIParentProductInfo/Family");
    const std::string hide =
        info.text("/PayloadInfo/UICustomization/Property[@name='UI_Visibility_Disable_x86_payload_on_x64_OS']");
    hideOnX64 = hide == "1" || hide == "true";
    launchPath = info.text("/PayloadInfo/AppLaunch/@path");
    systemRequirementsNotMet = isExcludedOn(info, system);
    return true;
}

bool Payload::hasDependents() const {
    return !critical.dependents.empty() || !required.dependents.empty() || !recommended.dependents.empty();
}

bool Payload::isApplicableForLanguage(const std::string& language) const {
    if (languageIndependent && langPacks.empty()) return true;
    return languages.contains(language) || std::ranges::any_of(langPacks, servesLanguage(language));
}

bool Payload::isApplicableWithDependencies(const std::string& language) const {
    const auto passes = [&](const PayloadList& group) { return isGroupApplicable(group, language); };
    const auto isUsable = [&](const Payload* pack) { return pack->applicable || !pack->languages.contains(language); };
    return !language.empty() && std::ranges::all_of(critical.groups, passes) &&
           std::ranges::all_of(required.groups, passes) && std::ranges::all_of(langPacks, isUsable);
}

bool Payload::isGroupApplicable(const PayloadList& group, const std::string& language) const {
    if (group.size() == 1) return group.front()->applicable;

    const auto member = std::ranges::find_if(group, servesLanguage(language));
    if (member == group.end()) {
        log.warn("No doppelganger payload is applicable for language for payload : %s ", name);
        return false;
    }
    if (!(*member)->applicable) {
        log.warn(
            "Payload %s has critical/required dependency on %s, which is disabled for this session. The payload would also be disabled",
            name, (*member)->name);
    }
    return (*member)->applicable;
}

void Payload::setInitialSelection(const SetupManifest& manifest) {
    const bool deselected = kind == PayloadKind::STI && !isDriver && manifest.isDeselected(name, family);
    setSelection(!deselected, /*isListed=*/true);
}

bool SelectionLink::passesOn() const {
    return kind != SelectionLinkKind::Patch || target->disabled;
}

std::vector<SelectionLink> Payload::selectionLinks() const {
    std::vector<SelectionLink> links;
    const auto add = [&links](SelectionLinkKind kind, const PayloadList& targets) {
        for (Payload* target : targets) links.push_back({kind, target});
    };
    add(SelectionLinkKind::UIChild, uiChildren);
    add(SelectionLinkKind::LangPack, langPacks);
    for (const DependencyLinks* strength : {&required, &recommended, &critical}) {
        for (const PayloadList& group : strength->groups) add(SelectionLinkKind::Dependency, group);
    }
    add(SelectionLinkKind::Patch, patches);
    return links;
}

void Payload::handSelectionOn(const SelectionLink& link, const std::string& language,
                              const SetupManifest& manifest) const {
    Payload& target = *link.target;
    switch (link.kind) {
        case SelectionLinkKind::UIChild: return target.setSelection(target.selected, /*isListed=*/selected);
        case SelectionLinkKind::LangPack:
            return target.setSelection(selected && target.languages.contains(language), target.listed);
        case SelectionLinkKind::Dependency: return target.selectAsDependency(selected, manifest);
        case SelectionLinkKind::Patch: return target.setSelection(selected, target.listed);
    }
}

/// What a selected payload cannot do without is installed unasked; what it only recommends stays a choice.
void Payload::selectAsDependency(bool dependentSelected, const SetupManifest& manifest) {
    if (hasSelectedDependent(critical) || hasSelectedDependent(required)) {
        setSelection(/*isSelected=*/true, /*isListed=*/false);
    } else if (hasSelectedDependent(recommended)) {
        setSelection(selected || (dependentSelected && !manifest.isDeselected(name, family)), /*isListed=*/true);
    } else {
        setSelection(/*isSelected=*/false, /*isListed=*/false);
    }
}

/// Whatever the rule, a disabled payload is neither.
void Payload::setSelection(bool isSelected, bool isListed) {
    selected = isSelected && !disabled;
    listed = isListed && !disabled;
}

}  // namespace orvane::Pellworth
