// QDTVB.dll: the stand-in for the installer technology's library. It answers from the installed-products database.

#include <algorithm>
#include <utility>

#include "installer/QDTVBExports.h"
#include "installer/database/TVBDBInterface.h"
#include "installer/database/TVBSchema.h"
#include "installer/database/TVBSessions.h"
#include "installer/database/TVBSqlite.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/ProcessUtils.h"
#include "util/StringUtils.h"
#include "util/Unicode.h"
#include "util/xml/XMLParser.h"

using namespace orvane::Pellworth;

extern "C" {
TARNWICK_EXPORT qdtvb::SetLoggerFnPtr qdtvbSetLoggerFnPtr;
TARNWICK_EXPORT qdtvb::GetProductInstallStatus qdtvbGetProductInstallStatus;
TARNWICK_EXPORT qdtvb::LaunchProduct qdtvbLaunchProduct;
TARNWICK_EXPORT qdtvb::GetProductInstalledVersions qdtvbGetProductInstalledVersions;
TARNWICK_EXPORT qdtvb::GetProductReferenceInfo qdtvbGetProductReferenceInfo;
TARNWICK_EXPORT qdtvb::GetProductInstallDirIsMoved qdtvbGetProductInstallDirIsMoved;
}

namespace {

constexpr std::int32_t kLaunchFailed = 102;

/// One request, with the database open for it. A machine without a database has nothing installed.
class Question {
public:
    explicit Question(const char16_t* request) {
        const XMLParser document = XMLParser::fromString(wideToUtf8(request));
        platform = document.text("/DriverInfo/ProductInfo/Platform");
        product = {document.text("/DriverInfo/ProductInfo/QORCode"),
                   document.text("/DriverInfo/ProductInfo/VeldaVersion"), platformToProcessorFamily(platform)};
        language_ = document.text("/DriverInfo/RequestInfo/InstallLanguage");
        if (FileUtils::exists(installedProductsDatabasePath()))
            error_ = database_.open(SQLiteWrapper::Access::ReadOnly);
    }

    /// The database's codes are the library's too.
    std::int32_t result() const { return static_cast<std::int32_t>(error_); }

    /// In the language that was asked for, if any.
    std::vector<std::string> installedVersions() {
        SQLiteWrapper::Columns conditions = buildProductWhereMap(product);
        conditions.erase("ProductVersion");
        std::vector<std::string> versions = select("ProductVersion", conditions, TVBSchema::kProductTable);
        std::erase_if(versions, [this](const std::string& version) {
            const std::string installed = fact({product.code, version, product.family}, MetaKey::InstallLang);
            return !language_.empty() && installed != language_ && installed != "mul";
        });
        return versions;
    }

    size_t referenceCount() {
        return select("ReferencingQORCode", buildProductWhereMap(product), TVBSchema::kProductReferenceTable).size();
    }

    std::string fact(const TvbProduct& of, MetaKey key) { return database_.selectProductMetaInfo(of, key).value; }

    TvbProduct product;
    std::string platform;

private:
    std::vector<std::string> select(const char* column, const SQLiteWrapper::Columns& conditions, const char* table) {
        return database_.select(column, conditions, table).value_or(SQLiteWrapper::Values{});
    }

    std::string language_;
    TVBSqlite database_{installedProductsDatabasePath()};
    TvbError error_ = TvbError::None;
};

}  // namespace

std::int32_t qdtvbSetLoggerFnPtr(HostLogFn logger) {
    Logger::setHostLogger(logger);
    return qdtvb::kSuccess;
}

std::int32_t qdtvbGetProductInstallStatus(std::int32_t, const char16_t* request, std::intptr_t* installed) {
    Question question(request);
    *installed = std::ranges::count(question.installedVersions(), question.product.version);
    return question.result();
}

std::int32_t qdtvbLaunchProduct(std::int32_t, const char16_t* request, std::int32_t**) {
    const Question question(request);
    const std::string program =
        TVBDBInterface().getProductLaunchPath(question.product.code, question.product.version, question.platform);
    return program.empty() || ProcessUtils::createProcess(program) ? kLaunchFailed : qdtvb::kSuccess;
}

std::int32_t qdtvbGetProductInstalledVersions(std::int32_t, const char16_t* request, char16_t* versions,
                                              std::int32_t* size) {
    Question question(request);
    const std::u16string list = utf8ToWide(StringUtils::join(question.installedVersions(), ","));
    const auto needed = static_cast<std::int32_t>(list.size() + 1);
    if (std::exchange(*size, needed) < needed) return qdtvb::kBufferTooSmall;
    std::copy_n(list.c_str(), needed, versions);
    return question.result();
}

std::int32_t qdtvbGetProductReferenceInfo(const char16_t* request, char16_t*, std::int32_t*,
                                          std::int32_t* referenceInfo) {
    Question question(request);
    *referenceInfo = static_cast<std::int32_t>(question.referenceCount());
    return question.result();
}

std::int32_t qdtvbGetProductInstallDirIsMoved(std::int32_t, const char16_t* request, bool* moved) {
    Question question(request);
    const std::string folder = question.fact(question.product, MetaKey::InstallDir);
    *moved = !folder.empty() && !FileUtils::isDirectory(folder);
    return question.result();
}
