#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "platform/FileDescriptor.h"

namespace orvane::Pellworth::platform {

/// One end of a named pipe: a Unix socket in the folder "Pipes" of the machine's root.
class Pipe {
public:
    Pipe() = default;
    explicit Pipe(FileDescriptor socket) : socket_(std::move(socket)) {}

    /// The peer's way in. Not open while nobody offers a pipe of that name.
    static Pipe connect(const std::string& name);

    explicit operator bool() const { return static_cast<bool>(socket_); }
    int handle() const { return socket_.get(); }

    /// Blocks until the buffer is full. The end of the stream is the error "broken pipe".
    std::error_code read(std::span<char> buffer) const;
    /// Writes every byte within the time. Never raises SIGPIPE.
    std::error_code write(std::string_view bytes, std::chrono::milliseconds timeout) const;
    /// Ends the stream, which also ends a read on another thread.
    void shutDown() const;

private:
    FileDescriptor socket_;
};

/// A named pipe that waits for its peer. Only its owner can reach it, and its name is gone with this object.
class PipeListener {
public:
    /// When the result is false, see lastError().
    explicit PipeListener(std::string name);
    PipeListener(PipeListener&&) = delete;
    ~PipeListener();

    explicit operator bool() const { return static_cast<bool>(socket_); }
    int handle() const { return socket_.get(); }

    /// The first peer that runs as this user or as root. When the result is not open, see lastError().
    Pipe accept(std::chrono::milliseconds timeout) const;

private:
    std::string name_;
    FileDescriptor folder_;
    FileDescriptor socket_;
};

}  // namespace orvane::Pellworth::platform
