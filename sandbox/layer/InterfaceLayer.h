#pragma once

#include <string>

#include "sandbox/layer/ContentFolder.h"
#include "sandbox/layer/DeploymentLock.h"
#include "sandbox/layer/Downloads.h"
#include "sandbox/layer/InstalledPayloads.h"
#include "sandbox/layer/Installer.h"
#include "sandbox/layer/LayerApplet.h"
#include "sandbox/layer/RunningPrograms.h"
#include "sandbox/layer/UpdateInstaller.h"
#include "sandbox/layer/Updater.h"

namespace sandbox {

/// The stand-in for the interface layer: the applet, what it keeps below the root, and its operations by topic.
struct InterfaceLayer {
    /// Attaches the applet to the container.
    InterfaceLayer(Container& container, const std::string& rootFolder);

    LayerApplet applet;
    ContentFolder content;
    InstalledPayloads payloads;

    RunningPrograms programs{applet};
    DeploymentLock lock{applet};
    Downloads downloads{applet, content};
    Installer installer{applet, payloads, lock};
    Updater updater{applet, content, payloads};
    UpdateInstaller updateInstaller{applet, content, payloads, lock, programs};
};

}  // namespace sandbox
