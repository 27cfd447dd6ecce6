#pragma once

#include <string>

namespace bench {

/// A catalogue of so many products, in two versions each, of which the later replaces the earlier. Installer types
/// take turns, and the products of the set-up process depend on one another. For the linked module, the earlier
/// version of every tenth is installed.
std::string generateCatalogue(int products);

/// The same products as elements, to go into another catalogue.
std::string generateProducts(int products);

}  // namespace bench
