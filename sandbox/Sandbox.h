#pragma once

#include <string>

#include "sandbox/container/Container.h"
#include "sandbox/home/HomePanel.h"
#include "sandbox/host/HostServices.h"
#include "sandbox/layer/InterfaceLayer.h"
#include "sandbox/setup/SetupSupervisor.h"
#include "sandbox/ui/UserInterface.h"

namespace Json {
class Value;
}

namespace sandbox {

/// A machine under one root folder. What is written there outlives the sandbox, as it would a container.
class Root {
public:
    /// Makes the folder the machine of this process.
    explicit Root(const std::string& folder);

    const std::string& folder() const { return folder_; }

    /// Sets a member of machine.json. The module reads that file once, when it starts.
    void setMachine(const std::string& member, const Json::Value& value) const;

private:
    std::string folder_;
};

/// The smallest honest world around the library: a container with all its peers. One exists at a time.
struct Sandbox {
    /// Furnishes the machine with the samples when it is new.
    explicit Sandbox(const std::string& rootFolder);
    ~Sandbox() { stop(); }

    /// Initializes the module.
    int initialize() { return container.initialize(root.folder()); }
    /// Initializes it, opens the user interface, signs in, and returns when the load has ended, well or badly.
    void load();
    /// Finalizes a running module without letting it wait, and ends all threads and processes.
    void stop();

    Root root;
    Container container;
    SetupSupervisor setup{container};
    // The peers.
    UserInterface ui{container};
    HomePanel home{container};
    InterfaceLayer layer{container, root.folder()};
    HostServices host{container, setup, root.folder()};
};

}  // namespace sandbox
