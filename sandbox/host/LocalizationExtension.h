#pragma once

#include <map>
#include <mutex>
#include <string>

#include "sandbox/container/Peer.h"

namespace sandbox {

/// "LocManager_CoreExt". A dictionary has one "name=text" on each line. The texts come from the applet's dictionary
/// when it has one, else from the sandbox's English one, else from the default that a request has carried.
class LocalizationExtension final : public Peer {
public:
    LocalizationExtension();

    std::optional<std::string> receive(const Message& message) override;

private:
    using Dictionary = std::map<std::string, std::string>;

    static Dictionary readDictionary(const std::string& path);
    std::string localize(const std::string& entry, const Dictionary& appletDictionary);

    std::mutex mutex_;
    Dictionary english_;
};

}  // namespace sandbox
