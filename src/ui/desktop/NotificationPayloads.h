#pragma once

#include <string>
#include <vector>

/// The "product" documents that desktop notifications carry.
namespace orvane::Pellworth {

/// What every payload begins with.
struct NotifiedProduct {
    std::string productName;
    /// The product's key.
    std::string iconId;
    std::string iconPath;
};

/// An update is available.
struct UpdateNotificationPayload {
    NotifiedProduct product;
    /// The product's key, by which the service finds its notification again.
    std::string updateContext;
    std::vector<std::string> infoList;
    bool rebootRequired = false;
    /// A new version that replaces the installed one, rather than an update of it.
    bool isAppUpdate = false;
    std::string prodInfoURL;
};

/// A new application is available.
struct NewAppNotificationPayload {
    NotifiedProduct product;
    std::string updateContext;
    /// "install" or "try".
    std::string mode;
    std::string version;
    std::string prodInfoURL;
};

/// An installation or an update has finished.
struct InstallCompletePayload {
    NotifiedProduct product;
    std::string launchPath;
    std::string version;
    std::string prodInfoURL;
    std::string prodTutorialURL;
    std::string productLanguage;
    bool willLaunch = false;
};

std::string writeUpdatePayloadXml(const UpdateNotificationPayload& payload);
std::string writeNewVersionPayloadXml(const NewAppNotificationPayload& payload);
std::string writeInstallCompletePayloadXml(const InstallCompletePayload& payload);

}  // namespace orvane::Pellworth
