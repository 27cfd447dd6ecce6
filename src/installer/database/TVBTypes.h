#pragma once

#include <string>
#include <string_view>

namespace orvane::Pellworth {

/// The return codes of the installed-products database.
enum class TvbError {
    None = 0,
    OutOfMemory = 5,
    InputOutput = 6,
    Corrupt = 7,
    Constraint = 8,
    NotFound = 10,
    AccessDenied = 11,
    Other = 12,
    Busy = 14,
    UnknownSession = 20,
};

TvbError mapSqliteResultToTvbError(int sqliteResult);

/// A text from the database, or why there is none.
struct TvbAnswer {
    TvbError error = TvbError::None;
    std::string value;
};

enum class ProcessorFamily { Bits32 = 0, Bits64 = 1 };

ProcessorFamily platformToProcessorFamily(std::string_view platform);
const char* processorFamilyText(ProcessorFamily family);

/// What the database files a product under.
struct TvbProduct {
    std::string code;
    std::string version;
    ProcessorFamily family = ProcessorFamily::Bits64;
};

/// The facts that the installer records about a product.
enum class MetaKey {
    AppLaunch = 0,
    InstallLang = 1,
    LatestInstalledVersion = 2,
    BaseVersion = 3,
    Platform = 4,
    ConflictingProcesses = 5,
    ConflictingProcessesXML = 6,
    Name = 7,
    BuildVersion = 8,
    InstallDir,
};

const char* metaKeyName(MetaKey key);

}  // namespace orvane::Pellworth
