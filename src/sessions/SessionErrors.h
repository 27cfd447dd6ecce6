#pragma once

#include <string_view>

namespace orvane::Pellworth {

class SingleProductSession;
class XMLParser;

/// The errors that the steps of a run find themselves.
namespace SessionErrorType {
inline constexpr std::string_view kMediaCorrupt = "mediaCorrupt";
inline constexpr std::string_view kBetaVersionInstalled = "betaVersionInstalled";
inline constexpr std::string_view kAdminPrivilegeFailed = "AdminPrivilegeFailed";
}  // namespace SessionErrorType

/// Stops the run with an error row. An error without a type is shown as a general failure.
void raiseSessionError(const SingleProductSession& session, std::string_view errorType = {});
/// The same for a peer's error reply, an "output" document, which gets the session's key.
void raiseSessionError(const SingleProductSession& session, const XMLParser& reply);

}  // namespace orvane::Pellworth
