// The input is a media folder's Setup.xml and then the rows of its database, so that the fuzzer changes what the
// module reads and not what SQLite does. Records end with "\n%\n"; the cells of a row, its table first, with "|".

#include <algorithm>
#include <array>

#include "fuzz/Fuzzer.h"
#include "installer/media/WBInstallerMedia.h"
#include "sandbox/TemporaryFolder.h"
#include "sandbox/samples/SampleMedia.h"
#include "util/FileUtils.h"
#include "util/StringUtils.h"

namespace {

using namespace orvane::Pellworth;

void writeMedia(const std::string& folder, const std::vector<std::string>& records) {
    constexpr std::array kTables{"Suites", "SuitePayloads", "Payloads", "PayloadData", "DependencyData"};
    static const std::string emptyDatabase = sandbox::buildMediaDatabase({});

    FileUtils::createDirectoryTree(folder);
    FileUtils::writeFile(folder + "/Setup.xml", records.front());
    FileUtils::writeFile(folder + "/Media_db.db", emptyDatabase);

    SQLiteWrapper database(folder + "/Media_db.db");
    database.open();
    database.execute("PRAGMA synchronous = OFF");
    for (const std::string& record : records) {
        const std::vector<std::string> cells = StringUtils::split(record, "|");
        if (cells.empty() || std::ranges::count(kTables, cells.front()) == 0) continue;
        database.insert(SQLiteWrapper::Values(cells.begin() + 1, cells.end()), cells.front());
    }
}

}  // namespace

void fuzz(const std::string& input) {
    static const sandbox::TemporaryFolder folder;
    if (input.empty()) return;
    writeMedia(folder.path() + "/payloads", StringUtils::split(input, "\n%\n"));

    for (const bool is64Bit : {true, false}) {
        WBInstallerMedia media(folder.path(), {}, {.is64Bit = is64Bit, .osMajorVersion = 10, .osName = "Win10"});
        if (media.fetchPayloads() != MediaResult::Success) continue;
        media.buildDeploymentXml("en_US", "/target");
        media.findLaunchPayload();
    }
}
