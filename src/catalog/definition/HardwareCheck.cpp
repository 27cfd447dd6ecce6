// A product's compatibility script judges the machine. Whenever the check itself fails, the product counts as
// compatible.

#include "catalog/definition/ProductDefinition.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "ui/Notifications.h"
#include "ui/analytics/AnalyticsEventVo.h"
#include "util/JSUtils.h"
#include "util/JsonUtils.h"
#include "util/Log.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"checkHardwareRequirements"};

std::string scriptContext() {
    Json::Value context;
    context["context"] = "ZEL";
    context["installDirectory"] = globalSession().prodPreferences.installLocation;
    context["locale"] = globalSession().getLocale();
    return writeJson(context);
}

void logMissingConfiguration(const std::string& text) {
    log.warn("System requirements check failed. Required/Missing configuration is: %s", text);
}

}  // namespace

void ProductDefinition::checkHardwareRequirements() {
    const std::string& script = getCustomEntryValue("compatibilityCheckScript");
    if (script.empty() || isVersionDisabled()) return;
    if (globalData().features.isDisabled(FeatureName::kCheckHardwareRequirements)) return;

    if (globalData().hardwareSummaryXml.empty()) {
        log.warn("HW fetch for checking system requirements has failed. Assuming system requirements are satisfied");
        return sendIncompatibleAnalytics("HWExtraction");
    }

    const auto result = JSUtils::executeScriptFunction(script, "checkCompatibility",
                                                       {scriptContext(), globalData().hardwareSummaryXml});
    if (!result) {
        log.warn(
            "Script execution for checking system requirements has failed. Assuming system requirements are satisfied");
        return sendIncompatibleAnalytics("JSExecution");
    }
    log.info(
        "Script execution for checking system requirements has succeeded for product QORCode: %s \t\t\t\tVersion %s with result: %s.",
        code, version, *result);
    applyScriptVerdict(*result);
}

void ProductDefinition::applyScriptVerdict(const std::string& json) {
    const auto document = parseJson(json);
    if (!document) {
        return log.warn(
            "Failed to parse the JSON result %s from script execution. Assuming system requirements are satisfied",
            json);
    }
    auto verdict = jsonObjectToStringMap(*document);
    log.info("Script execution 'checkResult' is %s", verdict["checkResult"]);
    if (verdict["checkResult"] != "fail") return;

    systemCompatible = false;
    if (const Json::Value& failingList = getJsonValueAtPath(*document, "failingList"); failingList.isArray()) {
        for (const Json::Value& element : failingList) addFailingRequirement(jsonObjectToStringMap(element));
    }
    if (!hardwareFailureText.empty()) logMissingConfiguration(hardwareFailureText);

    if (verdict["overrideMessage"] == "true") {
        hardwareOverrideMessage = verdict["messageString"];
        logMissingConfiguration(hardwareOverrideMessage);
    }
}

void ProductDefinition::addFailingRequirement(std::map<std::string, std::string> requirement) {
    if (const std::string& type = requirement["type"]; !type.empty()) failingRequirementTypes.insert(type);
    if (const std::string& message = requirement["message"]; !message.empty()) {
        hardwareFailureText += moduleManager().getLocalizedString("$$$/ZELM/Tarnwick/Hyphen") + message + "<br>";
    }
}

void ProductDefinition::sendIncompatibleAnalytics(std::string_view reason) const {
    sendNotification(
        kSendAnalytics,
        AnalyticsEventVo{.eventCode = "ZELM_APPS_SYSTEM_INCOMPATIBLE_CHECK_FAILED",
                         .productCode = code,
                         .productVersion = version,
                         .productLanguage = globalSession().prodPreferences.installLanguage,
                         .params = {{"ZELM_APPS_SYSTEM_INCOMPATIBLE_CHECK_FAILED_REASON", std::string(reason)}}});
}

}  // namespace orvane::Pellworth
