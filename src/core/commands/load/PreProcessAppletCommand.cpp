#include "core/commands/load/PreProcessAppletCommand.h"

#include <memory>

#include "core/EnterpriseFiles.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "core/Notifications.h"
#include "installer/VostrelIL.h"
#include "panel/Languages.h"
#include "panel/PanelConfiguration.h"
#include "panel/Q7PrefsClient.h"
#include "ui/Notifications.h"

namespace orvane::Pellworth {
namespace {

/// A session that is open already is kept: a refresh of the updates and a retry come this way again, and the reset of
/// all data closes them all. The icons of the current load may lie in the icons session's folder.
void createNativeSession(SessionRequest& session) {
    if (!session.sessionKey.empty()) return;
    if (!VostrelIL::getInstance().createSession(session)) sendNotification(kGlobalErrorHandler);
}

void createNativeSessions() {
    GlobalSessionData& data = globalSession().sessionData;
    createNativeSession(data.downloadSession);
    createNativeSession(data.iconsSession);
    createNativeSession(data.contextSession);
    createNativeSession(data.workflowSession);
}

void readOsLanguages() {
    const auto& languages = globalData().osLanguages = sortLanguageListAccordingToOs();
    if (!languages.empty()) globalSession().uiLocale = languages.front();
}

void readLocalConfigurations() {
    const auto client = globalData().localConfigClient = std::make_shared<Q7PrefsClient>();
    if (client->loadLocalConfig()) readPanelConfiguration(*client);
}

}  // namespace

PreProcessAppletCommand::PreProcessAppletCommand() : BaseCommand(kPreprocessApplet) {}

void PreProcessAppletCommand::execute(const Notification&) {
    createNativeSessions();
    readOsLanguages();
    readLocalConfigurations();
    readUpdaterOverrides();
    readAdminPreferences();
    readServiceConfig();
}

}  // namespace orvane::Pellworth
