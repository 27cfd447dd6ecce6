// The input is a catalogue, which is parsed, resolved and listed.

#include "fuzz/Fuzzer.h"
#include "sandbox/linked/LinkedModule.h"

void fuzz(const std::string& input) {
    using namespace sandbox::LinkedModule;
    reset();
    abortOnDefects();
    parseCatalogue(input);
    resolveAndList();
}
