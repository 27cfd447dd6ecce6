#pragma once

#include <string>

#include "sandbox/container/Message.h"
#include "tarnwick/applet.h"

namespace sandbox {

/// The loaded library behind its three exports. Its callbacks carry no context, so one exists at a time.
class Applet {
public:
    /// What the library calls.
    class Host {
    public:
        virtual std::string onSend(const Message& message) = 0;
        virtual void onLog(int level, std::string classTag, std::string text) = 0;

    protected:
        ~Host() = default;
    };

    /// Throws when the library cannot be loaded.
    Applet(const std::string& libraryPath, Host& host);
    ~Applet();
    Applet(const Applet&) = delete;
    Applet& operator=(const Applet&) = delete;

    int initialize(const std::string& initXml, bool withLogger) const;
    std::string processMessage(const Message& message) const;
    int finalize() const;

    /// The exports themselves, for tests of the boundary.
    struct Exports {
        decltype(&::initialize) initialize;
        decltype(&::processMessage) processMessage;
        decltype(&::finalize) finalize;
    };
    const Exports& exports() const { return exports_; }

private:
    void* library_;
    Exports exports_{};
};

}  // namespace sandbox
