#include "installer/InstallerProgress.h"

#include <algorithm>

#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

std::optional<InstallerProgress> InstallerProgress::parse(const std::string& text) {
    const XMLParser output = XMLParser::fromString(text);
    if (!output) return std::nullopt;
    return InstallerProgress{
        .text = text,
        .sessionKey = output.text("/output/SessionKey"),
        .percent = std::clamp(StringUtils::stringToInt(output.text("//installationPercent")), 0, 100),
        .isComplete = output.text("/output/isComplete") == "true",
        .exitCode = InstallerExitCode{StringUtils::stringToInt(output.text("//exitCode"))}};
}

}  // namespace orvane::Pellworth
