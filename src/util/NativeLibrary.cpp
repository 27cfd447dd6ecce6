#include "util/NativeLibrary.h"

#include "platform/Process.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log = Logger::utility("NativeLibrary");

}  // namespace

bool NativeLibrary::load(const std::string& path) {
    if (!handle_) handle_ = platform::loadLibrary(path);
    if (!handle_) log.warn("Unable to load library at path: %s. Error: %s", path, platform::libraryError());
    return isLoaded();
}

void* NativeLibrary::findSymbol(const char* name) const {
    return handle_ ? platform::findSymbol(handle_.get(), name) : nullptr;
}

}  // namespace orvane::Pellworth
