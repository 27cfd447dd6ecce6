#include "installer/database/TVBTypes.h"

#include <sqlite3.h>

#include "util/StringUtils.h"

namespace orvane::Pellworth {

TvbError mapSqliteResultToTvbError(int sqliteResult) {
    switch (sqliteResult) {
        case SQLITE_OK:
        case SQLITE_ROW:
        case SQLITE_DONE: return TvbError::None;
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: return TvbError::AccessDenied;
        case SQLITE_BUSY: return TvbError::Busy;
        case SQLITE_NOMEM: return TvbError::OutOfMemory;
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOTADB: return TvbError::InputOutput;
        case SQLITE_CORRUPT: return TvbError::Corrupt;
        case SQLITE_NOTFOUND:
        case SQLITE_EMPTY: return TvbError::NotFound;
        case SQLITE_CONSTRAINT: return TvbError::Constraint;
        default: return TvbError::Other;
    }
}

ProcessorFamily platformToProcessorFamily(std::string_view platform) {
    const std::string name = StringUtils::toUpper(platform);
    return name == "WIN32" || name == "OSX10" || name == "OSX" ? ProcessorFamily::Bits32 : ProcessorFamily::Bits64;
}

const char* processorFamilyText(ProcessorFamily family) {
    return family == ProcessorFamily::Bits32 ? "32Bit" : "64Bit";
}

const char* metaKeyName(MetaKey key) {
    switch (key) {
        case MetaKey::AppLaunch: return "AppLaunch";
        case MetaKey::InstallLang: return "InstallLang";
        case MetaKey::LatestInstalledVersion: return "LatestInstalledVersion";
        case MetaKey::BaseVersion: return "BaseVersion";
        case MetaKey::Platform: return "Platform";
        case MetaKey::ConflictingProcesses: return "ConflictingProcesses";
        case MetaKey::ConflictingProcessesXML: return "ConflictingProcessesXML";
        case MetaKey::Name: return "Name";
        case MetaKey::BuildVersion: return "BuildVersion";
        case MetaKey::InstallDir: return "InstallDir";
    }
    return "";
}

}  // namespace orvane::Pellworth
