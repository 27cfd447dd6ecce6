#include "sandbox/layer/InstalledPayloads.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "util/FileUtils.h"
#include "util/xml/XMLParser.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

constexpr std::pair<const char*, std::string InstalledPayload::*> kTexts[]{
    {"orvaneCode", &InstalledPayload::orvaneCode},
    {"displayName", &InstalledPayload::displayName},
    {"language", &InstalledPayload::language},
    {"installDir", &InstalledPayload::installDir},
    {"launchPath", &InstalledPayload::launchPath},
    {"channelId", &InstalledPayload::channelId},
    {"mediaSignature", &InstalledPayload::mediaSignature},
};

}  // namespace

std::string defaultInstallLocation() {
    return FileUtils::appendPath(FileUtils::getSpecialFolderPath(SpecialFolder::ProgramFiles), "Orvane");
}

void InstalledPayloads::record(const InstalledPayload& payload) const {
    const XMLParser document = XMLParser::withRoot("payload");
    for (const auto& [name, member] : kTexts) document.getRootNode().add(name, payload.*member);
    document.getRootNode().add("partial", payload.partial);
    for (const std::string& refId : payload.updates) document.getRootNode().add("update", refId);
    if (!FileUtils::createDirectoryTree(folder_) || !document.writeXMLToFile(fileFor(payload.orvaneCode))) {
        throw std::runtime_error("Cannot record the payload " + payload.orvaneCode);
    }
}

void InstalledPayloads::remove(const std::string& orvaneCode) const {
    FileUtils::deleteFile(fileFor(orvaneCode));
}

std::optional<InstalledPayload> InstalledPayloads::find(const std::string& orvaneCode) const {
    const std::optional<std::string> text = FileUtils::readFile(fileFor(orvaneCode));
    if (!text) return std::nullopt;
    const XMLNodePtr root = XMLParser::fromString(*text).getRootNode();
    InstalledPayload payload{.partial = root.childText("partial") == "true"};
    for (const auto& [name, member] : kTexts) payload.*member = root.childText(name);
    for (const XMLNodePtr& update : root.children("update")) payload.updates.insert(update.text());
    return payload;
}

std::vector<InstalledPayload> InstalledPayloads::all() const {
    std::vector<InstalledPayload> payloads;
    std::error_code noFolderYet;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, noFolderYet)) {
        if (auto payload = find(entry.path().stem())) payloads.push_back(std::move(*payload));
    }
    std::ranges::sort(payloads, {}, &InstalledPayload::orvaneCode);
    return payloads;
}

std::string InstalledPayloads::fileFor(const std::string& orvaneCode) const {
    return FileUtils::appendCheckedName(folder_, orvaneCode + ".xml").value_or("");
}

}  // namespace sandbox
