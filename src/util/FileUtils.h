#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// The well-known folders, all below the machine's root. A 32-bit folder is the same as its plain one.
enum class SpecialFolder {
    ProgramFiles,
    ProgramFilesX86,
    CommonFiles,
    CommonFilesX86,
    /// The all-users application-data folder.
    ProgramData,
    SharedDocuments,
    StartMenu,
    Fonts,
    System,
    SystemX86,
    UserHome,
    UserDocuments,
    RoamingAppData,
    LocalAppData,
    Temp,
};

/// Folders, paths and files. Nothing here throws. A path that cannot be had is empty, stays empty through appendPath,
/// and makes every file operation fail.
namespace FileUtils {

/// The folder, which is created on first use.
[[nodiscard]] std::string getSpecialFolderPath(SpecialFolder folder);
/// Ends in a separator.
[[nodiscard]] std::string getTempFolderPath();
/// The executable of the host process.
[[nodiscard]] std::string getModuleFilePath();
/// The maker's folders, which need not exist yet.
[[nodiscard]] std::string getCommonFilesMakerFolder();
[[nodiscard]] std::string getLocalAppDataMakerFolder();
[[nodiscard]] std::string getProgramDataMakerFolder();
[[nodiscard]] std::string getDesktopCommonFolder();

/// Joins with exactly one separator. For components that the program names; see appendCheckedName for others.
[[nodiscard]] std::string appendPath(std::string_view path, std::string_view component);

template <class... Rest>
[[nodiscard]] std::string appendPath(std::string_view path, std::string_view first, std::string_view second,
                                     const Rest&... rest) {
    return appendPath(appendPath(path, first), second, rest...);
}

/// Joins a name that came from outside (catalogue, profile, peer). Refuses one that is not a single plain component:
/// empty, "." or "..", or holding a slash, a backslash or a control character.
[[nodiscard]] std::optional<std::string> appendCheckedName(std::string_view folder, std::string_view name);
/// A path as a peer or a database wrote it, with its backslashes turned into separators.
[[nodiscard]] std::string toNativePath(std::string_view path);
/// The path without trailing separators and its last component; empty when there is nothing to drop.
[[nodiscard]] std::string removeFileSpec(std::string_view path);
[[nodiscard]] std::string getFileNameFromPath(std::string_view path);
/// What stands before the first ":", or the whole path.
[[nodiscard]] std::string utilGetVolumeNameOfPath(std::string_view path);

[[nodiscard]] bool exists(const std::string& path);
[[nodiscard]] bool isDirectory(const std::string& path);
/// True when the path is a folder afterwards.
bool createDirectoryTree(const std::string& path);

/// Replaces the file with the bytes, text or not, and flushes it to disk.
bool writeFile(const std::string& path, std::string_view bytes);
/// The file's bytes as they are.
[[nodiscard]] std::optional<std::string> readFile(const std::string& path);
/// The file as text: without a byte-order mark, and with CR LF turned into LF.
[[nodiscard]] std::optional<std::string> readUTF8TextFile(const std::string& path);

/// A missing file counts as deleted.
bool deleteFile(const std::string& path);
/// Deletes the folder and all in it, read-only entries included, and goes on past failures. Links are not followed.
bool deleteFolder(const std::string& folder);

/// Creates the destination's folder. A failed copy leaves an earlier destination as it was.
bool CopyFileFromSourceToDestination(const std::string& source, const std::string& destination);
bool copyFileToFolder(const std::string& source, const std::string& folder);

}  // namespace FileUtils

/// Copies the catalogue document to the all-users data folder, where everyone may replace it.
bool CacheKQZxml(const std::string& cataloguePath);

}  // namespace orvane::Pellworth
