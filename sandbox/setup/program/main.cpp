// Setup.exe: the stand-in for the installer technology's set-up process.

#include <iostream>

#include "sandbox/setup/program/Conversation.h"
#include "util/BusinessLock.h"

namespace {

using namespace orvane::Pellworth;

constexpr std::string_view kPipeOption = "--pipeName=";
constexpr Milliseconds kConnectInterval{2};
// With 2 ms between them, 5000 tries allow about ten seconds.
constexpr int kConnectTries = 5000;

/// The module creates its pipes only after it has started this process.
platform::Pipe connect(const std::string& name) {
    platform::Pipe pipe;
    // The assignment keeps the pipe of the try that succeeds, and its value tells pollUntil to
    // stop.
    const auto connected = [&] { return static_cast<bool>(pipe = platform::Pipe::connect(name)); };
    if (!pollUntil(connected, kConnectInterval, kConnectTries))
        throw std::runtime_error("Nobody offers the pipe " + name);
    return pipe;
}

}  // namespace

int main(int argc, char** argv) try {
    // Any other number of arguments leaves this empty, so the prefix test below fails and the
    // usage is shown.
    const std::string_view option = argc == 2 ? argv[1] : "";
    if (!option.starts_with(kPipeOption)) throw std::runtime_error("Usage: Setup.exe --pipeName=NAME");
    const std::string name(option.substr(kPipeOption.size()));

    // Conversation holds this by reference, so it must outlive the run.
    const platform::Pipe supervision{platform::FileDescriptor(sandbox::Supervision::kDescriptor)};
    // The names take the module's view: this process writes to "_IN" and reads from "_OUT". A
    // separate variable makes sure that "_IN" is connected first.
    platform::Pipe toModule = connect(name + "_IN");
    sandbox::Conversation(supervision, connect(name + "_OUT"), std::move(toModule)).run();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "Setup.exe: " << error.what() << '\n';
    return EXIT_FAILURE;
}
