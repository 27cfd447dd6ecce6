#pragma once

#include <string>

/// Steps that the product, session, installation and update workflows share.
namespace orvane::Pellworth {

class ProductSessionData;
enum class RefreshTrigger;

/// Resolves every product anew and sends the list.
void resolveAndRefreshProductList();
/// The same, now or when the last session has ended.
void refreshProductListWhenIdle();
/// Sets one of the global data's pending-refresh flags, and closes the sessions that only an error keeps open.
void deferUntilSessionsEnd(bool& pendingFlag);
/// Runs the first of the refreshes that were put off, once no session runs and the load has ended or stopped.
/// True when that was a reload of the panel.
bool runDeferredRefresh();

/// Stamps the refresh times and reloads the panel, now or when the last session and the load have ended. With
/// `fetchFeatureData`, which a new profile asks for, the container is first asked for the feature flags. For the worker
/// only.
void updateUserProfileTimestamps(bool fetchFeatureData);
/// Has the container fetch the user's profile anew; its "UpdateUserProfile" then reloads the panel.
void requestExplicitProfileRefresh(RefreshTrigger trigger);

/// Whether every system library that the product names in "CheckForOSComponents" loads.
bool checkForOSComponents(const ProductSessionData& product);
bool canInstallWithCurrentRights();
/// Whether the request for the product asks for it to be started once it is installed.
bool launchesAfterInstall(const ProductSessionData& product);

/// Looks again, after an installation or an update, for the updates that apply to the product.
void refreshProductSessionData(ProductSessionData& product);

/// "code_version" of every installed product, joined with commas.
std::string getProductsCodeVersionList();

}  // namespace orvane::Pellworth
