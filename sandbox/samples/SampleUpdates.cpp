#include "sandbox/samples/SampleUpdates.h"

#include <filesystem>

#include "core/Configuration.h"
#include "sandbox/BuildPaths.h"
#include "sandbox/layer/ContentFolder.h"
#include "sandbox/layer/Updater.h"
#include "sandbox/samples/Samples.h"

namespace sandbox {
namespace {

namespace fs = std::filesystem;

ArchiveFiles sampleFiles(const std::string& refId) {
    const fs::path folder = fs::path("updates") / refId;
    ArchiveFiles files;
    for (const auto& file : fs::directory_iterator(fs::path(kSandboxFolder) / "samples" / folder)) {
        files[file.path().filename()] = readSample(folder / file.path().filename());
    }
    return files;
}

/// Publishes the package of a tracker entry, and gives the entry its size.
void publishPackage(const ContentFolder& content, const XMLNodePtr& update, const ArchiveFiles& files) {
    const std::string package = packArchive(files);
    content.publish(Updater::packageUrl(update.attribute("RefID")), package);
    update.removeChildren("InstallFiles");
    update.addChildToNode("InstallFiles").addChildToNode("File").add("Size", package.size());
}

}  // namespace

void publishUpdate(const ContentFolder& content, const std::string& refId, const std::string& channelId,
                   const ArchiveFiles& files) {
    const XMLParser tracker = Updater::tracker(content);
    const XMLNodePtr update = tracker.getRootNode().addChildToNode("UpdateRef").addAttributeToNode("RefID", refId);
    for (const char* text : {"DisplayName", "Description"}) update.addChildToNode(text).add("en_US", refId);
    update.addChildToNode("RecommendationList").addChildToNode("Recommendation").add("ChannelID", channelId);
    publishPackage(content, update, files);
    content.publish(Updater::kTrackerUrl, tracker.getXMLString());
}

void publishSampleUpdates(const ContentFolder& content) {
    const XMLParser tracker = XMLParser::fromString(readSample("tracker.xml"));
    for (const XMLNodePtr& update : tracker.getRootNode().children("UpdateRef")) {
        publishPackage(content, update, sampleFiles(update.attribute("RefID")));
    }
    content.publish(Updater::kTrackerUrl, tracker.getXMLString());

    const orvane::Pellworth::Configuration defaults;
    for (const std::string& url : {defaults.UpdateDescriptionServiceUrl, defaults.UpdateDescriptionServiceUrl_KQZ}) {
        content.publish(url, readSample("updates/description.xml"));
    }
}

}  // namespace sandbox
