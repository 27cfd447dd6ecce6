#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// The SHA-1 digest of the text as 40 upper-case hexadecimal digits.
[[nodiscard]] std::string sha1HexDigest(std::string_view text);

/// Keeps one fetched text in a folder between runs, and gives it back only while its digest shows it unchanged.
class DigestCacheFile {
public:
    explicit DigestCacheFile(const std::string& basePath, std::string salt = {});

    /// A write that fails shows as an invalid cache.
    void write(std::string_view data, std::string_view cookie = {}) const;
    /// The cached text; empty when the cache is not valid.
    [[nodiscard]] std::string read() const;
    [[nodiscard]] bool isValid() const;

private:
    std::optional<std::string> readVerified() const;
    std::string computeDigest(std::string_view text) const;

    std::string dataPath_;
    std::string metadataPath_;
    std::string cookiePath_;
    std::string salt_;
};

}  // namespace orvane::Pellworth
