#include "util/DigestCacheFile.h"

#include <cryptopp/filters.h>
#include <cryptopp/hex.h>
#include <cryptopp/sha.h>

#include "util/FileUtils.h"

namespace orvane::Pellworth {
namespace {

// These frame the text in its digest. They are no secret; changing them invalidates every stored cache.
constexpr std::string_view kPrefixWord = "cache";
constexpr std::string_view kSuffixWord = "end";

}  // namespace

std::string sha1HexDigest(std::string_view text) {
    CryptoPP::SHA1 sha1;
    std::string digest;
    const CryptoPP::StringSource pipeline(
        reinterpret_cast<const CryptoPP::byte*>(text.data()), text.size(), true,
        new CryptoPP::HashFilter(sha1, new CryptoPP::HexEncoder(new CryptoPP::StringSink(digest))));
    return digest;
}

DigestCacheFile::DigestCacheFile(const std::string& basePath, std::string salt)
    : dataPath_(FileUtils::appendPath(basePath, "_data")),
      metadataPath_(FileUtils::appendPath(basePath, "_metadata")),
      cookiePath_(FileUtils::appendPath(basePath, "_cookie")),
      salt_(std::move(salt)) {}

void DigestCacheFile::write(std::string_view data, std::string_view cookie) const {
    for (const std::string& path : {dataPath_, metadataPath_, cookiePath_}) FileUtils::deleteFile(path);
    FileUtils::createDirectoryTree(FileUtils::removeFileSpec(dataPath_));
    if (!FileUtils::writeFile(metadataPath_, computeDigest(data))) return;
    FileUtils::writeFile(dataPath_, data);
    FileUtils::writeFile(cookiePath_, cookie);
}

std::string DigestCacheFile::read() const {
    return readVerified().value_or("");
}

bool DigestCacheFile::isValid() const {
    return readVerified().has_value();
}

std::optional<std::string> DigestCacheFile::readVerified() const {
    std::optional<std::string> data = FileUtils::readFile(dataPath_);
    if (!data || FileUtils::readFile(metadataPath_) != computeDigest(*data)) return std::nullopt;
    return data;
}

std::string DigestCacheFile::computeDigest(std::string_view text) const {
    return sha1HexDigest(std::string(kPrefixWord).append(text).append(salt_).append(kSuffixWord));
}

}  // namespace orvane::Pellworth
