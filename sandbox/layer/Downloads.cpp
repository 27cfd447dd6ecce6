#include "sandbox/layer/Downloads.h"

#include <algorithm>

#include "sandbox/layer/ContentFolder.h"
#include "util/DigestCacheFile.h"
#include "util/FileUtils.h"

namespace sandbox {
namespace {

using namespace orvane::Pellworth;

constexpr size_t kPieces = 10;

bool store(const std::string& path, std::string_view bytes) {
    return FileUtils::createDirectoryTree(FileUtils::removeFileSpec(path)) && FileUtils::writeFile(path, bytes);
}

XMLNodePtr progress(const NativeSession& session, size_t bytes, bool isComplete) {
    return session.output().add("result", "success").add("bytesDownloaded", bytes).add("isComplete", isComplete);
}

}  // namespace

Downloads::Downloads(LayerApplet& layer, const ContentFolder& content) : layer_(layer), content_(content) {
    layer.onJob("downloadCompleteFileSync",
                [this](const LayerRequest& request) { return downloadCompleteFile(request).output; });
    layer.onJob("downloadCompleteFile", [this](const LayerRequest& request) {
        layer_.later(request.session, [this, request] { report(downloadCompleteFile(request)); });
        return success();
    });
    layer.onJob("prepareNewDownload", [this](const LayerRequest& request) {
        layer_.later(request.session, [this, request] { report(prepare(request)); });
        return success();
    });
    for (const char* operation : {"startDownload", "resumeCurrentDownload"}) {
        layer.onJob(operation, [this](const LayerRequest& request) {
            layer_.later(request.session, [this, session = request.session] { start(session); });
            return success();
        });
    }
    layer.onMessage("deletePlatformFile", [](const LayerRequest& request) {
        return FileUtils::deleteFile(request.argument("filePath")) ? success() : failure("GenericFileError");
    });
}

Downloads::Outcome Downloads::error(const NativeSession& session, const std::string& errorType) {
    return {"DownloadError", session.output().add("result", "error").add("errorType", errorType)};
}

std::shared_ptr<Downloads::Transfer> Downloads::find(const LayerRequest& request) const {
    const std::string url = request.argument("serverFilePath");
    std::optional<std::string> bytes = content_.fetch(url);
    if (!bytes) return nullptr;

    std::string name = request.argument("localFileName");
    if (name.empty()) name = FileUtils::getFileNameFromPath(url.substr(0, url.find('?')));
    std::string folder = request.argument("localFilePath");
    if (folder.empty()) folder = request.session->tempPath;
    return std::make_shared<Transfer>(
        Transfer{std::move(*bytes), name, FileUtils::appendCheckedName(folder, name).value_or("")});
}

Downloads::Outcome Downloads::downloadCompleteFile(const LayerRequest& request) const {
    const NativeSession& session = *request.session;
    const auto transfer = find(request);
    if (!transfer) return error(session, "InvalidUrl");

    const std::string etag = sha1HexDigest(transfer->bytes);
    const bool unchanged = request.args.child("headerData").childText("If-None-Match") == etag;
    if (unchanged) return {"DownloadProgress", progress(session, 0, true)};
    if (!store(transfer->path, transfer->bytes)) return error(session, "GenericFileError");
    return {"DownloadProgress", progress(session, transfer->bytes.size(), true).add("ETAG", etag)};
}

Downloads::Outcome Downloads::prepare(const LayerRequest& request) {
    const NativeSession& session = *request.session;
    const auto transfer = prepared_[session.key] = find(request);
    if (!transfer) return error(session, "InvalidUrl");
    return {"DowloadPrepared", session.output()
                                   .add("result", "success")
                                   .add("fileSize", transfer->bytes.size())
                                   .add("localFileName", transfer->localFileName)};
}

void Downloads::start(const std::shared_ptr<NativeSession>& session) {
    std::shared_ptr<Transfer>& transfer = prepared_[session->key];
    if (!transfer) return report(error(*session, "UnknownError"));
    // A new object supersedes a run that is still delivering; one that had finished starts again.
    transfer = std::make_shared<Transfer>(*transfer);
    if (transfer->delivered == transfer->bytes.size()) transfer->delivered = 0;
    deliverPiece(session, transfer);
}

void Downloads::deliverPiece(const std::shared_ptr<NativeSession>& session, const std::shared_ptr<Transfer>& transfer) {
    if (prepared_[session->key] != transfer) return;
    const size_t size = transfer->bytes.size();
    transfer->delivered = std::min(size, transfer->delivered + size / kPieces + 1);
    const bool isComplete = transfer->delivered == size;
    if (isComplete && !store(transfer->path, transfer->bytes)) return report(error(*session, "GenericFileError"));

    report({"DownloadProgress", progress(*session, transfer->delivered, isComplete)});
    if (!isComplete) layer_.later(session, [this, session, transfer] { deliverPiece(session, transfer); });
}

void Downloads::report(const Outcome& outcome) const {
    layer_.post(outcome.name, outcome.output);
}

}  // namespace sandbox
