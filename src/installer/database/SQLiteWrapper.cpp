#include "installer/database/SQLiteWrapper.h"

#include <sqlite3.h>

#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

using Values = SQLiteWrapper::Values;
using Columns = SQLiteWrapper::Columns;

constexpr const char* kInsert = "INSERT INTO ";
constexpr const char* kInsertOrReplace = "INSERT OR REPLACE INTO ";

Values valuesOf(const Columns& columns, Values values = {}) {
    for (const auto& [name, value] : columns) values.push_back(value);
    return values;
}

/// Each column's name between `before` and `after`.
std::string listNames(const Columns& columns, const std::string& before, const std::string& after,
                      const char* separator) {
    Values terms;
    for (const auto& [name, value] : columns) {
        std::string term = before;
        term.append(name).append(after);
        terms.push_back(std::move(term));
    }
    return StringUtils::join(terms, separator);
}

/// Without conditions this is no valid clause, which keeps a write from reaching every row.
std::string whereClause(const Columns& conditions, const std::string& comparison) {
    return " WHERE " + listNames(conditions, "", " " + comparison + " ?", " AND ");
}

std::string valuesClause(size_t count) {
    return " VALUES(" + StringUtils::join(Values(count, "?"), ",") + ")";
}

std::string namedValuesClause(const Columns& row) {
    return " (" + listNames(row, "`", "`", " , ") + ")" + valuesClause(row.size());
}

std::string cellText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

}  // namespace

void SQLiteWrapper::Closer::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

bool SQLiteWrapper::open(Access access, std::chrono::milliseconds busyTimeout) {
    // SQLite takes an empty name for a temporary database.
    const char* path = path_.empty() ? "/" : path_.c_str();
    const int flags = access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* connection = nullptr;
    lastResult_ = sqlite3_open_v2(path, &connection, flags, nullptr);
    connection_.reset(connection);
    if (lastResult_ != SQLITE_OK) {
        lastError_ = std::string("Error opening the database - ") + sqlite3_errmsg(connection);
        connection_.reset();
        return false;
    }
    sqlite3_busy_timeout(connection, static_cast<int>(busyTimeout.count()));
    return true;
}

bool SQLiteWrapper::wasBusy() const {
    return lastResult_ == SQLITE_BUSY;
}

bool SQLiteWrapper::execute(const std::string& statement, const Values& values) {
    return queryStrings(statement, values).has_value();
}

std::optional<Values> SQLiteWrapper::queryStrings(const std::string& statement, const Values& values) {
    if (!connection_) {
        lastResult_ = SQLITE_MISUSE;
        lastError_ = "db is not initialized";
        return std::nullopt;
    }
    sqlite3_stmt* prepared = nullptr;
    lastResult_ = sqlite3_prepare_v2(connection_.get(), statement.c_str(), -1, &prepared, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(prepared, sqlite3_finalize);
    for (size_t i = 0; i < values.size() && lastResult_ == SQLITE_OK; ++i) {
        lastResult_ = sqlite3_bind_text64(prepared, static_cast<int>(i + 1), values[i].data(), values[i].size(),
                                          SQLITE_STATIC, SQLITE_UTF8);
    }
    if (lastResult_ != SQLITE_OK) return std::nullopt;

    Values cells;
    while ((lastResult_ = sqlite3_step(prepared)) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(prepared); ++column) {
            cells.push_back(cellText(prepared, column));
        }
    }
    if (lastResult_ != SQLITE_DONE) return std::nullopt;
    return cells;
}

std::optional<std::string> SQLiteWrapper::queryValue(const std::string& statement, const Values& values) {
    const std::optional<Values> cells = queryStrings(statement, values);
    if (!cells) return std::nullopt;
    return cells->empty() ? std::string() : cells->front();
}

bool SQLiteWrapper::insert(const Values& row, const std::string& table) {
    return execute(kInsert + table + valuesClause(row.size()), row);
}

bool SQLiteWrapper::insert(const Columns& row, const std::string& table) {
    return execute(kInsert + table + namedValuesClause(row), valuesOf(row));
}

bool SQLiteWrapper::insertOrReplace(const Values& row, const std::string& table) {
    return execute(kInsertOrReplace + table + valuesClause(row.size()), row);
}

bool SQLiteWrapper::insertOrReplace(const Columns& row, const std::string& table) {
    return execute(kInsertOrReplace + table + namedValuesClause(row), valuesOf(row));
}

std::optional<Values> SQLiteWrapper::select(const std::string& columns, const Columns& conditions,
                                            const std::string& table, const std::string& comparison) {
    const std::string where = conditions.empty() ? "" : whereClause(conditions, comparison);
    return queryStrings("SELECT " + columns + " FROM " + table + where, valuesOf(conditions));
}

bool SQLiteWrapper::deleteRows(const Columns& conditions, const std::string& table, const std::string& comparison) {
    return execute("DELETE FROM " + table + whereClause(conditions, comparison), valuesOf(conditions));
}

bool SQLiteWrapper::update(const Columns& assignments, const Columns& conditions, const std::string& table,
                           const std::string& comparison) {
    return execute(
        "UPDATE " + table + " SET " + listNames(assignments, "", "=?", " , ") + whereClause(conditions, comparison),
        valuesOf(conditions, valuesOf(assignments)));
}

}  // namespace orvane::Pellworth
