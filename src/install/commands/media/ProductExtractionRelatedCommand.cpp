/*
 * Starts the work that an asset needs after its download and turns the outcome into
 * kAssetFileExtractComplete. A start notification either sends a job to the interface layer, whose
 * progress messages come back through the same command, or reports completion at once. Both ways
 * lead to the same notification with an XML text, so its receivers need not know whether a job
 * ran.
 */
#include "install/commands/media/ProductExtractionRelatedCommand.h"

#include "install/Notifications.h"
#include "installer/VostrelIL.h"
#include "sessions/Notifications.h"
#include "sessions/downloads/DownloadAssetFile.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"ProductExtractionRelatedCommand"};

enum class Handler { Start, Progress };

void startAssetExtraction(const BaseDownloadAssetFile& asset) {
    // An asset without post-download arguments has nothing to unpack and is reported as complete
    // below.
    if (const auto job = asset.getPostDownloadActionArgs()) return VostrelIL::getInstance().performSessionJob(*job);

    const XMLNodePtr output = XMLParser::withRoot("output").getRootNode();
    sendNotification(kAssetFileExtractComplete, output.add("SessionKey", asset.file.sessionKey()).getXMLStringOfNode());
}

void handleExtractionProgress(const std::string& text) {
    const XMLParser progress = XMLParser::fromString(text);
    if (!progress) return log.error("FAILED to init XMLParser with progressData:%s", text);
    // Intermediate progress is dropped: only the exact text "true" ends the extraction, and the
    // message is passed on unchanged.
    if (progress.text("/output/isComplete") == "true") sendNotification(kAssetFileExtractComplete, text);
}

}  // namespace

ProductExtractionRelatedCommand::ProductExtractionRelatedCommand()
    : BaseCommand({{kAssetFileExtractStart, Handler::Start}, {kExtractionProgress, Handler::Progress}}) {}

void ProductExtractionRelatedCommand::execute(const Notification& notification) {
    switch (getNotificationId<Handler>(notification)) {
        case Handler::Start: return startAssetExtraction(notification.body<BaseDownloadAssetFile>());
        case Handler::Progress: return handleExtractionProgress(notification.body<std::string>());
    }
}

}  // namespace orvane::Pellworth
