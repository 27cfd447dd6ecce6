#include "updates/commands/CheckForVPKUpdateCommand.h"

#include "core/CommandLineProxy.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "installer/VostrelIL.h"
#include "updates/Notifications.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"CheckForVPKUpdateCommand"};

/// The layer answers with "SelfUpdate".
void requestCheck() {
    const std::string& configured = configuration().vpkVersionCheckUrl;
    const std::string url = globalData().applyHostRedirections(
        configured.empty() ? std::string(Configuration::kSelfUpdateVersionUrl) : configured);
    if (url.empty()) return sendNotification(kVPKUpdateCheckResult, false);

    VostrelIL::getInstance().performSessionJob(
        WqdArgs()
            .add("vpkUrl", url)
            .add("operation", "shouldDownloadVPK")
            .add("SessionKey", globalSession().sessionData.workflowSession.sessionKey));
}

}  // namespace

CheckForVPKUpdateCommand::CheckForVPKUpdateCommand() : BaseCommand(kCheckForVPKUpdate) {}

void CheckForVPKUpdateCommand::execute(const Notification& /*notification*/) {
    const bool disabledByServer = globalData().features.isDisabled(FeatureId::SelfUpdate);
    if (configuration().shouldCheckVPKVersion && commandLine().launchMode() != LaunchMode::QXT && !disabledByServer) {
        return requestCheck();
    }
    if (disabledByServer) log.trace("Auto update feature is disable via server");
    sendNotification(kVPKUpdateCheckResult, false);
    commandLine().clearMode();
}

}  // namespace orvane::Pellworth
