#include "core/UserProfile.h"

#include <array>

#include "core/CommandLineProxy.h"
#include "core/Notifications.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

struct Field {
    XPath query;
    std::string UserProfile::*member;
};

constexpr std::array kFields{
    Field{"//profileData/AccessToken", &UserProfile::accessToken},
    Field{"//profileData/Name", &UserProfile::name},
    Field{"//profileData/Email", &UserProfile::email},
    Field{"//profileData/UserID", &UserProfile::userId},
    Field{"//profileData/FirstName", &UserProfile::firstName},
    Field{"//profileData/LastName", &UserProfile::lastName},
    Field{"//profileData/CountryCode", &UserProfile::countryCode},
    Field{"//profileData/RefreshToken", &UserProfile::refreshToken},
    Field{"//profileData/DeviceID", &UserProfile::deviceId},
    Field{"//profileData/LastAcceptedEULAVersion", &UserProfile::lastAcceptedEulaVersion},
    Field{"//profileData/LastAcceptedEULALocale", &UserProfile::lastAcceptedEulaLocale},
};

}  // namespace

bool UserProfile::parseUserProfile(const std::string& xml) {
    const XMLParser document = XMLParser::fromString(xml);
    if (!document) return false;

    profileXml = xml;
    for (const auto& [query, member] : kFields) {
        if (auto value = document.stringValueForXQuery(query)) this->*member = std::move(*value);
    }
    if (const auto at = userId.rfind('@'); at != std::string::npos) userIdWithoutDomain = userId.substr(0, at);
    return true;
}

void UserProfile::clearUserProfile() {
    for (const Field& field : kFields) {
        if (field.member != &UserProfile::deviceId) (this->*field.member).clear();
    }
}

void requestAccessToken() {
    if (commandLine().getValue("anonymousMode") != "true") sendNotification(kFetchAccessToken);
}

}  // namespace orvane::Pellworth
