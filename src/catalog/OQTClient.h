#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/DigestCacheFile.h"

namespace orvane::Pellworth {

/// Fetches the banner's personalised content, and keeps the last reply in a cache of the signed-in user.
class OQTClient {
public:
    /// How a reply states its "expirationDTS".
    enum class ExpiryFormat { EpochMilliseconds = 1, Iso8601 = 2 };

    enum class Freshness { CacheOnly, CacheOrFetch, ForceFresh };

    /// Asks the container who the user is.
    explicit OQTClient(ExpiryFormat expiryFormat);

    /// The reply, a JSON text. A request blocks, without the business lock, for up to half a minute.
    std::optional<std::string> fetchData(const std::string& url, Freshness freshness) const;

    /// Whether an "expirationDTS" lies before `now`, in seconds since 1970. An unreadable one does.
    static bool hasExpired(const std::string& expiry, ExpiryFormat format, std::int64_t now);

private:
    bool readCachedData(const std::string& cached) const;
    std::optional<std::string> requestAndCache(const std::string& url) const;

    ExpiryFormat expiryFormat_;
    /// Absent when the user's id cannot name a folder.
    std::optional<DigestCacheFile> cacheFile_;
};

}  // namespace orvane::Pellworth
