#pragma once

#include <map>
#include <string>

namespace sandbox {

/// The files of an archive: relative path to content. One that begins with "#!" is executable.
using ArchiveFiles = std::map<std::string, std::string>;

/// The bytes of a zip archive. Throws when it cannot be made.
std::string packArchive(const ArchiveFiles& files);

/// Unpacks an archive of any common format. False when it is damaged, or when an entry would leave the folder.
[[nodiscard]] bool unpackArchive(const std::string& archivePath, const std::string& folder);

}  // namespace sandbox
