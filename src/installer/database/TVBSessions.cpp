#include "installer/database/TVBSessions.h"

#include <map>

#include "installer/database/TVBSqlite.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

std::map<std::string, TVBSqlite> sessions;

}  // namespace

std::string installedProductsDatabasePath() {
    const std::string folder =
        FileUtils::appendPath(FileUtils::getSpecialFolderPath(SpecialFolder::CommonFilesX86), "Orvane", "murz");
    FileUtils::createDirectoryTree(folder);
    return FileUtils::appendPath(folder, "qdtvb.db");
}

TvbAnswer tvbDbCreateSession(SQLiteWrapper::Access access) {
    TVBSqlite database(installedProductsDatabasePath());
    if (const TvbError error = database.open(access); error != TvbError::None) return {error};
    return {.value = sessions.emplace(StringUtils::createGUIDString(), std::move(database)).first->first};
}

TvbError tvbDbTerminateSession(const std::string& sessionId) {
    return sessions.erase(sessionId) != 0 ? TvbError::None : TvbError::UnknownSession;
}

TvbAnswer tvbDbGetProductMetaInfo(const std::string& sessionId, const TvbProduct& product, MetaKey key) {
    const auto session = sessions.find(sessionId);
    if (session == sessions.end()) return {TvbError::UnknownSession};
    return session->second.selectProductMetaInfo(product, key);
}

TvbAnswer tvbDbGetProductInstallDir(const std::string& sessionId, const TvbProduct& product) {
    TvbAnswer answer = tvbDbGetProductMetaInfo(sessionId, product, MetaKey::InstallDir);
    answer.value = FileUtils::toNativePath(answer.value);
    if (answer.error == TvbError::None && !FileUtils::isDirectory(answer.value)) answer.error = TvbError::NotFound;
    return answer;
}

}  // namespace orvane::Pellworth
