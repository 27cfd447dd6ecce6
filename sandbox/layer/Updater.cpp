#include "sandbox/layer/Updater.h"

#include "sandbox/layer/ContentFolder.h"
#include "sandbox/layer/LayerApplet.h"

namespace sandbox {

Updater::Updater(LayerApplet& layer, const ContentFolder& content) {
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
    layer.onJob("checkForUpdates", [&layer, &content](const LayerRequest& request) {
        const std::string tracker = content.fetch(kTrackerUrl).value_or("<Updates/>");
        layer.post("UpdatesFetchResult", request.session->output().add("result", "success").add("wbuTracker", tracker));
        return success();
    });
    layer.onJob("shouldDownloadVPK", [&layer](const LayerRequest& request) {
        layer.post("SelfUpdate", request.session->output().add("result", "success").add("selfUpdate", "no"));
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
