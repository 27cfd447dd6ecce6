#include "sandbox/qdtvb/InstalledProducts.h"

#include <algorithm>
#include <stdexcept>

#include "installer/database/TVBSchema.h"
#include "installer/database/TVBSessions.h"
#include "installer/database/TVBSqlite.h"

namespace sandbox::InstalledProducts {
namespace {

using namespace orvane::Pellworth;
using Columns = SQLiteWrapper::Columns;

Columns keyOf(const ProductId& id, Columns more = {}) {
    more.merge(buildProductWhereMap({id.code, id.version, platformToProcessorFamily(id.platform)}));
    return more;
}

Columns referencedBy(const ProductId& id) {
    Columns columns;
    for (const auto& [name, value] : keyOf(id)) columns["Referencing" + name] = value;
    return columns;
}

bool deleteProduct(SQLiteWrapper& tables, const ProductId& id) {
    return tables.deleteRows(keyOf(id), TVBSchema::kProductTable) &&
           tables.deleteRows(keyOf(id), TVBSchema::kProductMetaTable) &&
           tables.deleteRows(referencedBy(id), TVBSchema::kProductReferenceTable);
}

bool insertProduct(SQLiteWrapper& tables, const InstalledProduct& product) {
    const std::pair<MetaKey, std::string> facts[]{
        {MetaKey::InstallDir, product.installDir},
        {MetaKey::AppLaunch, product.launchPath},
        {MetaKey::Name, product.name},
        {MetaKey::InstallLang, product.language},
        {MetaKey::BaseVersion, product.baseVersion},
        {MetaKey::BuildVersion, product.buildVersion},
        {MetaKey::Platform, product.id.platform},
    };
    const auto insertFact = [&](const auto& fact) {
        return tables.insert(keyOf(product.id, {{"Key", metaKeyName(fact.first)}, {"Value", fact.second}}),
                             TVBSchema::kProductMetaTable);
    };
    const auto insertReference = [&](const ProductId& dependency) {
        return tables.insertOrReplace(keyOf(dependency, referencedBy(product.id)), TVBSchema::kProductReferenceTable);
    };
    return tables.insert(keyOf(product.id, {{"Status", "1"}}), TVBSchema::kProductTable) &&
           std::ranges::all_of(facts, insertFact) && std::ranges::all_of(product.dependencies, insertReference);
}

void change(const std::function<bool(SQLiteWrapper&)>& work) {
    TVBSqlite database(installedProductsDatabasePath());
    TvbError error = database.open(SQLiteWrapper::Access::ReadWrite);
    if (error == TvbError::None) error = database.inTransaction([&] { return work(database.tables()); });
    if (error != TvbError::None) {
        throw std::runtime_error("The products database gave error " + std::to_string(static_cast<int>(error)));
    }
}

}  // namespace

void record(const InstalledProduct& product) {
    change([&](SQLiteWrapper& tables) { return deleteProduct(tables, product.id) && insertProduct(tables, product); });
}

void remove(const ProductId& id) {
    change([&](SQLiteWrapper& tables) { return deleteProduct(tables, id); });
}

std::vector<std::string> versionsOf(const ProductId& id) {
    TVBSqlite database(installedProductsDatabasePath());
    if (database.open(SQLiteWrapper::Access::ReadOnly) != TvbError::None) return {};
    Columns conditions = keyOf(id);
    conditions.erase("ProductVersion");
    return database.select("ProductVersion", conditions, TVBSchema::kProductTable).value_or(SQLiteWrapper::Values{});
}

}  // namespace sandbox::InstalledProducts
