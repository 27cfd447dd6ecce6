#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/Proxy.h"

namespace orvane::Pellworth {

enum class LaunchMode { Normal, JuvProductInstall, ZylUpdater, QXT };

/// The arguments with which the container last launched the panel.
class CommandLineProxy : public Proxy {
public:
    static constexpr std::string_view kProxyName = "CommandLineProxy";

    /// Replaces the arguments by the children of the document's root. A relaunch never has a mode.
    void parseArguments(const std::string& xml, bool isFirstLaunch);

    /// Empty when the argument is absent.
    std::string getValue(std::string_view name) const;
    /// As getValue, and removes the argument.
    std::string takeValue(const std::string& name);

    LaunchMode launchMode() const;
    /// Whether the panel was launched for one task, without a user interface of its own.
    bool isHeadless() const;
    void clearMode();

    /// The source of a launch-time request: the launch mode's own, else `claimed`, else the maker's web site.
    std::string requestSource(const std::string& claimed = {}) const;

    void removeWorkflowId();

    /// The last launch input document, which a self-update hands on to the next instance.
    std::string launchInputXml;

private:
    std::map<std::string, std::string> arguments_;
};

CommandLineProxy& commandLine();

}  // namespace orvane::Pellworth
