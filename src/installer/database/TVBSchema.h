#pragma once

#include <string>
#include <vector>

/// The tables of the installed-products database.
namespace orvane::Pellworth::TVBSchema {

inline constexpr int kVersion = 2;
inline constexpr int kCompatibilityVersion = 1;

inline constexpr const char* kProductTable = "product_installation_info";
inline constexpr const char* kProductMetaTable = "product_installation_meta_info";
inline constexpr const char* kProductReferenceTable = "product_reference_info";
/// Holds the schema's version. Version 1 may lack it.
inline constexpr const char* kMetaTable = "tvb_meta";

/// The statements that fill an empty database with the current tables.
std::vector<std::string> creationStatements();
/// The statements that turn version 1, which knows no processor family, into the current one.
std::vector<std::string> upgradeStatements();

}  // namespace orvane::Pellworth::TVBSchema
