#pragma once

#include <string>

namespace orvane::Pellworth {

/// The panel's copy of the signed-in user's profile. Nothing of it may reach the log.
struct UserProfile {
    std::string accessToken;
    /// The whole document, tokens included.
    std::string profileXml;
    std::string name;
    std::string email;
    std::string userId;
    std::string userIdWithoutDomain;
    std::string firstName;
    std::string lastName;
    std::string countryCode;
    std::string refreshToken;
    std::string deviceId;
    std::string lastAcceptedEulaVersion;
    std::string lastAcceptedEulaLocale;
    /// Reported by the container when the user signs out.
    std::string guid;

    /// Takes what the document holds and keeps the rest. A malformed one changes nothing.
    bool parseUserProfile(const std::string& xml);
    /// Forgets the tokens and the personal details.
    void clearUserProfile();
};

/// Brings the profile of the global data up to date, unless the panel runs anonymously. May wait for up to 25 seconds,
/// so only the worker calls it.
void requestAccessToken();

}  // namespace orvane::Pellworth
