#pragma once

#include <string>

namespace sandbox {

class InstalledPayloads;
class LayerApplet;

/// The layer's answers about the machine, as machine.json describes it, and its store of the proxy credentials.
void addMachineQueries(LayerApplet& layer, const std::string& rootFolder);

/// The layer's answers about what is installed.
void addProductQueries(LayerApplet& layer, const InstalledPayloads& payloads, const std::string& rootFolder);

}  // namespace sandbox
