#include "core/CommandLineProxy.h"

#include "framework/FacadeWrapper.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {

void CommandLineProxy::parseArguments(const std::string& xml, bool isFirstLaunch) {
    if (const XMLParser document = XMLParser::fromString(xml)) {
        arguments_ = document.getRootNode().getMapFromNode();
        arguments_["relaunch"] = isFirstLaunch ? "false" : "true";
    }
    if (!isFirstLaunch) clearMode();
}

std::string CommandLineProxy::getValue(std::string_view name) const {
    const auto argument = arguments_.find(std::string(name));
    return argument == arguments_.end() ? std::string() : argument->second;
}

std::string CommandLineProxy::takeValue(const std::string& name) {
    const auto argument = arguments_.extract(name);
    return argument ? argument.mapped() : std::string();
}

LaunchMode CommandLineProxy::launchMode() const {
    const std::string mode = getValue("mode");
    if (mode == "juvProductInstall") return LaunchMode::JuvProductInstall;
    if (mode == "zylUpdater") return LaunchMode::ZylUpdater;
    if (mode == "QXT") return LaunchMode::QXT;
    return LaunchMode::Normal;
}

bool CommandLineProxy::isHeadless() const {
    const LaunchMode mode = launchMode();
    return mode == LaunchMode::JuvProductInstall || mode == LaunchMode::ZylUpdater;
}

void CommandLineProxy::clearMode() {
    arguments_.erase("mode");
}

std::string CommandLineProxy::requestSource(const std::string& claimed) const {
    switch (launchMode()) {
        case LaunchMode::JuvProductInstall: return "Tobrin";
        case LaunchMode::ZylUpdater: return "ZylUpdater";
        default: return claimed.empty() ? "ORVANE_COM" : claimed;
    }
}

void CommandLineProxy::removeWorkflowId() {
    arguments_.erase("qxtInstallerWorkflowID");
}

CommandLineProxy& commandLine() {
    return FacadeWrapper::getInstance().proxy<CommandLineProxy>();
}

}  // namespace orvane::Pellworth
