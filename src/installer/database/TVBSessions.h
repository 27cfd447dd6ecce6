#pragma once

#include <string>

#include "installer/database/SQLiteWrapper.h"
#include "installer/database/TVBTypes.h"

/// Sessions on the machine's installed-products database, each one open connection named by a GUID.
/// The business lock guards them.
namespace orvane::Pellworth {

/// The database's file. Its folder is created when it is missing.
std::string installedProductsDatabasePath();

/// The value is the new session's id.
TvbAnswer tvbDbCreateSession(SQLiteWrapper::Access access);
TvbError tvbDbTerminateSession(const std::string& sessionId);

TvbAnswer tvbDbGetProductMetaInfo(const std::string& sessionId, const TvbProduct& product, MetaKey key);
/// NotFound, with the value still set, when the recorded folder does not exist.
TvbAnswer tvbDbGetProductInstallDir(const std::string& sessionId, const TvbProduct& product);

}  // namespace orvane::Pellworth
