#pragma once

#include <string>

/// What the panel tells the user interface, the container and its neighbours about its products.
namespace orvane::Pellworth {

/// Shows the spinner in place of the product list.
void sendProductsInfoToUI(bool isPanelLoading);

/// The installed products, and those that this system cannot run.
std::string getApplicationsStateXml();
void sendAppStateChangedNotificationDataToUHW();
void sendInstalledAppsDataToLearnPanel();

/// Brings the panel's tab to the front.
void showTab();

}  // namespace orvane::Pellworth
