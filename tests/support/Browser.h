#pragma once

#include <string>

namespace sandbox {

class Root;

/// Makes the machine's browser a script that only notes the address. Create it before the module starts.
class Browser {
public:
    explicit Browser(const Root& root);

    /// Waits for the next address to be opened, and gives it without the tracking query; empty when none comes.
    std::string nextPage() const;

private:
    std::string notePath_;
};

}  // namespace sandbox
