#include "installer/database/TVBSqlite.h"

#include <algorithm>

#include "installer/database/TVBSchema.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using Columns = SQLiteWrapper::Columns;

// As long as another process may be expected to hold the file: six seconds.
constexpr BusyWait kBusyWait{.interval{10}, .polls = 600};

constexpr const char* kVersionKey = "schema_version";

}  // namespace

Columns buildProductWhereMap(const TvbProduct& product) {
    return {{"QORCode", product.code},
            {"ProductVersion", product.version},
            {"ProcessorFamily", processorFamilyText(product.family)}};
}

template <typename Statement>
auto TVBSqlite::runWhileBusy(Statement statement) {
    return tables_.whileBusy(kBusyWait, std::move(statement));
}

TvbError TVBSqlite::open(SQLiteWrapper::Access access) {
    // SQLite would wait for a busy file holding the business lock: the statements wait instead, without it.
    return tables_.open(access, std::chrono::milliseconds::zero()) ? createOrUpdateTVBDbSchema() : lastFailure();
}

std::optional<SQLiteWrapper::Values> TVBSqlite::select(const std::string& columns, const Columns& conditions,
                                                       const std::string& table) {
    return runWhileBusy([&] { return tables_.select(columns, conditions, table); });
}

TvbAnswer TVBSqlite::selectProductMetaInfo(const TvbProduct& product, MetaKey key) {
    Columns conditions = buildProductWhereMap(product);
    conditions["Key"] = metaKeyName(key);
    const auto values = select("Value", conditions, TVBSchema::kProductMetaTable);
    if (!values) return {lastFailure()};
    if (values->empty()) return {TvbError::NotFound};
    return {.value = values->front()};
}

TvbError TVBSqlite::inTransaction(const std::function<bool()>& work) {
    if (!execute("BEGIN IMMEDIATE")) return lastFailure();
    if (work() && execute("COMMIT")) return TvbError::None;
    const TvbError error = lastFailure();
    execute("ROLLBACK");
    return error;
}

TvbError TVBSqlite::createOrUpdateTVBDbSchema() {
    const auto objectCount = runWhileBusy([&] { return tables_.queryValue("SELECT count(*) FROM sqlite_master"); });
    if (!objectCount) return lastFailure();
    if (*objectCount == "0") return changeSchema(TVBSchema::creationStatements());

    const auto version = readSchemaVersion();
    if (!version) return lastFailure();
    return *version >= TVBSchema::kVersion ? TvbError::None : changeSchema(TVBSchema::upgradeStatements());
}

std::optional<std::int64_t> TVBSqlite::readSchemaVersion() {
    // Asked apart, so that a table that cannot be read just now is not taken for a missing one.
    const auto metaTable = runWhileBusy([&] {
        return tables_.select("name", {{"name", TVBSchema::kMetaTable}}, "sqlite_master");
    });
    if (!metaTable) return std::nullopt;
    if (metaTable->empty()) return 0;

    const auto version = runWhileBusy([&] {
        return tables_.select("Value", {{"Key", kVersionKey}}, TVBSchema::kMetaTable);
    });
    if (!version) return std::nullopt;
    return version->empty() ? 0 : StringUtils::stringToInt64(version->front());
}

bool TVBSqlite::writeSchemaVersion() {
    const auto write = [this](const char* key, int value) {
        return tables_.insertOrReplace(Columns{{"Key", key}, {"Value", std::to_string(value)}}, TVBSchema::kMetaTable);
    };
    return write(kVersionKey, TVBSchema::kVersion) &&
           write("schema_compatibility_version", TVBSchema::kCompatibilityVersion);
}

/// The version is written in the same transaction, so it is never ahead of the tables.
TvbError TVBSqlite::changeSchema(const std::vector<std::string>& statements) {
    return inTransaction([&] {
        // Another process may have done the work while this one waited for the lock.
        const auto version = readSchemaVersion();
        if (!version || *version >= TVBSchema::kVersion) return version.has_value();
        return std::ranges::all_of(statements, [this](const std::string& statement) { return execute(statement); }) &&
               writeSchemaVersion();
    });
}

bool TVBSqlite::execute(const std::string& statement) {
    return runWhileBusy([&] { return tables_.execute(statement); });
}

TvbError TVBSqlite::lastFailure() const {
    const TvbError error = mapSqliteResultToTvbError(tables_.lastResult());
    return error == TvbError::None ? TvbError::Other : error;
}

}  // namespace orvane::Pellworth
