#pragma once

#include "ui/analytics/AnalyticsEventXml.h"

namespace orvane::Pellworth {

struct AnalyticsEventVo;

/// A completed event in the words of the ZVN channel, which takes every event.
ZvnEvent buildZvnEvent(const AnalyticsEventVo& event);

}  // namespace orvane::Pellworth
