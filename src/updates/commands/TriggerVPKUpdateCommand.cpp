#include "updates/commands/TriggerVPKUpdateCommand.h"

#include "core/CommandLineProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "updates/Notifications.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"TriggerVPKUpdateCommand"};

/// A launch-time request that still waits is handed to the next instance as a file.
SelfUpdateData buildSelfUpdateArguments() {
    if (globalSession().sessionData.inputDownloadRequests.empty()) return {};

    const XMLParser launchInput = XMLParser::fromString(commandLine().launchInputXml);
    if (!launchInput) {
        log.warn("Failed to add argument to pass to QXT for ProductDownload request");
        return {};
    }
    const std::string path = FileUtils::appendPath(FileUtils::getTempFolderPath(), StringUtils::createGUIDString());
    if (!launchInput.writeXMLToFile(path)) {
        log.warn("Could not make file with download request context");
        return {};
    }
    return {.arguments = {{"inputXmlPath", path}}};
}

}  // namespace

TriggerVPKUpdateCommand::TriggerVPKUpdateCommand() : BaseCommand(kTriggerVPKUpdate) {}

void TriggerVPKUpdateCommand::execute(const Notification& /*notification*/) {
    log.info("Latest ZELM is not present on the machine. Triggering self-update workflow.");
    ContainerClientHolder& container = moduleManager().container;
    container.enableQuit();
    const SelfUpdateData data = buildSelfUpdateArguments();
    if (canProcessUIEvents()) container.client.doSelfUpdate(data);
}

}  // namespace orvane::Pellworth
