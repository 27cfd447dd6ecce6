#pragma once

#include <string>
#include <string_view>

namespace orvane::Pellworth {

class ProductSessionData;

/// How a request of the home panel ended, in its own words.
namespace HomePanelStatus {
inline constexpr std::string_view kCompleted = "Completed";
inline constexpr std::string_view kCancelled = "Cancelled";
inline constexpr std::string_view kAdminPrivilegeFailed = "AdminPrivilegeFailed";
inline constexpr std::string_view kAppUnknown = "AppUnknown";
inline constexpr std::string_view kAppIncompatible = "AppIncompatible";
inline constexpr std::string_view kAppsRefreshStarted = "appsRefreshStarted";
inline constexpr std::string_view kLoading = "loading";
inline constexpr std::string_view kLoadingFailed = "loading_failed";
}  // namespace HomePanelStatus

/// The command by which the home panel asks for the listing.
inline constexpr std::string_view kListingCommand = "getAppsAndServicesList";

/// Tells the home panel how its `command` ended. `product` may be null; it explains an incompatibility.
void sendStatusToQMHome(const ProductSessionData* product, std::string_view status, std::string_view command = {},
                        std::string_view qorCode = {}, std::string_view version = {});

/// Tells the home panel how the product's running operation ended, if it asked for the operation or is connected.
/// The completion of a hidden product is its business only when it asked.
void reportOutcomeToQMHome(const ProductSessionData& product, std::string_view status);

}  // namespace orvane::Pellworth
