#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

}  // namespace orvane::Pellworth
