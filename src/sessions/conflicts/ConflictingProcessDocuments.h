#pragma once

#include <string>

#include "installer/WqdArgs.h"

/// The documents of the conflicting-process check: the job that asks for it, and the service's definitions.
namespace orvane::Pellworth {

struct RequestContextVo;

/// The job for the request's native session. It holds the user's token and the proxy password.
WqdArgs getCheckConflictingDataArgs(const RequestContextVo& request);

/// Adds the builds of a "ConflictingProcessResponse" document to the request's results; a build that is there already
/// keeps its definitions. False when the text is no document.
bool parseConflictingProcessResponse(RequestContextVo& request, const std::string& serviceDocument);

}  // namespace orvane::Pellworth
