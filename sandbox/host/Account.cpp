#include "sandbox/host/Account.h"

#include "sandbox/container/Container.h"

namespace sandbox {
namespace {

std::string profileXml() {
    return XMLNodePtr::createNodeWithNameAndValue("profileData")
        .add("AccessToken", Account::kAccessToken)
        .add("RefreshToken", Account::kRefreshToken)
        .add("UserID", Account::kUserID)
        .add("Name", "Sam Ple")
        .add("FirstName", "Sam")
        .add("LastName", "Ple")
        .add("Email", "sam@users.example")
        .add("CountryCode", "US")
        .add("DeviceID", "sandbox-device")
        .getXMLStringOfNode();
}

}  // namespace

Account::Account(Container& container) : container_(container) {
    container.addSecret(kAccessToken);
    container.addSecret(kRefreshToken);
    // The module speaks to that service over the real network.
    setFeature(kPersonalisedBanners, false);
}

void Account::signIn() {
    signedIn_ = true;
    postFeatures();
    container_.post({.name = "SignInComplete", .xml = proxyPreferences(), .enableLog = false});
}

void Account::signOut() {
    container_.send("SigningOut", "<xmlData><guid>4F2A9C</guid><explicit>1</explicit></xmlData>");
    signedIn_ = false;
    container_.post({"SignedOut"});
}

void Account::setFeature(const std::string& name, bool enabled, const std::string& data) {
    const std::scoped_lock lock(mutex_);
    // Of two entries with one name, the later counts.
    const XMLNodePtr entry = features_.addChildToNode("feature-entry");
    entry.addAttributeToNode("id", name).addAttributeToNode("state", enabled ? "ENABLED" : "DISABLED");
    entry.addUnlessEmpty("data", data);
}

void Account::setProxyCredentials(const std::string& user, const std::string& password) {
    if (!password.empty()) container_.addSecret(password);
    const std::scoped_lock lock(mutex_);
    proxy_ = XMLNodePtr::createNodeWithNameAndValue("proxy-preferences");
    proxy_.add("proxy-user", user).add("proxy-password", password);
}

std::string Account::proxyPreferences() const {
    const std::scoped_lock lock(mutex_);
    return proxy_.getXMLStringOfNode();
}

std::optional<std::string> Account::receive(const Message& message) {
    const std::string& name = message.name;
    if (name == "GetUserProfileXml") return signedIn_ ? profileXml() : "";
    if (name == "GetProxyCredentials") return proxyPreferences();
    if (name == "getVKSClientID") return kClientID;
    if (name == "OpenVKSJumpURL" || name == "LaunchVKSJumpURL") return signedIn_ ? "0" : "1";
    if (name == "RegisterObservers") return "true";
    if (name == "fetchYBNData") {
        postFeatures();
        return "true";
    }
    if (name == "RefreshUserProfile") {
        container_.post({"UpdateUserProfile"});
        return "true";
    }
    return std::nullopt;
}

void Account::postFeatures() {
    const std::scoped_lock lock(mutex_);
    container_.post({"UserContextData", features_.getXMLStringOfNode()});
}

}  // namespace sandbox
