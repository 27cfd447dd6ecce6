#pragma once

#include <string>

/// What the user can do in the banners above the list.
namespace orvane::Pellworth {

class UserAction;

// The banner of a new release.
void openReleaseBannerLink(const UserAction& click);
void dismissReleaseBanner(const UserAction& click);

// The banner that says that this system cannot run the current versions.
void openUnsupportedSystemLink(const UserAction& click);
void dismissUnsupportedSystemBanner(const UserAction& click);

// The update-all banner.
void updateAllCurrentVersions(const UserAction& click);
void openUpdateAllLink(const UserAction& click);
/// Puts the banner away for good, and reports that the user chose to update everything.
void recordUpdateAllChoice(const std::string& requestSource = {});

void openMobileAppsLink(const UserAction& click);
/// Hands the text of the search box to the neighbouring search panel.
void sendVarnelSearchMessage(const UserAction& search);
/// A request of the personalised banner's own page.
void HandleMessagesFromUI(const UserAction& action);

}  // namespace orvane::Pellworth
