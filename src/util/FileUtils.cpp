#include "util/FileUtils.h"

#include <algorithm>
#include <filesystem>

#include "platform/Files.h"
#include "platform/Machine.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

namespace fs = std::filesystem;

constexpr Logger log = Logger::utility("FileUtils");
constexpr Logger catalogueLog = Logger::utility("QMAppsLib");

constexpr std::string_view kMakerFolder = "Orvane";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view placeBelowRoot(SpecialFolder folder) {
    using enum SpecialFolder;
    switch (folder) {
        case ProgramFiles:
        case ProgramFilesX86: return "Program Files";
        case CommonFiles:
        case CommonFilesX86: return "Program Files/Common Files";
        case ProgramData: return "ProgramData";
        case SharedDocuments: return "Public/Documents";
        case StartMenu: return "ProgramData/Start Menu/Programs";
        case Fonts: return "Fonts";
        case System:
        case SystemX86: return "System";
        case UserHome: return "Home";
        case UserDocuments: return "Home/Documents";
        case RoamingAppData: return "Home/AppData/Roaming";
        case LocalAppData: return "Home/AppData/Local";
        case Temp: return "Temp";
    }
    return {};
}

std::string_view withoutTrailingSeparators(std::string_view path) {
    return path.substr(0, path.find_last_not_of('/') + 1);
}

/// True for a folder itself, false for a link to one.
bool isRealDirectory(const fs::path& path) {
    std::error_code ignored;
    return fs::is_directory(fs::symlink_status(path, ignored));
}

/// A folder must be readable, writable and searchable before it can be emptied.
void clearReadOnly(const fs::path& folder) {
    std::error_code ignored;
    const fs::perms rights = fs::status(folder, ignored).permissions();
    if ((rights & fs::perms::owner_all) == fs::perms::owner_all) return;
    log.debug(
        "Directory '%s' is with read-only. Its attribute is: '%d'. UnSetting its read-only attr and retry deleting",
        folder.native(), rights);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
}

bool deleteDirectoryTree(const fs::path& folder) {
    std::error_code error;
    if (isRealDirectory(folder)) {
        clearReadOnly(folder);
        for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
            if (isRealDirectory(entry->path())) {
                deleteDirectoryTree(entry->path());
            } else if (!FileUtils::deleteFile(entry->path())) {
                log.warn("File %s failed to delete", entry->path().native());
            }
        }
    }
    if (fs::remove(folder, error)) return true;
    log.info("Failed to remove directory %s Error %d", folder.native(), error.value());
    return false;
}

bool copy(const std::string& source, const std::string& destination, platform::CopyAccess access) {
    if (!FileUtils::exists(source)) {
        log.error("Source file does not exist in CopyFileFromSourceToDestination");
        return false;
    }
    std::error_code error;
    if (fs::equivalent(source, destination, error)) return true;
    if (const fs::path folder = fs::path(destination).parent_path(); !folder.empty()) {
        FileUtils::createDirectoryTree(folder);
    }
    error = platform::copyFile(source, destination, access);
    if (error) log.error("Failed to copy file at the destination:'%s'. LastError: %d", destination, error.value());
    return !error;
}

}  // namespace

namespace FileUtils {

std::string getSpecialFolderPath(SpecialFolder folder) {
    const std::string path = appendPath(platform::machine().root, placeBelowRoot(folder));
    return createDirectoryTree(path) ? path : std::string();
}

std::string getTempFolderPath() {
    const std::string folder = getSpecialFolderPath(SpecialFolder::Temp);
    return folder.empty() ? folder : folder + '/';
}

std::string getModuleFilePath() {
    return platform::executablePath();
}

std::string getCommonFilesMakerFolder() {
    return appendPath(getSpecialFolderPath(SpecialFolder::CommonFiles), kMakerFolder);
}

std::string getLocalAppDataMakerFolder() {
    return appendPath(getSpecialFolderPath(SpecialFolder::LocalAppData), kMakerFolder);
}

std::string getProgramDataMakerFolder() {
    return appendPath(getSpecialFolderPath(SpecialFolder::ProgramData), kMakerFolder);
}

std::string getDesktopCommonFolder() {
    return appendPath(getCommonFilesMakerFolder(), "Orvane Desktop Common");
}

std::string appendPath(std::string_view path, std::string_view component) {
    if (path.empty() || component.empty()) return std::string(path);
    component.remove_prefix(std::min(component.find_first_not_of('/'), component.size()));
    return std::string(withoutTrailingSeparators(path)).append("/").append(component);
}

std::optional<std::string> appendCheckedName(std::string_view folder, std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; };
    if (name.empty() || name == "." || name == ".." || std::ranges::any_of(name, forbidden)) return std::nullopt;
    return appendPath(folder, name);
}

