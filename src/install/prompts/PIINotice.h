#pragma once

#include <string>
#include <string_view>

/// The first prompt: the notice about personal information, which some products show once to each user.
namespace orvane::Pellworth {

class SingleProductSession;

void showPII(SingleProductSession& session);
void piiResponse(SingleProductSession& session, bool accepted);

/// What the address of the notice's page ends in for a locale: "_ca_fr" for "fr_CA"; empty for most.
std::string getRegionUrlSuffix(std::string_view locale);

}  // namespace orvane::Pellworth
