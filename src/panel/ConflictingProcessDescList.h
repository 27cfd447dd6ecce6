#pragma once

#include <string>
#include <vector>

namespace orvane::Pellworth {

struct BaseErrorVo;

/// Lists the running processes in an error's description: an empty line, then the blocking names, then the others.
void buildConflictingProcessDescList(const std::vector<std::string>& blockingNames,
                                     const std::vector<std::string>& warningNames, BaseErrorVo& error);

}  // namespace orvane::Pellworth