std::string toNativePath(std::string_view path) {
    std::string native(path);
    std::ranges::replace(native, '\\', '/');
    return native;
}

std::string removeFileSpec(std::string_view path) {
    if (path.empty()) return {};
    std::string parent = fs::path(withoutTrailingSeparators(path)).parent_path();
    if (parent.empty()) log.error("Failed to remove file name error: %d", std::errc::invalid_argument);
    return parent;
}

std::string getFileNameFromPath(std::string_view path) {
    return fs::path(withoutTrailingSeparators(path)).filename();
}

std::string utilGetVolumeNameOfPath(std::string_view path) {
    if (path.empty()) {
        log.error("Input String is empty");
        return {};
    }
    log.trace("drivePath retreived");
    return std::string(path.substr(0, path.find(':')));
}

bool exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool isDirectory(const std::string& path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

bool createDirectoryTree(const std::string& path) {
    if (exists(path)) return isDirectory(path);
    std::error_code error;
    fs::create_directories(path, error);
    if (error) log.error("SHCreateDirectoryEx failed. Error: %d", error.value());
    return !error;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    const platform::FileDescriptor file = platform::createFile(path);
    if (!file) {
        log.error("Failed to create file at path :%s Error:%d", path, platform::lastError().value());
        return false;
    }
    const std::error_code error = platform::writeAndFlush(file, bytes);
    if (error) log.error("Failed to write in file ERROR_VAL:%d\n", error.value());
    return !error;
}

std::optional<std::string> readFile(const std::string& path) {
    return platform::readFile(path);
}

std::optional<std::string> readUTF8TextFile(const std::string& path) {
    std::optional<std::string> text = readFile(path);
    if (!text) return std::nullopt;
    if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
    return StringUtils::replaceAll(*text, "\r\n", "\n");
}

bool deleteFile(const std::string& path) {
    std::error_code error = std::make_error_code(std::errc::is_a_directory);
    if (!isRealDirectory(path)) fs::remove(path, error);
    if (error) log.error("Failed to delete file: '%s' LastError:%d", path, error.value());
    return !error;
}

bool deleteFolder(const std::string& folder) {
    // With a separator at its end, the path of a link would name the link's target.
    const std::string path(withoutTrailingSeparators(folder));
    if (!isDirectory(path)) {
        log.warn("Directory to delete not present at location '%s'", folder);
        return false;
    }
    if (!deleteDirectoryTree(path)) return false;
    log.info("Successfully deleted directory from path: %s. Recursive: %d", folder, true);
    return true;
}

bool CopyFileFromSourceToDestination(const std::string& source, const std::string& destination) {
    return copy(source, destination, platform::CopyAccess::AsSource);
}

bool copyFileToFolder(const std::string& source, const std::string& folder) {
    return CopyFileFromSourceToDestination(source, appendPath(folder, getFileNameFromPath(source)));
}

}  // namespace FileUtils

bool CacheKQZxml(const std::string& cataloguePath) {
    const std::string folder = FileUtils::appendPath(FileUtils::getProgramDataMakerFolder(), "Prevo");
    if (!FileUtils::createDirectoryTree(folder)) {
        catalogueLog.error("unable to create Orvane/Prevo/ folder at all user location");
        return false;
    }
    if (!copy(cataloguePath, FileUtils::appendPath(folder, "kqz"), platform::CopyAccess::Everyone)) {
        catalogueLog.error("unable to copy kqzxml to Program Data/Orvane/Prevo/ folder");
        return false;
    }
    return true;
}

}  // namespace orvane::Pellworth
