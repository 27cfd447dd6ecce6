#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace orvane::Pellworth::platform {

/// Starts a program that lives on by itself and inherits no descriptor beyond the standard three. `command` is the
/// program (a bare name is looked up in PATH) and its arguments. An empty folder keeps the current one.
std::error_code startDetached(const std::vector<std::string>& command, const std::string& workingFolder);

/// Runs a program in an environment of its own ("NAME=value") and gives all that it printed, errors included. When it
/// cannot be started, or is ended for overrunning the time, see lastError().
std::optional<std::string> captureOutput(const std::vector<std::string>& command,
                                         const std::vector<std::string>& environment, std::chrono::seconds timeout);

/// A shared library, unloaded with its last handle; null when it does not load.
std::shared_ptr<void> loadLibrary(const std::string& path);
/// Why the calling thread's last loadLibrary failed.
std::string libraryError();
void* findSymbol(void* library, const char* name);

}  // namespace orvane::Pellworth::platform
