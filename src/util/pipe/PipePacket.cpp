#include "util/pipe/PipePacket.h"

#include <array>
#include <bit>

namespace orvane::Pellworth {
namespace {

constexpr std::chrono::seconds kWriteTimeout{30};

struct InfoPacket {
    std::uint32_t packetType;
    std::uint32_t packetTag;
    std::uint32_t dataSize;
};

using InfoBytes = std::array<char, sizeof(InfoPacket)>;

static_assert(std::endian::native == std::endian::little && sizeof(InfoPacket) == 12);

}  // namespace

std::optional<PipeFailure> writePacket(const platform::Pipe& pipe, const PipePacket& packet) {
    const std::string_view data(packet.text.c_str(), packet.text.size() + 1);
    const auto info = std::bit_cast<InfoBytes>(
        InfoPacket{packet.packetType, packet.packetTag, static_cast<std::uint32_t>(data.size())});
    if (const auto error = pipe.write({info.data(), info.size()}, kWriteTimeout)) {
        return PipeFailure{PacketPart::Info, error};
    }
    if (const auto error = pipe.write(data, kWriteTimeout)) return PipeFailure{PacketPart::Data, error};
    return std::nullopt;
}

std::variant<PipePacket, PipeFailure> readPacket(const platform::Pipe& pipe) {
    const std::error_code malformed = std::make_error_code(std::errc::bad_message);

    InfoBytes bytes{};
    if (const auto error = pipe.read(bytes)) return PipeFailure{PacketPart::Info, error};
    const auto info = std::bit_cast<InfoPacket>(bytes);
    if (info.dataSize == 0 || info.dataSize > PipePacket::kMaxDataSize) return PipeFailure{PacketPart::Info, malformed};

    std::string data(info.dataSize, '\0');
    if (const auto error = pipe.read(data)) return PipeFailure{PacketPart::Data, error};
    const size_t end = data.find('\0');
    if (end == std::string::npos) return PipeFailure{PacketPart::Data, malformed};
    data.resize(end);
    return PipePacket{info.packetType, info.packetTag, std::move(data)};
}

}  // namespace orvane::Pellworth
