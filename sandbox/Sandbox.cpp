/*
 * Makes a folder the machine that the whole process sees, then builds the container and its peers
 * on it. Root is the first member of Sandbox, so TARNWICK_ROOT is set and the machine reloaded
 * before the library is loaded. load() takes a session as far as signing in; stop() ends it, the
 * container first and setup after it.
 */
#include "sandbox/Sandbox.h"

#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Machine.h"
#include "sandbox/BuildPaths.h"
#include "sandbox/samples/Samples.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

/// Puts a stand-in of this build where the installer technology keeps its programs.
void linkIntoInstallerFolder(const char* name) {
    const auto folder = std::filesystem::path(orvane::Pellworth::FileUtils::getDesktopCommonFolder()) / "QDBox";
    std::filesystem::create_directories(folder);
    // create_symlink() fails when the name is taken, so a link from an earlier run on this root
    // goes first.
    std::filesystem::remove(folder / name);
    std::filesystem::create_symlink(std::filesystem::path(kBuildFolder) / name, folder / name);
}

}  // namespace

Root::Root(const std::string& folder) : folder_(std::filesystem::absolute(folder)) {
    std::filesystem::create_directories(folder_);
    setenv("TARNWICK_ROOT", folder_.c_str(), /*replace=*/1);
    orvane::Pellworth::platform::reloadMachine();
    linkIntoInstallerFolder("QDTVB.dll");
    linkIntoInstallerFolder("Setup.exe");
}

void Root::setMachine(const std::string& member, const Json::Value& value) const {
    const std::string path = folder_ + "/machine.json";
    Json::Value machine;
    // Without a file the value stays null, and setting a member turns it into an object.
    if (std::ifstream file{path}) file >> machine;
    machine[member] = value;
    std::ofstream(path) << machine;
    orvane::Pellworth::platform::reloadMachine();
}

Sandbox::Sandbox(const std::string& rootFolder)
    : root(rootFolder), container(std::string(kBuildFolder) + "/libTarnwick_BL.so") {
    // A root that was used before keeps its content.
    if (!layer.content.exists()) furnish(layer);
}

void Sandbox::stop() {
    container.stop();
    setup.stop();
}

void Sandbox::load() {
    initialize();
    ui.open();
    container.settle();
    host.account.signIn();
    container.settle();
}

}  // namespace sandbox
