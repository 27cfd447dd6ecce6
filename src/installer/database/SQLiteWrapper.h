#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "util/BusinessLock.h"

struct sqlite3;

namespace orvane::Pellworth {

/// How long a statement is run again while another process holds the file.
struct BusyWait {
    Milliseconds interval;
    int polls;
};

/// One connection to one SQLite file. Values are always bound as parameters; statements, tables, columns and
/// comparisons are statement text and must come from the program.
class SQLiteWrapper {
public:
    using Values = std::vector<std::string>;
    /// Column name to value.
    using Columns = std::map<std::string, std::string>;

    enum class Access { ReadOnly, ReadWrite };

    explicit SQLiteWrapper(std::string path) : path_(std::move(path)) {}

    /// Read-write access creates a missing file. SQLite's own busy timeout sleeps holding the business lock: a
    /// connection of the module opens with none and runs its statements through `whileBusy`.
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

    /// Runs `statement`, an operation of this connection, again while it fails because another process holds the
    /// file, for as long as `wait` allows, and without the business lock in between. Inside an explicit transaction
    /// only its COMMIT is worth repeating: SQLite asks that one whose other statement found the file busy be rolled
    /// back.
    template <typename Statement>
    auto whileBusy(BusyWait wait, Statement statement) -> decltype(statement()) {
        decltype(statement()) result{};
        pollUntil(
            [&] {
                result = statement();
                return static_cast<bool>(result) || !wasBusy();
            },
            wait.interval, wait.polls);
        return result;
    }

    /// The last operation failed because another process holds the file.
    bool wasBusy() const;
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
