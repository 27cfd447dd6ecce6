#include "sandbox/setup/SetupProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>

namespace sandbox {

using namespace orvane::Pellworth;

std::unique_ptr<SetupProcess> SetupProcess::start(const std::vector<std::string>& command, Listener listener) {
    std::array<int, 2> ends{};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) return nullptr;
    platform::Pipe ownEnd{platform::FileDescriptor(ends[0])};
    const platform::FileDescriptor childEnd(ends[1]);

    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, childEnd.get(), Supervision::kDescriptor);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, Supervision::kDescriptor + 1);
    pid_t id = 0;
    const int error = ::posix_spawn(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return nullptr;
    return std::unique_ptr<SetupProcess>(new SetupProcess(id, std::move(ownEnd), std::move(listener)));
}

SetupProcess::SetupProcess(pid_t id, platform::Pipe line, Listener listener)
    : id_(id), line_(std::move(line)), thread_([this, listener = std::move(listener)] { listen(listener); }) {}

SetupProcess::~SetupProcess() {
    kill();
    thread_.join();
}

void SetupProcess::send(Supervision::Signal signal, std::string text, std::uint32_t tag) {
    const std::scoped_lock lock(mutex_);
    Supervision::send(line_, signal, std::move(text), tag);
}

void SetupProcess::kill() {
    const std::scoped_lock lock(mutex_);
    if (id_ != 0) ::kill(id_, SIGKILL);
}

void SetupProcess::listen(const Listener& listener) {
    for (auto received = readPacket(line_); std::holds_alternative<PipePacket>(received);
         received = readPacket(line_)) {
        listener.onPacket(*this, std::get<PipePacket>(received));
    }
    int status = 0;
    {
        const std::scoped_lock lock(mutex_);
        TEMP_FAILURE_RETRY(::waitpid(std::exchange(id_, 0), &status, 0));
    }
    listener.onExit(*this, WIFEXITED(status) ? WEXITSTATUS(status) == 0 : WTERMSIG(status) == SIGKILL);
}

}  // namespace sandbox
