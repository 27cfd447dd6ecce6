#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace orvane::Pellworth::platform {

/// Opens the file for writing, created or emptied. On failure see lastError().
FileDescriptor createFile(const std::string& path);
/// Writes every byte and flushes the file to disk.
std::error_code writeAndFlush(const FileDescriptor& file, std::string_view bytes);
std::optional<std::string> readFile(const std::string& path);

enum class CopyAccess { AsSource, Everyone };

/// Copies under a temporary name and renames, so the destination is never half written and a link there is replaced,
/// not followed. The copy is writable by its owner.
std::error_code copyFile(const std::string& source, const std::string& destination, CopyAccess access);

/// The executable of this process; empty when the system does not tell.
std::string executablePath();

}  // namespace orvane::Pellworth::platform
