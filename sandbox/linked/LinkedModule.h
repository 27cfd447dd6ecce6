#pragma once

#include <string>
#include <string_view>

/// The module linked into the program instead of loaded, for the benchmarks and the fuzzers: its peers answer from
/// memory, and its steps run one by one on the calling thread.
namespace sandbox::LinkedModule {

/// What the peers take to be installed: a package or payload whose code holds this text, and version 1.0 of a product
/// whose code does. Every update channel recommends the payload "{HERE}".
inline constexpr std::string_view kInstalledMark = "HERE";

/// Starts the module if need be, and empties its catalogue.
void reset();

void parseCatalogue(const std::string& text);
void parseUpdateTracker(const std::string& text);
/// Works out what is installed and hands the list to the container. Returns the list's length in characters.
size_t resolveAndList();

/// Has the module write its log, and ends the program at the first defect in it. Call it after the start.
void abortOnDefects();

}  // namespace sandbox::LinkedModule
