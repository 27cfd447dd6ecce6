#pragma once

#include <atomic>
#include <mutex>
#include <string>

#include "sandbox/container/Peer.h"

namespace sandbox {

class Container;

/// The user's account: signing in and out, the profile, the feature flags and the proxy credentials.
/// The tokens and the proxy password count as secrets of the run.
class Account final : public Peer {
public:
    static constexpr const char* kUserID = "4F2A9C@Orvane";
    static constexpr const char* kAccessToken = "access-token-of-the-sandbox";
    static constexpr const char* kRefreshToken = "refresh-token-of-the-sandbox";
    static constexpr const char* kClientID = "SandboxClient";
    /// The one feature that is disabled at first.
    static constexpr const char* kPersonalisedBanners = "com.orvane.prevo.zel.v1.apps.OQTForAppsBanner";

    explicit Account(Container& container);

    /// Posts the feature flags and "SignInComplete".
    void signIn();
    /// Sends "SigningOut", which returns when the sessions have quit, and posts "SignedOut".
    void signOut();

    /// Takes effect at the next sign-in, or when the module next asks. `name` is the feature's whole name.
    void setFeature(const std::string& name, bool enabled, const std::string& data = {});
    void setProxyCredentials(const std::string& user, const std::string& password);
    /// The "proxy-preferences" document, as the proxy dialog's "proxyCredentialsUpdated" carries it too.
    std::string proxyPreferences() const;

    std::optional<std::string> receive(const Message& message) override;

private:
    void postFeatures();

    Container& container_;
    std::atomic<bool> signedIn_ = false;

    mutable std::mutex mutex_;
    XMLNodePtr features_ = XMLNodePtr::createNodeWithNameAndValue("feature-response");
    XMLNodePtr proxy_ = XMLNodePtr::createNodeWithNameAndValue("proxy-preferences");
};

}  // namespace sandbox
