#pragma once

#include <string>

namespace bench {

/// The module that is linked into this program, started once, with peers that answer from memory. Its steps run on the
/// calling thread.
namespace LinkedModule {

/// Starts the module if need be, and empties its catalogue.
void reset();

void parseCatalogue(const std::string& text);
/// Works out what is installed and hands the list to the container. Returns the list's length in characters.
size_t resolveAndList();

}  // namespace LinkedModule

}  // namespace bench
