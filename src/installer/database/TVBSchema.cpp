#include "installer/database/TVBSchema.h"

#include "util/StringUtils.h"

namespace orvane::Pellworth::TVBSchema {
namespace {

using Texts = std::vector<std::string>;

struct Column {
    std::string name;
    const char* type = "varchar(36)";

    bool isNewInVersion2() const { return name.ends_with("ProcessorFamily"); }
};

struct Table {
    std::string name;
    std::vector<Column> key;
    /// Each table has at most one column outside its key, and it comes last.
    Column value;
};

std::vector<Table> dataTables() {
    const Column code{"QORCode"};
    const Column version{"ProductVersion"};
    const Column family{"ProcessorFamily"};
    const Column package{"PackageName"};
    const Column packageVersion{"PackageVersion"};
    const Column key{"Key", "TEXT"};
    const Column value{"Value", "TEXT"};
    return {
        {kProductTable, {code, version, family}, {"Status", "INT"}},
        {"package_installation_info", {code, version, family, package, packageVersion}},
        {kProductMetaTable, {code, version, family, key}, value},
        {"package_installation_meta_info", {code, version, family, package, packageVersion, key}, value},
        {kProductReferenceTable,
         {code, version, family, {"ReferencingQORCode"}, {"ReferencingProductVersion"}, {"ReferencingProcessorFamily"}},
         {"Type", "varchar"}},
        {"Package_reference_info", {package, packageVersion, code, version, family}, {"Type", "TEXT"}},
        {"user_action_info", {code, version, family, {"Action", "TEXT"}, {"TimeOfAction", "TEXT"}}},
    };
}

constexpr const char* kVersion1Indexes[]{"PackageInstallationInfo_index_all", "PackageInstallationMetaInfo_index_all",
                                         "ProductInstallationInfo_index_all", "ProductInstallationMetaInfo_index_all"};

std::vector<Column> columnsOf(const Table& table) {
    std::vector<Column> columns = table.key;
    if (!table.value.name.empty()) columns.push_back(table.value);
    return columns;
}

template <class Describe>
std::string list(const std::vector<Column>& columns, Describe describe) {
    Texts texts;
    for (const Column& column : columns) texts.push_back(describe(column));
    return StringUtils::join(texts, ", ");
}

std::string definitionOf(const Table& table) {
    return " (" + list(columnsOf(table), [](const Column& column) { return column.name + " " + column.type; }) +
           ", CONSTRAINT pk PRIMARY KEY (" + list(table.key, [](const Column& column) { return column.name; }) + "))";
}

std::string createMetaTable() {
    const Table table{kMetaTable, {{"Key", "TEXT"}}, {"Value", "TEXT"}};
    return "CREATE TABLE IF NOT EXISTS " + table.name + definitionOf(table);
}

}  // namespace

Texts creationStatements() {
    Texts statements;
    for (const Table& table : dataTables()) statements.push_back("CREATE TABLE " + table.name + definitionOf(table));
    statements.push_back(createMetaTable());
    return statements;
}

Texts upgradeStatements() {
    const auto oldValue = [](const Column& column) { return column.isNewInVersion2() ? "'64Bit'" : column.name; };
    Texts statements{createMetaTable()};
    for (const char* index : kVersion1Indexes) statements.push_back(std::string("DROP INDEX IF EXISTS ") + index);
    // SQLite cannot add a column to a primary key, so each table is made anew.
    for (const Table& table : dataTables()) {
        const std::string copy = table.name + "_new";
        statements.push_back("CREATE TABLE " + copy + definitionOf(table));
        statements.push_back("INSERT INTO " + copy + " SELECT " + list(columnsOf(table), oldValue) + " FROM " +
                             table.name);
        statements.push_back("DROP TABLE " + table.name);
        statements.push_back("ALTER TABLE " + copy + " RENAME TO " + table.name);
    }
    return statements;
}

}  // namespace orvane::Pellworth::TVBSchema
