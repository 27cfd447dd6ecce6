#pragma once

#include <string>

/// What the panel tells the user interface, the container and its neighbours about its products.
namespace orvane::Pellworth {

class ProductSessionData;

/// Shows the list's spinner, and says whether the panel is loading.
void sendProductsInfoToUI(bool panelLoading);
/// Scrolls the product's row into view.
void sendProductContextToUI(const std::string& productKey);

/// One step in the life of an installation, update or uninstallation. Empty members are not sent.
struct DeploymentEvent {
    /// "Install", "Update" and "Uninstall" report completed work; others are such as "Install-Start".
    std::string eventType;
    std::string errorType;
    std::string errorCode;
    std::string progress;
    /// Completed work is not followed by the lists of installed applications.
    bool skipFollowUps = false;
};

void sendProductDeploymentEvent(const ProductSessionData& product, const DeploymentEvent& event);
/// Reports as a failed installation that the catalogue lacks a product which was asked for.
void sendUnknownProductEvent(const std::string& code, const std::string& version);

/// The products that will be installed, or can be updated, without the user's asking.
void sendAutoInstallStatus();
void sendAppsUpdateStatus();

/// The "applications" document: the installed products, then those that this system cannot run.
std::string getApplicationsStateXml();
void sendAppStateChangedNotificationDataToUHW();
void sendInstalledAppsDataToLearnPanel();

/// Reports the products whose install folder has been moved.
void sendMovedAppsAnalytics();

// Requests to select the panel's tab.
void showTab();
void showTabSilently();
void switchTabAndLaunchMavikIfNotRunning();

}  // namespace orvane::Pellworth
