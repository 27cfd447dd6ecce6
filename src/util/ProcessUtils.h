#pragma once

#include <string>
#include <system_error>
#include <vector>

/// Starting other programs. No shell is involved, and nothing waits for them to end.
namespace orvane::Pellworth::ProcessUtils {

/// Starts the program in its own folder. The result is the system's error; none when it started.
[[nodiscard]] std::error_code createProcess(const std::string& executable,
                                            const std::vector<std::string>& arguments = {});

/// Opens the address with the tracking query added. False when it is no address or the opener cannot be started.
bool openURLInBrowser(const std::string& url);

}  // namespace orvane::Pellworth::ProcessUtils
