#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace orvane::Pellworth {

/// One connection to one SQLite file. Values are always bound as parameters; statements, tables, columns and
/// comparisons are statement text and must come from the program.
class SQLiteWrapper {
public:
    using Values = std::vector<std::string>;
    /// Column name to value.
    using Columns = std::map<std::string, std::string>;

    enum class Access { ReadOnly, ReadWrite };

    explicit SQLiteWrapper(std::string path) : path_(std::move(path)) {}

    /// Read-write access creates a missing file.
    bool open(Access access = Access::ReadWrite, std::chrono::milliseconds busyTimeout = std::chrono::seconds(2));

    /// Runs one statement to its end.
    bool execute(const std::string& statement, const Values& values = {});
    /// Every cell, row by row. A NULL cell keeps its place as an empty text.
    std::optional<Values> queryStrings(const std::string& statement, const Values& values = {});
    /// The first cell; empty when there is no row.
    std::optional<std::string> queryValue(const std::string& statement, const Values& values = {});

    bool insert(const Values& row, const std::string& table);
    bool insert(const Columns& row, const std::string& table);
    bool insertOrReplace(const Values& row, const std::string& table);
    bool insertOrReplace(const Columns& row, const std::string& table);
    /// Without conditions, every row.
    std::optional<Values> select(const std::string& columns, const Columns& conditions, const std::string& table,
                                 const std::string& comparison = "=");
    /// These two fail, and change nothing, without conditions.
    bool deleteRows(const Columns& conditions, const std::string& table, const std::string& comparison = "=");
    bool update(const Columns& assignments, const Columns& conditions, const std::string& table,
                const std::string& comparison = "=");

    /// SQLite's result code of the last operation.
    int lastResult() const { return lastResult_; }
    /// Why the file could not be opened or used; never cleared.
    const std::string& lastError() const { return lastError_; }

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
    };

    std::string path_;
    std::unique_ptr<sqlite3, Closer> connection_;
    int lastResult_ = 0;
    std::string lastError_;
};

}  // namespace orvane::Pellworth
