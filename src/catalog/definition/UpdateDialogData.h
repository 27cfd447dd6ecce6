#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::Pellworth {

class XMLParser;

/// The texts of the dialog shown before a version replaces an installed one. A channel gives the title and the two
/// maps; a product may carry a record of its own.
struct FullAppUpdateDialogData {
    /// Reads the title and the texts by locale.
    void readTexts(const XMLParser& document);

    bool doNotShow = false;
    bool useCurrentVersionUpdateDialogData = false;
    std::string dialogTitle;
    std::map<std::string, std::string> dialogMessages;  ///< by locale
    std::map<std::string, std::string> learnMoreLinks;  ///< by locale
};

/// One check box of the current-version update dialog.
struct UpdateDialogOption {
    static constexpr std::string_view kImportPreferences = "importPreferences";
    static constexpr std::string_view kRemoveOld = "removeOld";

    std::string name;
    bool defaultValue = true;
    bool show = true;
    bool isEditable = true;
};

/// Two bounding versions; an empty text leaves that end open.
struct VersionRange {
    std::string from;
    std::string to;
};

/// The choices of the dialog shown before an update to the current version group.
struct CurrentVersionUpdateDialogData {
    /// A title that a product asks for in place of the standard one.
    struct TitleOverride {
        bool enabled = false;
        std::string name;
        std::string key;  ///< of the localised title
        std::vector<std::string> values;
        VersionRange installedVersionRange;
    };

    /// A channel writes the fields of an option as attributes, a product as child elements.
    enum class OptionForm { Attributes, Elements };

    /// Reads `showDialog` and the options.
    void readChoices(const XMLParser& document, OptionForm form);

    bool showDialog = true;
    std::vector<UpdateDialogOption> options;
    TitleOverride titleOverride;
};

}  // namespace orvane::Pellworth
