// The input is what the set-up process writes to its pipe before it ends.

#include <sys/socket.h>

#include <array>

#include "fuzz/Fuzzer.h"
#include "install/setup/SetupMessage.h"
#include "util/pipe/PipePacket.h"
#include "util/xml/XMLParser.h"

namespace {

using namespace orvane::Pellworth;

void readAsMessage(const std::string& text) {
    SetupMessage(XMLParser::fromString(text)).conflictingProcesses();
}

}  // namespace

void fuzz(const std::string& input) {
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends.data()) != 0) std::abort();
    const platform::Pipe pipe{platform::FileDescriptor(ends[0])};
    if (platform::Pipe(platform::FileDescriptor(ends[1])).write(input, {})) std::abort();

    for (auto read = readPacket(pipe); std::holds_alternative<PipePacket>(read); read = readPacket(pipe)) {
        readAsMessage(std::get<PipePacket>(read).text);
    }
    // Few changes to a document leave the length before it right.
    readAsMessage(input.substr(std::min(input.find('<'), input.size())));
}
