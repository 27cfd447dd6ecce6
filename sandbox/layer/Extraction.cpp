#include "sandbox/layer/Extraction.h"

#include <filesystem>

#include "sandbox/Archive.h"
#include "sandbox/layer/LayerApplet.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;
namespace fs = std::filesystem;

void extract(LayerApplet& layer, const LayerRequest& request) {
    const std::string folder = request.argument("outputPath");
    const XMLNodePtr output = request.session->output();
    // This machine mounts no disk images.
    if (request.argument("actionType") == "7zextraction" && unpackArchive(request.argument("filePath"), folder)) {
        layer.post("ExtractionProgress",
                   output.add("result", "success").add("isComplete", true).add("extractedPath", folder));
    } else {
        layer.post("ExtractionError", output.add("result", "error").add("errorType", "GenericExtractionError"));
    }
}

/// The media is the folder that holds "payloads".
XMLNodePtr findMedia(const LayerRequest& request) {
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(request.argument("mediaPath"), ignored)) {
        if (entry.path().filename() == "payloads") {
            return success().add("mediaPayloadPath", entry.path().parent_path().string());
        }
    }
    return failure("mediaCorrupt");
}

}  // namespace

void addExtraction(LayerApplet& layer) {
    layer.onJob("performPostDownloadAction", [&layer](const LayerRequest& request) {
        layer.later(request.session, [&layer, request] { extract(layer, request); });
        return success();
    });
    layer.onJob("fetchMediaInformation", findMedia);
    layer.onMessage("cleanDirectory", [](const LayerRequest& request) {
        return FileUtils::deleteFolder(request.argument("dirPath")) ? success() : failure("GenericFileError");
    });
}

}  // namespace sandbox
