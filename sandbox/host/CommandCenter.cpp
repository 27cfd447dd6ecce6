#include "sandbox/host/CommandCenter.h"

#include "sandbox/container/Container.h"

namespace sandbox {

bool CommandCenter::relay(const std::string& name, const std::string& xml) {
    const std::scoped_lock lock(mutex_);
    if (!registered_.contains(name)) return false;
    container_.post({.name = name, .xml = xml, .sourceID = kOtherApplication, .isMsgExternal = true});
    return true;
}

std::optional<std::string> CommandCenter::receive(const Message& message) {
    if (message.targetType != "CmdCtr") return std::nullopt;
    if (message.name == "ZELM.CmdCntr.registerMsg") {
        const std::vector<std::string> types = message.document().stringValueListForXQuery("/msgTypes/msgType");
        const std::scoped_lock lock(mutex_);
        registered_.insert(types.begin(), types.end());
    }
    return "true";
}

}  // namespace sandbox
