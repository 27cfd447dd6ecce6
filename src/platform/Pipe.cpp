#include "platform/Pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/Machine.h"

namespace orvane::Pellworth::platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBacklog = 4;

std::string pipeFolder() {
    return machine().root.empty() ? "" : machine().root + "/Pipes";
}

FileDescriptor openPipeFolder() {
    return FileDescriptor(::open(pipeFolder().c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

FileDescriptor createPipeFolder() {
    std::error_code ignored;
    std::filesystem::create_directories(pipeFolder(), ignored);
    FileDescriptor folder = openPipeFolder();
    return folder && ::fchmod(folder.get(), S_IRWXU) == 0 ? std::move(folder) : FileDescriptor();
}

/// A new socket, bound or connected to the name. A socket's address holds 108 bytes, so it names the folder by its
/// descriptor and the root may be of any length.
FileDescriptor socketAt(const FileDescriptor& folder, const std::string& name, int flags, decltype(::bind) attach) {
    if (!folder) return FileDescriptor();
    const std::string path = "/proc/self/fd/" + std::to_string(folder.get()) + "/" + name;
    sockaddr_un address{};
    if (path.size() >= sizeof address.sun_path || name.find('/') != std::string::npos) {
        errno = EINVAL;
        return FileDescriptor();
    }
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());

    FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
    if (!socket || attach(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return FileDescriptor();
    }
    return socket;
}

bool isTrusted(const FileDescriptor& peer) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(peer.get(), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           (credentials.uid == ::geteuid() || credentials.uid == 0);
}

}  // namespace

Pipe Pipe::connect(const std::string& name) {
    const auto attach = [](int socket, const sockaddr* address, socklen_t size) noexcept {
        return ::connect(socket, address, size);
    };
    return Pipe(socketAt(openPipeFolder(), name, 0, attach));
}

std::error_code Pipe::read(std::span<char> buffer) const {
    while (!buffer.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::recv(socket_.get(), buffer.data(), buffer.size(), 0));
        if (count < 0) return lastError();
        if (count == 0) return std::make_error_code(std::errc::broken_pipe);
        buffer = buffer.subspan(static_cast<std::size_t>(count));
    }
    return {};
}

std::error_code Pipe::write(std::string_view bytes, std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (!bytes.empty()) {
        const ssize_t count = ::send(socket_.get(), bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
        } else if (errno != EAGAIN || !waitFor(socket_, POLLOUT, deadline)) {
            return lastError();
        }
    }
    return {};
}

void Pipe::shutDown() const {
    ::shutdown(socket_.get(), SHUT_RDWR);
}

PipeListener::PipeListener(std::string name)
    : name_(std::move(name)), folder_(createPipeFolder()), socket_(socketAt(folder_, name_, SOCK_NONBLOCK, ::bind)) {
    if (socket_ && ::listen(socket_.get(), kBacklog) != 0) {
        ::unlinkat(folder_.get(), name_.c_str(), 0);
        socket_ = FileDescriptor();
    }
}

PipeListener::~PipeListener() {
    if (socket_) ::unlinkat(folder_.get(), name_.c_str(), 0);
}

Pipe PipeListener::accept(std::chrono::milliseconds timeout) const {
    const auto deadline = Clock::now() + timeout;
    while (waitFor(socket_, POLLIN, deadline)) {
        FileDescriptor peer(::accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (!peer && errno != EAGAIN && errno != ECONNABORTED) break;
        if (peer && isTrusted(peer)) return Pipe(std::move(peer));
    }
    return {};
}

}  // namespace orvane::Pellworth::platform
