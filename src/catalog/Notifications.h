#pragma once

#include <string>

#include "catalog/product/ProductFwd.h"
#include "framework/Notification.h"

namespace orvane::Pellworth {

struct MessageDataVo;

struct ResolveProductsFlags {
    /// Resolve even the products that have just been installed.
    bool force = false;
};

struct ResolveLanguageRequest {
    ProductPtr product;
    /// Resolve it even when it has just been installed.
    bool force = false;
    /// Empty for the panel's install language.
    std::string language;
};

struct ProductListRefreshFlags {
    /// When false, busy products are left out and the user interface keeps their rows.
    bool fullRefresh = true;
    /// Announce new versions and updates on the desktop first.
    bool notifyUpdatesFirst = false;
    /// The list follows a complete reload, and so brings the feature flags and the interface's own preferences.
    bool fullAppsRefresh = false;
};

// The catalogue.
inline constexpr NotificationName<> kFetchAvailableProducts{"FETCH_AVAILABLE_PRODUCTS"};
inline constexpr NotificationName<> kParseAvailableProducts{"PARSE_AVAILABLE_PRODUCTS"};

// Icons.
inline constexpr NotificationName<> kPrefetchProductsIcons{"PREFETCH_PRODUCTS_ICONS"};
inline constexpr NotificationName<MessageDataVo> kIconsPrefetchResult{"ICONS_PREFETCH_RESULT"};
inline constexpr NotificationName<> kInvalidateIconsEtag{"INVALIDATE_ICONS_ETAG_COMMAND"};

// User contexts.
inline constexpr NotificationName<> kPrefetchUserContext{"PREFETCH_USER_CONTEXT_COMMAND"};
inline constexpr NotificationName<MessageDataVo> kPrefetchUserContextCallback{"PREFETCH_USER_CONTEXT_CALLBACK"};
inline constexpr NotificationName<MessageDataVo> kParseUserContext{"PARSE_USER_CONTEXT_COMMAND"};

// Install languages, install states and dependencies.
inline constexpr OptionalBodyName<ResolveProductsFlags> kResolveAllProductsInList{
    "RESOLVE_ALL_PRODUCTS_IN_LIST_COMMAND"};
inline constexpr NotificationName<> kResolveAllStandalonePatches{"RESOLVE_ALL_STANDALONE_PATCHES_COMMAND"};
inline constexpr NotificationName<> kResolveAndRefreshAllProducts{"RESOLVE_AND_REFRESH_ALL_PRODUCTS_COMMAND"};
inline constexpr NotificationName<ResolveLanguageRequest> kResolveInstallLanguageForSingleProduct{
    "RESOLVE_INSTALL_LANGUAGE_FOR_SINGLE_PRODUCT_COMMAND"};
inline constexpr NotificationName<ProductSessionData> kResolveDependenciesForSingleProduct{
    "RESOLVE_DEPENDENCIES_FOR_SINGLE_PRODUCT_COMMAND"};

// What the user sees.
inline constexpr OptionalBodyName<ProductListRefreshFlags> kRefreshProductsArrayList{
    "REFRESH_PRODUCTS_ARRAY_LIST_COMMAND"};
inline constexpr NotificationName<> kRefreshBanner{"REFRESH_BANNER_COMMAND"};

}  // namespace orvane::Pellworth
