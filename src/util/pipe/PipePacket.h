#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "platform/Pipe.h"

namespace orvane::Pellworth {

/// One message of a pipe channel. On the wire: type, tag and data size as little-endian 32-bit numbers, then the text
/// and a NUL.
struct PipePacket {
    /// The most bytes of text, the NUL included.
    static constexpr std::size_t kMaxDataSize = 409600;

    std::uint32_t packetType = 0;
    std::uint32_t packetTag = 0;
    std::string text;
};

/// The two parts of a packet on the wire.
enum class PacketPart { Info, Data };

struct PipeFailure {
    PacketPart part;
    std::error_code error;
};

/// Waits up to half a minute for a slow reader. The text must fit.
std::optional<PipeFailure> writePacket(const platform::Pipe& pipe, const PipePacket& packet);

/// Blocks until a whole packet has arrived. One that is empty, too large or without a NUL is a failure.
std::variant<PipePacket, PipeFailure> readPacket(const platform::Pipe& pipe);

}  // namespace orvane::Pellworth
