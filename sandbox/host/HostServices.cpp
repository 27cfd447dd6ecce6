#include "sandbox/host/HostServices.h"

#include <initializer_list>

#include "sandbox/container/Container.h"

namespace sandbox {

HostServices::HostServices(Container& container, SetupSupervisor& setup, const std::string& rootFolder)
    : alerts(container),
      account(container),
      commandCenter(container),
      preferences(rootFolder + "/container"),
      elevation(setup),
      recipients(container) {
    // The command centre and the alerts come first: they relay messages whose names the container knows too.
    for (Peer* peer : std::initializer_list<Peer*>{&commandCenter, &alerts, &services, &account, &preferences,
                                                   &localization, &elevation, &recipients}) {
        container.attach(*peer);
    }
}

}  // namespace sandbox
