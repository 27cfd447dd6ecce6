#pragma once

#include <string>
#include <string_view>

namespace bench {

/// A catalogue of so many products, in two versions each, of which the later replaces the earlier. Installer types
/// take turns, and the products of the set-up process depend on one another.
std::string generateCatalogue(int products);

/// The same products as elements, to go into another catalogue.
std::string generateProducts(int products);

/// The earlier version of every tenth product counts as installed. Questions about those hold this text.
inline constexpr std::string_view kInstalledMark = "HERE";

}  // namespace bench
