#include "sandbox/layer/Updater.h"

#include "sandbox/layer/ContentFolder.h"
#include "sandbox/layer/InstalledPayloads.h"
#include "sandbox/layer/LayerApplet.h"

namespace sandbox {
namespace {

std::string pendingUpdates(const ContentFolder& content, const InstalledPayloads& payloads) {
    std::set<std::string> installed;
    for (InstalledPayload& payload : payloads.all()) installed.merge(payload.updates);

    const XMLParser pending = XMLParser::withRoot("Updates");
    for (const XMLNodePtr& update : Updater::tracker(content).getRootNode().children("UpdateRef")) {
        if (!installed.contains(update.attribute("RefID"))) pending.getRootNode().addCopyOf(update);
    }
    return pending.getXMLString();
}

bool isManagerOutdated(const ContentFolder& content, const std::string& versionUrl) {
    const std::string latest = XMLParser::fromString(content.fetch(versionUrl).value_or("")).text("//version");
    return !latest.empty() && latest != Updater::kManagerVersion;
}

}  // namespace

std::string Updater::packageUrl(const std::string& refId) {
    return "https://updates.orvane.example/" + refId + ".zip";
}

XMLParser Updater::tracker(const ContentFolder& content) {
    return XMLParser::fromString(content.fetch(kTrackerUrl).value_or("<Updates/>"));
}

Updater::Updater(LayerApplet& layer, const ContentFolder& content, const InstalledPayloads& payloads) {
    layer.onJob("getPreferences", [this, &layer](const LayerRequest& request) {
        layer.post("onGetPreferencesComplete",
                   request.session->output().add("result", "success").add("preferenceData", preferences()));
        return success();
    });
    layer.onJob("addKTRUpdatePreferences", [this](const LayerRequest& request) {
        const auto channels = request.args.stringValueListForXQuery("preferenceXml/KTRChannels/ChannelID");
        enabledChannels_.insert(channels.begin(), channels.end());
        return success();
    });
    layer.onJob("checkForUpdates", [&layer, &content, &payloads](const LayerRequest& request) {
        const std::string pending = pendingUpdates(content, payloads);
        layer.post("UpdatesFetchResult", request.session->output().add("result", "success").add("wbuTracker", pending));
        return success();
    });
    layer.onJob("shouldDownloadVPK", [&layer, &content](const LayerRequest& request) {
        const char* const answer = isManagerOutdated(content, request.argument("vpkUrl")) ? "yes" : "no";
        layer.post("SelfUpdate", request.session->output().add("result", "success").add("selfUpdate", answer));
        return success();
    });
    layer.onMessage("closeUpdaterCore", [](const LayerRequest&) { return success(); });
}

std::string Updater::preferences() const {
    const XMLParser document = XMLParser::withRoot("Preferences");
    const XMLNodePtr channels = document.getRootNode().addChildToNode("ChannelsEnabled");
    for (const std::string& id : enabledChannels_) {
        channels.addChildToNode("Channel").addAttributeToNode("ChannelID", id).addAttributeToNode("enabled", 1);
    }
    return document.getXMLString();
}

}  // namespace sandbox
