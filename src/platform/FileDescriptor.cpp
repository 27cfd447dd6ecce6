#include "platform/FileDescriptor.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::Pellworth::platform {

FileDescriptor::~FileDescriptor() {
    if (descriptor_ < 0) return;
    // A failure is often reported after the descriptors that were involved have gone out of scope.
    const int error = errno;
    ::close(descriptor_);
    errno = error;
}

bool waitFor(const FileDescriptor& file, short event, std::chrono::steady_clock::time_point deadline) {
    while (true) {
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        pollfd request{.fd = file.get(), .events = event, .revents = 0};
        const int ready = left > 0 ? ::poll(&request, 1, static_cast<int>(left)) : 0;
        if (ready > 0) return true;
        if (ready == 0) errno = ETIMEDOUT;
        if (errno != EINTR) return false;
    }
}

std::error_code lastError() {
    return {errno, std::generic_category()};
}

}  // namespace orvane::Pellworth::platform
