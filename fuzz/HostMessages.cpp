#include "fuzz/Fuzzer.h"
void fuzz(const std::string&) {}
