#pragma once

#include <functional>

#include "installer/database/SQLiteWrapper.h"
#include "installer/database/TVBTypes.h"

namespace orvane::Pellworth {

/// The conditions that pick one product's rows.
SQLiteWrapper::Columns buildProductWhereMap(const TvbProduct& product);

/// One connection to an installed-products database whose schema is current. Its own statements wait while another
/// process holds the file, without the business lock; those run through `tables()` do not.
class TVBSqlite {
public:
    explicit TVBSqlite(std::string path) : tables_(std::move(path)) {}

    /// Opens the file and creates or upgrades its schema, which needs write access. A newer schema is left as it is.
    TvbError open(SQLiteWrapper::Access access);

    TvbAnswer selectProductMetaInfo(const TvbProduct& product, MetaKey key);
    /// Every value of the columns, row by row.
    std::optional<SQLiteWrapper::Values> select(const std::string& columns, const SQLiteWrapper::Columns& conditions,
                                                const std::string& table);

    /// Keeps the writes of `work` only when it returns true.
    TvbError inTransaction(const std::function<bool()>& work);
    SQLiteWrapper& tables() { return tables_; }

private:
    TvbError createOrUpdateTVBDbSchema();
    /// 0 when the database does not say.
    std::optional<std::int64_t> readSchemaVersion();
    bool writeSchemaVersion();
    TvbError changeSchema(const std::vector<std::string>& statements);
    bool execute(const std::string& statement);
    /// Repeats a statement for as long as another process may be expected to hold the database.
    template <typename Statement>
    auto runWhileBusy(Statement statement);
    TvbError lastFailure() const;

    SQLiteWrapper tables_;
};

}  // namespace orvane::Pellworth
