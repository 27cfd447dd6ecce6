#pragma once

/// The file that records, for each user of the machine, that the personal-information notice was accepted.
namespace orvane::Pellworth {

bool isPIINoticeShown();
/// When this fails, the next installation asks again.
void savePIINoticeShown();

}  // namespace orvane::Pellworth
