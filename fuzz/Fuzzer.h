#pragma once

#include <cstdint>
#include <string>

/// Each fuzzer defines this, and hands it one input. It must return, whatever that holds.
void fuzz(const std::string& input);

// NOLINTNEXTLINE(misc-definitions-in-headers): each fuzzer is one source file
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
