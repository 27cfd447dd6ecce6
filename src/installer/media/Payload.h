#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::Pellworth {

class Payload;
class SetupManifest;
struct SystemInfo;

/// Payloads of one media, which owns them.
using PayloadList = std::vector<Payload*>;

/// What the media database says a payload is.
enum class PayloadType { Regular, Protected, LangPack, Patch };

/// What a payload is within its media.
enum class PayloadKind {
    Unmarked = 0,
    PP = 1,   ///< a product: a regular payload that nothing depends on
    STI = 2,  ///< shared technology: a regular payload that others depend on
    LangPack = 3,
    Patch = 4,
    Protected = 5,
    Component = 6,  ///< a third party's payload that nothing depends on
};

/// One row of the media's dependency table.
struct DependencyRecord {
    std::string otherPayloadId;
    /// "critical", "required", "recommended", "langPack", "patch" or "conflict".
    std::string type;
    std::string productFamily;
    std::string productName;
};

/// How a payload hands its selection on to another.
enum class SelectionLinkKind { UIChild, LangPack, Dependency, Patch };

/// One payload whose selection depends on the payload that has this link.
struct SelectionLink {
    SelectionLinkKind kind;
    Payload* target;

    /// Whether the target hands the selection further on: all do but a patch that is not disabled.
    bool passesOn() const;
};

/// A payload's dependencies of one strength, in both directions.
struct DependencyLinks {
    /// One group for each dependency; the members of a group are alternatives.
    std::vector<PayloadList> groups;
    PayloadList dependents;
};

/// One installable unit of a media, with its links to the others and the rules that select it.
class Payload {
public:
    Payload(std::string payloadId, std::string payloadFamily, std::string payloadName, std::string payloadVersion,
            std::string_view typeText);
    Payload(const Payload&) = delete;
    Payload& operator=(const Payload&) = delete;

    /// False when the text is no XML document.
    bool parsePayloadInfo(std::string_view xml, const SystemInfo& system);

    bool hasDependents() const;

    bool isApplicableForLanguage(const std::string& language) const;
    /// For use once every payload's `applicable` is set.
    bool isApplicableWithDependencies(const std::string& language) const;

    void setInitialSelection(const SetupManifest& manifest);
    /// The payloads whose selection depends on this one's, in the order in which they take it.
    std::vector<SelectionLink> selectionLinks() const;
    /// Gives the target of one of its links what this payload's selection means for it.
    void handSelectionOn(const SelectionLink& link, const std::string& language, const SetupManifest& manifest) const;

    // From the database
    const std::string id;
    const std::string family;
    const std::string name;
    const std::string version;
    const PayloadType type;
    std::vector<DependencyRecord> dependencyRecords;

    // From the PayloadInfo document
    std::set<std::string> languages;
    bool languageIndependent = false;
    std::string productName;
    bool isX64 = false;
    bool isComponent = false;
    std::string uiParentName;
    std::string uiParentFamily;
    bool hideOnX64 = false;
    std::string launchPath;
    bool systemRequirementsNotMet = false;

    // Its place in the media
    PayloadKind kind = PayloadKind::Unmarked;
    bool isDriver = false;
    bool hiddenOnX64 = false;
    DependencyLinks critical;
    DependencyLinks required;
    DependencyLinks recommended;
    PayloadList langPacks;
    PayloadList patches;
    PayloadList uiChildren;

    // Its part in one installation
    bool applicable = false;
    bool disabled = false;
    bool selected = false;
    /// It may appear in the deployment document.
    bool listed = false;

private:
    bool isGroupApplicable(const PayloadList& group, const std::string& language) const;
    void selectAsDependency(bool dependentSelected, const SetupManifest& manifest);
    void setSelection(bool isSelected, bool isListed);
};

}  // namespace orvane::Pellworth
