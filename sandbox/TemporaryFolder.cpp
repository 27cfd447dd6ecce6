/*
 * Lets mkdtemp() write the unique name over the X's in path_ itself, and ignores errors on removal
 * because a destructor must not throw.
 */
#include "sandbox/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace sandbox {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "tarnwick-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw std::system_error(errno, std::generic_category(), path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace sandbox
