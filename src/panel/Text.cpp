#include "panel/Text.h"

#include "util/StringUtils.h"

namespace orvane::Pellworth {

std::string getLastPathComponent(std::string_view text) {
    const auto slash = text.rfind('/');
    return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

std::vector<std::string> splitString(std::string_view text, std::string_view delimiter) {
    return text.empty() ? std::vector<std::string>(1) : StringUtils::split(text, delimiter);
}

bool replaceFirst(std::string& text, std::string_view find, std::string_view replacement) {
    if (find.empty()) return true;
    const auto position = text.find(find);
    if (position == std::string::npos) return false;
    text.replace(position, find.size(), replacement);
    return true;
}

}  // namespace orvane::Pellworth
