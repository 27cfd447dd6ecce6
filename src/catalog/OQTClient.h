#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "util/DigestCacheFile.h"

namespace orvane::Pellworth {

class XMLParser;

/// Fetches the personalised content of one surface, and keeps the last reply in a cache of the signed-in user.
class OQTClient {
public:
    enum class Surface { AppsBanner = 0, PanelsData = 1 };

    /// How a reply states its "expirationDTS".
    enum class ExpiryFormat { EpochMilliseconds = 1, Iso8601 = 2 };

    enum class Freshness { CacheOnly, CacheOrFetch, ForceFresh };

    /// Asks the container who the user is. Only `PanelsData` has `surfaceIds`: the panels whose content is wanted.
    OQTClient(Surface surface, ExpiryFormat expiryFormat, std::set<std::string> surfaceIds = {});

    /// The reply, a JSON text. A request blocks, without the business lock, for up to half a minute.
    std::optional<std::string> fetchData(const std::string& url, Freshness freshness) const;

    /// Whether an "expirationDTS" lies before `now`, in seconds since 1970. An unreadable one does.
    static bool hasExpired(const std::string& expiry, ExpiryFormat format, std::int64_t now);

    /// The JSON text that asks for this surface on behalf of the profile's user.
    std::string buildRequestBody(const XMLParser& profile) const;

private:
    bool readCachedData(const std::string& cached) const;
    std::optional<std::string> requestAndCache(const std::string& url) const;
    /// The body of the answer; empty when there is none.
    std::string postRequest(const std::string& url) const;

    Surface surface_;
    ExpiryFormat expiryFormat_;
    std::set<std::string> surfaceIds_;
    /// Absent when the user's id cannot name a folder.
    std::optional<DigestCacheFile> cacheFile_;
};

}  // namespace orvane::Pellworth
