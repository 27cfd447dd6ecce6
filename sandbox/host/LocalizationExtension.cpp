#include "sandbox/host/LocalizationExtension.h"

#include <fstream>

#include "sandbox/BuildPaths.h"
#include "util/localisation/LocalizationKey.h"

namespace sandbox {

using orvane::Pellworth::kLocalizationKeyPrefix;
using orvane::Pellworth::splitLocalizationKey;

LocalizationExtension::LocalizationExtension()
    : english_(readDictionary(std::string(kSandboxFolder) + "/host/Dictionary.txt")) {}

std::optional<std::string> LocalizationExtension::receive(const Message& message) {
    if (message.targetID != "LocManager_CoreExt" || message.name != "LocalizeData") return std::nullopt;

    const XMLParser request = message.document();
    const Dictionary appletDictionary = readDictionary(request.text("/localize/path"));
    const XMLNodePtr reply = XMLNodePtr::createNodeWithNameAndValue("localizedData");
    for (const std::string& entry : request.stringValueListForXQuery("/localize/localizeData/data")) {
        reply.addChildToNode("data", localize(entry, appletDictionary)).addAttributeToNode("toLocalize", entry);
    }
    return reply.getXMLStringOfNode();
}

LocalizationExtension::Dictionary LocalizationExtension::readDictionary(const std::string& path) {
    Dictionary dictionary;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const auto split = splitLocalizationKey(line);
        if (split && !line.starts_with('#')) dictionary[split->key] = split->defaultText;
    }
    return dictionary;
}

std::string LocalizationExtension::localize(const std::string& entry, const Dictionary& appletDictionary) {
    const auto split = splitLocalizationKey(
        entry.substr(entry.starts_with(kLocalizationKeyPrefix) ? kLocalizationKeyPrefix.size() : 0));
    if (!split) return {};

    const std::scoped_lock lock(mutex_);
    // Later requests name the same text without its default.
    if (entry.find('=') != std::string::npos) english_.try_emplace(split->key, split->defaultText);

    if (appletDictionary.contains(split->key)) return appletDictionary.at(split->key);
    return english_.contains(split->key) ? english_.at(split->key) : "";
}

}  // namespace sandbox
