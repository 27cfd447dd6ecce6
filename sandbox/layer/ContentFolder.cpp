#include "sandbox/layer/ContentFolder.h"

#include <stdexcept>

#include "util/DigestCacheFile.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace sandbox {

using namespace orvane::Pellworth;

bool ContentFolder::exists() const {
    return FileUtils::isDirectory(folder_);
}

void ContentFolder::publish(std::string_view url, std::string_view bytes) const {
    const std::string file = fileFor(url);
    if (!FileUtils::createDirectoryTree(FileUtils::removeFileSpec(file)) || !FileUtils::writeFile(file, bytes)) {
        throw std::runtime_error("Cannot publish " + std::string(url));
    }
}

void ContentFolder::withdraw(std::string_view url) const {
    FileUtils::deleteFile(fileFor(url));
}

std::optional<std::string> ContentFolder::fetch(std::string_view url) const {
    if (auto bytes = FileUtils::readFile(fileFor(url))) return bytes;
    return FileUtils::readFile(fileFor(url.substr(0, url.find('?'))));
}

std::string ContentFolder::fileFor(std::string_view url) const {
    constexpr std::string_view kSchemeEnd = "://";
    const size_t scheme = url.find(kSchemeEnd);
    if (scheme == std::string_view::npos) return {};
    url.remove_prefix(scheme + kSchemeEnd.size());

    const size_t query = url.find('?');
    std::string file = folder_;
    for (const std::string& name : StringUtils::split(url.substr(0, query), "/")) {
        if (!name.empty()) file = FileUtils::appendCheckedName(file, name).value_or("");
    }
    // A query can be longer than a file's name may be.
    return file.empty() || query == std::string_view::npos ? file : file + "?" + sha1HexDigest(url.substr(query));
}

}  // namespace sandbox
