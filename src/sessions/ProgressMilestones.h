#pragma once

#include <map>
#include <span>
#include <string>

namespace orvane::Pellworth {

class SingleProductSession;

/// A percentage of some work that is reported to analytics when a run first reaches it.
struct Milestone {
    int percent;
    const char* eventCode;
};

/// Reports the milestones that lie after `before`, up to and including `now`.
void reportMilestones(SingleProductSession& session, std::span<const Milestone> milestones, int before, int now,
                      const std::map<std::string, std::string>& params = {});

}  // namespace orvane::Pellworth
