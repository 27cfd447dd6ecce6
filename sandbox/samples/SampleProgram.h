#pragma once

#include <string>

namespace sandbox {

/// The program of an installed sample product: a script that leaves a sign of life below the root when it is started.
std::string sampleProgramText(const std::string& productCode);

/// Writes that program, with its folder, and makes it executable. Throws when it cannot.
void writeSampleProgram(const std::string& path, const std::string& productCode);

/// Removes the sign that an earlier start has left.
void forgetSignOfLife(const std::string& productCode);
/// Waits for the product's program to run. False when patience runs out.
bool waitForSignOfLife(const std::string& productCode);

}  // namespace sandbox
