#pragma once

#include <string>

namespace orvane::Pellworth {

/// A native session of the interface layer: the kind that is asked for, and what VostrelIL::createSession fills in.
struct SessionRequest {
    enum class Kind { Install = 0, Update = 1, ConflictingProcess = 2 };

    Kind kind = Kind::Install;
    std::string sessionKey;
    /// The session's temporary folder, chosen by the layer.
    std::string tempPath;
};

}  // namespace orvane::Pellworth
