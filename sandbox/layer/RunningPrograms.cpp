#include "sandbox/layer/RunningPrograms.h"

namespace sandbox {
namespace {

/// What the service answers for these builds.
std::string serviceDocument(const XMLNodeListPtr& products) {
    const XMLNodePtr response = XMLNodePtr::createNodeWithNameAndValue("ConflictingProcessResponse");
    for (const XMLNodePtr& product : products) {
        const std::string code = product.childText("prodQORCode");
        const XMLNodePtr build = response.addChildToNode("Build");
        build.addChildToNode("BuildId")
            .add("QORCode", code)
            .add("Version", product.childText("prodVersion"))
            .add("Platform", product.childText("platformId"))
            .add("LanguageSet", product.childText("langSetName"))
            .add("BuildType", product.childText("buildType"));
        build.addChildToNode("ConflictingProcess")
            .addAttributeToNode("orvaneOwned", true)
            .add("RegularExpression", "^" + code + "\\.exe$")
            .add("ProcessDisplayName", code);
    }
    return response.getXMLStringOfNode();
}

}  // namespace

RunningPrograms::RunningPrograms(LayerApplet& layer) {
    layer.onJob("checkConflictingProcesses", [this, &layer](const LayerRequest& request) {
        layer.post("ResponseForConflictingProcess", check(request));
        return success();
    });
}

void RunningPrograms::start(const std::string& productCode, const std::string& productName) {
    const std::scoped_lock lock(mutex_);
    namesByCode_[productCode] = productName;
}

void RunningPrograms::quit(const std::string& productCode) {
    const std::scoped_lock lock(mutex_);
    namesByCode_.erase(productCode);
}

std::optional<std::string> RunningPrograms::nameOf(const std::string& productCode) const {
    const std::scoped_lock lock(mutex_);
    const auto running = namesByCode_.find(productCode);
    return running == namesByCode_.end() ? std::nullopt : std::optional(running->second);
}

XMLNodePtr RunningPrograms::check(const LayerRequest& request) const {
    const XMLNodePtr data = request.args.child("preferenceXml").child("CheckConflictingData");
    const XMLNodeListPtr products = data.child("products").children("product");
    const std::string cached = data.childText("cachedServerResponse");

    XMLNodePtr output = request.session->output();
    output.add("status", "success")
        .add("serverCallSkipped", !cached.empty())
        .add("cachedServerResponse", cached.empty() ? serviceDocument(products) : cached);

    const XMLNodePtr processes = output.addChildToNode("conflictingProcesses");
    const std::scoped_lock lock(mutex_);
    for (const XMLNodePtr& product : products) {
        const auto running = namesByCode_.find(product.childText("prodQORCode"));
        if (running == namesByCode_.end()) continue;
        processes.addChildToNode("process")
            .add("processName", running->first + ".exe")
            .add("prodName", running->second);
    }
    return output;
}

}  // namespace sandbox
