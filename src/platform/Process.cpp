#include "platform/Process.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

#include "platform/FileDescriptor.h"

namespace orvane::Pellworth::platform {
namespace {

std::vector<char*> nullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

/// The reading and the writing end; neither is open on failure.
std::pair<FileDescriptor, FileDescriptor> anonymousPipe() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return {FileDescriptor(), FileDescriptor()};
    return {FileDescriptor(ends[0]), FileDescriptor(ends[1])};
}

std::optional<std::string> readToEnd(const FileDescriptor& pipe, std::chrono::steady_clock::time_point deadline) {
    std::string output;
    std::array<char, 4096> buffer;
    while (waitFor(pipe, POLLIN, deadline)) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(pipe.get(), buffer.data(), buffer.size()));
        if (count < 0) break;
        if (count == 0) return output;
        output.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return std::nullopt;
}

/// Ends a forked copy of the host. The plain system call, because a sanitizer's `_exit` would wind up its records of
/// the host's threads in this copy and report them as lost.
[[noreturn]] void endCopy(int status) {
    ::syscall(SYS_exit_group, status);
    __builtin_unreachable();
}

/// Runs between fork and exec in a threaded process, so it allocates nothing. The second fork hands the program to
/// the system, which spares the host both a zombie and a thread to reap it.
[[noreturn]] void becomeProgram(char* const* arguments, const char* workingFolder, int errorPipe) {
    const pid_t program = ::_Fork();
    if (program > 0) endCopy(0);
    if (program == 0 && (*workingFolder == '\0' || ::chdir(workingFolder) == 0)) {
        sigset_t none;
        ::sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::signal(SIGPIPE, SIG_DFL);
        ::setsid();
        ::close_range(STDERR_FILENO + 1, ~0U, CLOSE_RANGE_CLOEXEC);
        ::execvp(arguments[0], arguments);
    }
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorPipe, &error, sizeof error);
    endCopy(1);
}

}  // namespace

std::error_code startDetached(const std::vector<std::string>& command, const std::string& workingFolder) {
    const std::vector<char*> arguments = nullTerminated(command);
    auto [errorReader, errorWriter] = anonymousPipe();
    if (!errorReader) return lastError();

    const pid_t child = ::_Fork();
    if (child < 0) return lastError();
    if (child == 0) becomeProgram(arguments.data(), workingFolder.c_str(), errorWriter.get());
    errorWriter = FileDescriptor();
    TEMP_FAILURE_RETRY(::waitpid(child, nullptr, 0));

    // A successful exec closes the pipe with nothing written.
    int error = 0;
    if (TEMP_FAILURE_RETRY(::read(errorReader.get(), &error, sizeof error)) < 0) return lastError();
    return {error, std::generic_category()};
}

std::optional<std::string> captureOutput(const std::vector<std::string>& command,
                                         const std::vector<std::string>& environment, std::chrono::seconds timeout) {
    auto [reader, writer] = anonymousPipe();
    if (!reader) return std::nullopt;

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, writer.get(), STDOUT_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, writer.get(), STDERR_FILENO);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, command.front().c_str(), &actions, nullptr, nullTerminated(command).data(),
                                     nullTerminated(environment).data());
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        errno = error;
        return std::nullopt;
    }
    writer = FileDescriptor();

    std::optional<std::string> output = readToEnd(reader, std::chrono::steady_clock::now() + timeout);
    if (!output) ::kill(child, SIGKILL);
    TEMP_FAILURE_RETRY(::waitpid(child, nullptr, 0));
    return output;
}

std::shared_ptr<void> loadLibrary(const std::string& path) {
    // An empty name would open the program itself.
    void* library = path.empty() ? nullptr : ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return nullptr;
    return {library, ::dlclose};
}

std::string libraryError() {
    const char* error = ::dlerror();
    return error ? error : "no such library";
}

void* findSymbol(void* library, const char* name) {
    return ::dlsym(library, name);
}

}  // namespace orvane::Pellworth::platform
