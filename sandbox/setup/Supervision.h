#pragma once

#include <cstdint>
#include <string>

#include "util/pipe/PipePacket.h"

/// The private line between a set-up process and the sandbox that started it. The module knows nothing of it.
namespace sandbox::Supervision {

/// The process inherits the line under this descriptor.
inline constexpr int kDescriptor = 3;

/// The type of a packet. The tag of a question is repeated in its answer.
enum class Signal : std::uint32_t {
    // From the process.
    Connected,  ///< It has opened the module's pipes.
    Request,    ///< Question: it has received this message.
    Step,       ///< Question: it is about to take the step that this "step" document describes.
    Sent,       ///< It has sent this message.
    Idle,       ///< The reply to `Probe`.

    // From the sandbox.
    Proceed,  ///< Answer: as usual.
    Fault,    ///< Answer: with the progress type, code and details of this "fault" document instead.
    Say,      ///< It is to send this text to the module.
    Probe,    ///< It is to reply once it has taken up all that has reached it.
};

/// A write that fails is dropped: the reader of the line learns of its end.
inline void send(const orvane::Pellworth::platform::Pipe& line, Signal signal, std::string text = {},
                 std::uint32_t tag = 0) {
    orvane::Pellworth::writePacket(line, {static_cast<std::uint32_t>(signal), tag, std::move(text)});
}

}  // namespace sandbox::Supervision
