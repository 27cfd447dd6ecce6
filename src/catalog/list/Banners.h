#pragma once

namespace orvane::Pellworth {

class XMLNodePtr;

/// Whether the user interface loads its banner from a page. If not, the product list carries a static one.
bool isDynamicBannerEnabled();

/// Fills the element with the static banner that the feature flags and the user's dismissals choose.
void writeBanner(const XMLNodePtr& banner);

/// Fills a "bannerInfo" element with all that the banner's page needs. That includes the profile: never log it.
void writeDynamicBanner(const XMLNodePtr& bannerInfo);

}  // namespace orvane::Pellworth
