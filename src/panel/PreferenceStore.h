#pragma once

#include <string>
#include <string_view>

#include "ui/preferences/ProdPreferences.h"

/// The user's preferences in the container's store. A save is true when the store accepted it.
namespace orvane::Pellworth {

/// What the store answers for a user who has no preferences yet. It is a mark, not a document to read.
inline constexpr std::string_view kNoPreferencesXml = "<ktrPreferences/>";

/// The stored "ktrPreferences" document, or kNoPreferencesXml; empty when the store is silent.
std::string readPreferenceXml();
/// Stores the product preferences and the global preferences of the global session.
bool savePreference();
/// Stores the choice, and then hands it to every product that is not busy.
bool saveTarnwickPreference(RemoveOldVersions choice);

/// "1" when nothing is stored.
std::string readNotificationPreference(std::string_view key);
bool saveNotificationPreference(std::string_view key, std::string_view value);

/// Lets the preferences view accept changes, or not. Does nothing while the panel is hidden.
void setPreferencesEnabled(bool enabled);

/// Keeps the credentials of a "proxy-preferences" document in memory and hands them to the interface layer.
void applyProxyPreferences(const std::string& xml);

}  // namespace orvane::Pellworth
