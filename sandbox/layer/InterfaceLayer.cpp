#include "sandbox/layer/InterfaceLayer.h"

#include "sandbox/container/Container.h"
#include "sandbox/layer/Extraction.h"
#include "sandbox/layer/Queries.h"

namespace sandbox {

InterfaceLayer::InterfaceLayer(Container& container, const std::string& rootFolder)
    : applet(container), content(rootFolder), payloads(rootFolder) {
    addMachineQueries(applet, rootFolder);
    addProductQueries(applet, payloads, rootFolder);
    addExtraction(applet);
    container.attach(applet);
}

}  // namespace sandbox
