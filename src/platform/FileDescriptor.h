#pragma once

#include <chrono>
#include <system_error>
#include <utility>

namespace orvane::Pellworth::platform {

/// Owns one file descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor = -1) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~FileDescriptor();

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

/// Waits for a poll() event. False, with lastError() set, when the deadline passes first.
bool waitFor(const FileDescriptor& file, short event, std::chrono::steady_clock::time_point deadline);

/// The error of the calling thread's last failed system call.
std::error_code lastError();

}  // namespace orvane::Pellworth::platform
