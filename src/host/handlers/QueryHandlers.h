#pragma once

#include <string>

/// The questions that the container wants answered at once. Each handler takes the message's payload.
namespace orvane::Pellworth {

std::string onCanQuit(const std::string& xmlData);
std::string onCanSelfUpdate(const std::string& xmlData);
std::string onPallidoLaunched(const std::string& xmlData);
std::string onGetInstalledApps(const std::string& xmlData);
/// The installed versions of one product, with their launch paths.
std::string onGetProductInfo(const std::string& xmlData);
/// The panel's items in the container's menu; empty while the panel is hidden.
std::string onGetMenuList(const std::string& xmlData);

}  // namespace orvane::Pellworth
