#pragma once

#include <array>

#include "sandbox/container/Container.h"

namespace sandbox {

/// One of the two ways in which the container ends the sessions; each returns once they have ended.
struct QuitRoad {
    const char* name;
    void (*quit)(Container&);
};

inline const std::array kQuitRoads{
    QuitRoad{"Finalize", [](Container& container) { container.finalize(); }},
    QuitRoad{"SigningOut", [](Container& container) { container.send("SigningOut", "<xmlData/>"); }},
};

}  // namespace sandbox
