#pragma once

#include <string>

#include "platform/Machine.h"

/// What the system knows of the user and the machine.
namespace orvane::Pellworth::SystemUtils {

/// The interface language chosen for the product family; empty when there is none.
[[nodiscard]] std::string getLanguagePreference();
/// The chosen language, else the supported locale nearest to the desktop's. Never empty.
[[nodiscard]] std::string getUILocale();
[[nodiscard]] platform::OSVersion detectOSVersion();
[[nodiscard]] bool isUACEnabled();
[[nodiscard]] bool isUserAnAdmin();
/// The desktop's logical pixels per inch.
[[nodiscard]] int getDesktopDpi();
/// The installed version of an installer package; empty when it is not installed.
[[nodiscard]] std::string getMsiProductVersion(const std::string& productCode);

}  // namespace orvane::Pellworth::SystemUtils
