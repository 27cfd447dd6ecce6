#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvane::Pellworth {

/// The running processes that an installer reports, by whether they block its work or only deserve a warning.
struct ConflictingProcessList {
    std::vector<std::string> blockingNames;
    std::vector<std::string> warningNames;
};

/// Reads entries that begin with "block:" or "warn:", separated by "{|}". Others are dropped.
ConflictingProcessList parseConflictingProcessList(std::string_view text);

}  // namespace orvane::Pellworth
