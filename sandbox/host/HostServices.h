#pragma once

#include <string>

#include "sandbox/host/Account.h"
#include "sandbox/host/Alerts.h"
#include "sandbox/host/CommandCenter.h"
#include "sandbox/host/ContainerServices.h"
#include "sandbox/host/ElevationExtension.h"
#include "sandbox/host/LocalizationExtension.h"
#include "sandbox/host/PreferencesExtension.h"
#include "sandbox/host/Recipients.h"

namespace sandbox {

class Container;

/// The container's own services and its extensions, attached to it.
struct HostServices {
    HostServices(Container& container, SetupSupervisor& setup, const std::string& rootFolder);

    ContainerServices services;
    Alerts alerts;
    Account account;
    CommandCenter commandCenter;
    PreferencesExtension preferences;
    LocalizationExtension localization;
    ElevationExtension elevation;
    Recipients recipients;
};

}  // namespace sandbox
