#include "platform/Files.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace orvane::Pellworth::platform {
namespace {

constexpr std::size_t kCopyStep = 1 << 24;

FileDescriptor openForReading(const std::string& path) {
    return FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
}

std::error_code copyContents(const FileDescriptor& from, const FileDescriptor& to) {
    while (true) {
        const ssize_t copied = TEMP_FAILURE_RETRY(::sendfile(to.get(), from.get(), nullptr, kCopyStep));
        if (copied < 0) return lastError();
        if (copied == 0) return ::fsync(to.get()) == 0 ? std::error_code() : lastError();
    }
}

}  // namespace

FileDescriptor createFile(const std::string& path) {
    return FileDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, DEFFILEMODE));
}

std::error_code writeAndFlush(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.get(), bytes.data(), bytes.size()));
        if (written < 0) return lastError();
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // EINVAL: the file is of a kind that has nothing to flush.
    return ::fsync(file.get()) == 0 || errno == EINVAL ? std::error_code() : lastError();
}

std::optional<std::string> readFile(const std::string& path) {
    const FileDescriptor file = openForReading(path);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 1 << 16> buffer;
    while (true) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), buffer.data(), buffer.size()));
        if (count < 0) return std::nullopt;
        if (count == 0) return bytes;
        bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

std::error_code copyFile(const std::string& source, const std::string& destination, CopyAccess access) {
    const FileDescriptor from = openForReading(source);
    struct stat status {};
    if (!from || ::fstat(from.get(), &status) != 0) return lastError();

    std::string temporary = std::filesystem::path(destination).replace_filename(".copy-XXXXXX");
    const FileDescriptor to(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!to) return lastError();

    const mode_t mode = access == CopyAccess::Everyone ? DEFFILEMODE : (status.st_mode & ACCESSPERMS) | S_IWUSR;
    std::error_code error = copyContents(from, to);
    if (!error && (::fchmod(to.get(), mode) != 0 || ::rename(temporary.c_str(), destination.c_str()) != 0)) {
        error = lastError();
    }
    if (error) ::unlink(temporary.c_str());
    return error;
}

std::string executablePath() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

}  // namespace orvane::Pellworth::platform
