#include "ui/errors/ConflictingProcessList.h"

#include "util/StringUtils.h"

namespace orvane::Pellworth {

ConflictingProcessList parseConflictingProcessList(std::string_view text) {
    constexpr std::string_view kBlock = "block:";
    constexpr std::string_view kWarn = "warn:";

    ConflictingProcessList list;
    for (const std::string& entry : StringUtils::split(text, "{|}")) {
        if (entry.starts_with(kBlock)) list.blockingNames.push_back(entry.substr(kBlock.size()));
        if (entry.starts_with(kWarn)) list.warningNames.push_back(entry.substr(kWarn.size()));
    }
    return list;
}

}  // namespace orvane::Pellworth
