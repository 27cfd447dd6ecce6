#pragma once

#include "framework/Notification.h"

namespace orvane::Pellworth {

struct MessageDataVo;
class ProductSessionData;
struct ResolveLanguageRequest;

struct ResolveProductsFlags {
    /// Also resolves a product that was just installed.
    bool force = false;
};

/// The defaults are what a send without a body means.
struct ProductListRefreshFlags {
    /// Otherwise only the products that are not busy are listed.
    bool fullRefresh = true;
    /// Sends the desktop notifications about updates before the list.
    bool notifyUpdatesFirst = false;
    bool fullAppsRefresh = false;
};

// The catalogue, the icons and the user context.
inline constexpr NotificationName<> kFetchAvailableProducts{"FETCH_AVAILABLE_PRODUCTS"};
inline constexpr NotificationName<> kParseAvailableProducts{"PARSE_AVAILABLE_PRODUCTS"};
inline constexpr NotificationName<> kPrefetchProductsIcons{"PREFETCH_PRODUCTS_ICONS"};
inline constexpr NotificationName<MessageDataVo> kIconsPrefetchResult{"ICONS_PREFETCH_RESULT"};
inline constexpr NotificationName<> kInvalidateIconsEtag{"INVALIDATE_ICONS_ETAG_COMMAND"};
inline constexpr NotificationName<> kPrefetchUserContext{"PREFETCH_USER_CONTEXT_COMMAND"};
inline constexpr NotificationName<MessageDataVo> kPrefetchUserContextCallback{"PREFETCH_USER_CONTEXT_CALLBACK"};
inline constexpr NotificationName<> kParseUserContext{"PARSE_USER_CONTEXT_COMMAND"};

// Choosing each product's language and install state.
inline constexpr OptionalBodyName<ResolveProductsFlags> kResolveAllProductsInList{
    "RESOLVE_ALL_PRODUCTS_IN_LIST_COMMAND"};
inline constexpr NotificationName<> kResolveAllStandalonePatches{"RESOLVE_ALL_STANDALONE_PATCHES_COMMAND"};
inline constexpr NotificationName<> kResolveAndRefreshAllProducts{"RESOLVE_AND_REFRESH_ALL_PRODUCTS_COMMAND"};
inline constexpr NotificationName<ResolveLanguageRequest> kResolveInstallLanguageForSingleProduct{
    "RESOLVE_INSTALL_LANGUAGE_FOR_SINGLE_PRODUCT_COMMAND"};
inline constexpr NotificationName<ProductSessionData> kResolveDependenciesForSingleProduct{
    "RESOLVE_DEPENDENCIES_FOR_SINGLE_PRODUCT_COMMAND"};

// What the user interface shows.
inline constexpr OptionalBodyName<ProductListRefreshFlags> kRefreshProductsArrayList{
    "REFRESH_PRODUCTS_ARRAY_LIST_COMMAND"};
inline constexpr NotificationName<> kRefreshBanner{"REFRESH_BANNER_COMMAND"};

}  // namespace orvane::Pellworth
