// What the installer is told about a media: the payloads to install, its arguments, and the application to launch.

#include <algorithm>
#include <iterator>

#include "installer/DeploymentDocument.h"
#include "installer/media/PayloadSelection.h"
#include "installer/media/WBInstallerMedia.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"WBInstallerMedia"};

bool startsPropagation(const Payload* payload) {
    return payload->kind == PayloadKind::PP || payload->kind == PayloadKind::Protected ||
           payload->kind == PayloadKind::Component;
}

/// The installer brings language packs and shared technology along by itself, unless it is told not to.
void addPayloadAction(DeploymentDocument& document, const Payload& payload) {
    if (payload.kind == PayloadKind::LangPack) return;
    if (payload.kind != PayloadKind::STI) {
        if (payload.listed && payload.selected) document.addPayload(payload.id, "install");
    } else if ((payload.listed || payload.systemRequirementsNotMet) && !payload.selected) {
        document.addPayload(payload.id, "donotinstall");
    }
}

LaunchRecord launchRecordOf(const Payload& payload) {
    return {payload.launchPath, payload.isX64, payload.id};
}

}  // namespace

std::string WBInstallerMedia::buildDeploymentXml(const std::string& language, const std::string& installDirectory) {
    markApplicabilityForLanguage(language);
    for (Payload* payload : payloads_) payload->setInitialSelection(manifest_);
    PayloadList products;
    std::ranges::copy_if(payloads_, std::back_inserter(products), startsPropagation);
    propagateSelection(products, language, manifest_);

    DeploymentDocument document;
    document.addPropertyIfSet("INSTALLDIR", installDirectory);
    document.addProperty("installLanguage", language);
    document.addProperty("installSourcePath", mediaFolder_);
    for (const Payload* payload : payloads_) addPayloadAction(document, *payload);
    return document.getXMLString();
}

void WBInstallerMedia::markApplicabilityForLanguage(const std::string& language) {
    log.debug("*****************Finding the payload applicability for language %s**********************", language);
    for (Payload* payload : payloads_) {
        if (payload->hiddenOnX64)
            log.warn("Payload %s is disabled and would not be visible special case", payload->name);
        payload->applicable =
            !payload->systemRequirementsNotMet && !payload->hiddenOnX64 && payload->isApplicableForLanguage(language);
    }

    log.debug(
        "*****************Setting the current applicability with dependencies consideration for all payloads*****************");
    for (Payload* payload : payloads_) {
        payload->disabled = !payload->applicable || !payload->isApplicableWithDependencies(language);
        if (payload->applicable && payload->disabled) {
            log.warn("Payload %s is not applicable with its dependencies. So it would be disabled", payload->name);
        }
    }
    log.debug("*****************Marking of current session applicability done*****************");
}

std::optional<LaunchRecord> WBInstallerMedia::findLaunchPayload() const {
    if (!driver_->launchPath.empty() && (driver_->isX64 || !system_.is64Bit)) return launchRecordOf(*driver_);

    std::optional<LaunchRecord> ofOtherBitness;
    for (const Payload* payload : payloads_) {
        const bool isApplication = payload->kind == PayloadKind::PP || payload->kind == PayloadKind::Component;
        if (!isApplication || payload->launchPath.empty()) continue;
        if (payload->isX64 == system_.is64Bit) return launchRecordOf(*payload);
        ofOtherBitness = launchRecordOf(*payload);
    }
    return ofOtherBitness;
}

std::string WBInstallerMedia::buildDeployArgs(const StringMap& arguments, bool quote) {
    const XMLNodePtr root = XMLNodePtr::createNodeWithNameAndValue("deployArgs");
    const std::string mark = quote ? "\"" : "";
    for (const auto& [name, value] : arguments) {
        std::string arg = mark;
        arg.append(name).append("=").append(value).append(mark);
        root.add("arg", arg);
    }
    return root.getXMLStringOfNode();
}

}  // namespace orvane::Pellworth
