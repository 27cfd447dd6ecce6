#pragma once

#include <string>

namespace orvane::Pellworth {

class XMLNodePtr;

/// The user's panel-wide preferences. The flags hold the texts "0" and "1".
struct GlobalPreferences {
    // The network proxy's credentials live in memory only: they are never stored and never logged.
    std::string proxyUserName;
    std::string proxyPassword;

    /// The stored preferences have been read since the start or the last reset.
    bool loaded = false;

    /// Written with the document and never read back.
    std::string ktrVersion;
    /// Stored with the container's notification preferences, not in the document.
    std::string showOSNotification = "1";
    std::string wasQM2016BannerCancelClicked = "0";
    std::string wasQM2015_1_BannerCancelClicked = "0";
    std::string wasCurVersionUnApplicableBannerCancelClicked = "0";
    std::string wasUpdateAllHidden = "0";
    /// The filter that the user chose last.
    std::string lastVisitedCategory;
    /// A text that the user interface keeps here for itself.
    std::string UIPreferences;

    /// Reads a "ktrPreferences" document; false, with nothing changed, when the text does not parse.
    bool readFromXml(const std::string& preferencesXml);
    /// Appends the "globalPref" section to the root of a "ktrPreferences" document.
    void writeXml(const XMLNodePtr& root) const;
};

}  // namespace orvane::Pellworth
