#pragma once

#include <optional>

#include "ui/analytics/AnalyticsEventXml.h"

namespace orvane::Pellworth {

struct AnalyticsEventVo;

/// A completed event in the words of the ingest channel; nothing for an event that the channel does not take.
std::optional<IngestEvent> buildIngestEvent(const AnalyticsEventVo& event);

}  // namespace orvane::Pellworth
