#include "sandbox/samples/SampleProgram.h"

#include <filesystem>
#include <stdexcept>

#include "platform/Machine.h"
#include "sandbox/container/Transcript.h"
#include "util/BusinessLock.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

std::string signOfLife(const std::string& productCode) {
    return FileUtils::appendPath(platform::machine().root, "Launched-" + productCode);
}

}  // namespace

std::string sampleProgramText(const std::string& productCode) {
    return "#!/bin/sh\necho \"$0\" > \"${TARNWICK_ROOT:?}/Launched-" + productCode + "\"\n";
}

void writeSampleProgram(const std::string& path, const std::string& productCode) {
    if (!FileUtils::createDirectoryTree(FileUtils::removeFileSpec(path)) ||
        !FileUtils::writeFile(path, sampleProgramText(productCode))) {
        throw std::runtime_error("Cannot write " + path);
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
}

void forgetSignOfLife(const std::string& productCode) {
    FileUtils::deleteFile(signOfLife(productCode));
}

bool waitForSignOfLife(const std::string& productCode) {
    constexpr std::chrono::milliseconds kInterval{10};
    return pollUntil([&] { return FileUtils::exists(signOfLife(productCode)); }, Milliseconds{kInterval.count()},
                     kPatience / kInterval);
}

}  // namespace sandbox
