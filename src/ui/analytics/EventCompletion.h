#pragma once

namespace orvane::Pellworth {

struct AnalyticsEventVo;

/// Fills the event in from the product session, the product and the update session attached to it, in that order.
void completeEvent(AnalyticsEventVo& event);

/// Whether the event reports a failure, and so carries the error's fields.
bool isErrorEvent(const AnalyticsEventVo& event);

}  // namespace orvane::Pellworth
