#pragma once

/// The analytics events of a product session's errors.
namespace orvane::Pellworth {

struct BaseErrorVo;
struct InstallationErrorVo;
class SingleProductSession;

void sendDownloadErrorAnalytics(SingleProductSession& session, const BaseErrorVo& error);
void sendExtractionErrorAnalytics(SingleProductSession& session, const BaseErrorVo& error);
/// Adds the details that the installer left where the product's proxy file says.
void sendInstallErrorAnalytics(SingleProductSession& session, const InstallationErrorVo& error);

}  // namespace orvane::Pellworth
