#include "ui/analytics/IngestEvent.h"

#include "catalog/product/ProductSessionData.h"
#include "core/GlobalDataProxy.h"
#include "ui/analytics/AnalyticsEventVo.h"

namespace orvane::Pellworth {
namespace {

constexpr std::string_view kAutoLaunch = "AutoLaunch";

/// The channel's vocabulary: each call appends its parameters about one event.
class Description {
public:
    explicit Description(const AnalyticsEventVo& described) : event(described) {}

    Description& add(std::string_view name, std::string_view text) {
        params.add(name, text);
        return *this;
    }

    Description& workflow(std::string_view text) { return add("event.workflow", text); }
    Description& type(std::string_view text) { return add("event.type", text); }
    Description& subtype(std::string_view text) { return add("event.subtype", text); }
    Description& value(std::string_view text) { return add("event.value", text); }

    /// The session key without its braces.
    Description& contextGuid() {
        const std::string_view key = event.sessionKey;
        return add("event.context_guid", key.size() > 2 ? key.substr(1, key.size() - 2) : key);
    }

    Description& contentId() { return add("content.id", event.productCode); }
    Description& contentName() { return add("content.name", event.productName); }
    Description& content() { return contentId().contentName(); }
    void knownContent(std::string_view id) {
        params.addUnlessEmpty("content.id", id).addUnlessEmpty("content.name", event.productName);
    }

    Description& consumer() {
        return add("consumer.client_id", event.productCode)
            .add("consumer.name", event.productName)
            .add("consumer.version", event.productVersion);
    }

    /// One of the event's further parameters; empty when it is absent.
    std::string_view param(const std::string& name) const {
        const auto found = event.params.find(name);
        return found == event.params.end() ? std::string_view() : found->second;
    }

    const AnalyticsEventVo& event;
    EventParams params;
};

struct Rule {
    std::string_view eventCode;
    void (*describe)(Description&, const Rule&);
    std::string_view type;
    /// The subtype, or the value of a milestone.
    std::string_view detail;
};

void privacyNotice(Description& out, const Rule& /*rule*/) {
    const std::string& action = out.event.eventSubCode;
    out.workflow("Apps:PII");
    if (action == "SHOW_DIALOG") out.type("render").subtype("notice").contextGuid().content();
    if (action == "BACK_CLICK") out.type("click").subtype("back").contextGuid().content();
    if (action == "LEARN_MORE_CLICK") out.type("click").subtype("learn-more");
}

void privacyNoticeAnswer(Description& out, const Rule& /*rule*/) {
    out.workflow("Apps:PII").type("click").contextGuid();
    if (out.param("ZELM_UnavoidableNotice_Action") == "Continue") out.subtype("continue");
    out.content();
}

void installClick(Description& out, const Rule& /*rule*/) {
    out.type("click").subtype("install");
    out.add("ui.view_type", out.event.eventSubCode == "NEW" ? "app" : "other-versions").workflow("Apps:App").content();
}

void phase(Description& out, const Rule& rule) {
    out.workflow("Apps:App").type(rule.type).subtype(rule.detail).contextGuid().content().consumer();
}

void packagePhase(Description& out, const Rule& rule) {
    phase(out, rule);
    const auto package = out.event.params.find("ZELM_QD_PACKAGE_ID_PVALUE");
    if (package != out.event.params.end()) out.value(package->second);
}

void milestone(Description& out, const Rule& rule) {
    out.workflow("Apps:App").type(rule.type).contextGuid().contentId().value(rule.detail).contentName().consumer();
}

void launch(Description& out, const Rule& /*rule*/) {
    if (out.event.launchSource == kAutoLaunch) {
        out.type("auto");
    } else {
        out.type("click").value(out.event.eventSubCode == "ROW" ? "app" : "button");
    }
    out.subtype("app-launch").workflow("Apps:App").content();
}

void linkMode(Description& out) {
    const std::string_view mode = out.param("ZELM_Product_Link_Mode");
    if (mode == "MoreInformation") {
        out.subtype("learn-more");
    } else if (mode == "WhatsNew_InApp") {
        out.subtype("whats-new").value("patch-update");
    } else if (mode == "WhatsNew_Web") {
        out.subtype("whats-new").value("install-or-full-update");
        if (const auto product = out.event.productData.lock()) {
            out.add("content.action", product->definition->getProductWhatsNewPage());
        }
    }
}

void productLink(Description& out, const Rule& rule) {
    out.workflow("Apps:App").type(rule.type);
    if (!rule.detail.empty()) out.subtype(rule.detail);
    linkMode(out);
    const std::string_view linkedProduct = out.param("Product_ID");
    out.knownContent(linkedProduct.empty() ? out.event.productCode : linkedProduct);
}

void productClick(Description& out, const Rule& rule) {
    out.workflow("Apps:App").type(rule.type).subtype(rule.detail).knownContent(out.event.productCode);
}

void panelClick(Description& out, const Rule& rule) {
    out.workflow("Apps").type(rule.type).subtype(rule.detail);
}

constexpr Rule kRules[]{
    {"INGEST_PII_DIALOG", privacyNotice},
    {"ZELM_UNAVOIDABLENOTICE_ACTION", privacyNoticeAnswer},
    {"INGEST_INSTALL_CLICK", installClick},

    {"ZELM_DL_START", phase, "download", "start"},
    {"ZELM_DL_25_PERCENT", milestone, "download", "25%"},
    {"ZELM_DL_50_PERCENT", milestone, "download", "50%"},
    {"ZELM_DL_75_PERCENT", milestone, "download", "75%"},
    {"ZELM_DL_END", phase, "download", "end"},
    {"ZELM_QD_PACKAGE_DL_START", packagePhase, "download-package", "start"},
    {"ZELM_QD_PACKAGE_DL_END", packagePhase, "download-package", "end"},

    {"ZELM_INSTALL_START", phase, "install", "start"},
    {"ZELM_INSTALL_25_PERCENT", milestone, "install", "25%"},
    {"ZELM_INSTALL_50_PERCENT", milestone, "install", "50%"},
    {"ZELM_INSTALL_75_PERCENT", milestone, "install", "75%"},
    {"ZELM_INSTALL_END", phase, "install", "end"},
    {"ZELM_QD_PACKAGE_INSTALL_START", packagePhase, "install-package", "start"},
    {"ZELM_QD_PACKAGE_INSTALL_END", packagePhase, "install-package", "end"},

    {"ZELM_LAUNCHAPP", launch},
    {"INGEST_ZELM_LAUNCHAPP", launch},

    {"ZELM_APPS_TILE_OPTIONS", productLink, "click", "drop-down"},
    {"ZELM_APPS_OTHER_VERSIONS_DIALOG", productLink, "click", "other-versions"},
    {"ZELM_PRODUCT_LINK_CLICK", productLink, "click"},
    {"ZELM_LEARN_TUT", productClick, "click", "view-tutorials"},
    {"ZELM_APPS_UPDATE_FILTER_STATE_CHANGE", panelClick, "click", "tab"},
    {"ZELM_TARNWICK_ViewMobileApps", panelClick, "click", "view-mobile-apps"},
};

}  // namespace

std::optional<IngestEvent> buildIngestEvent(const AnalyticsEventVo& event) {
    const Rule* const rule = std::ranges::find(kRules, event.eventCode, &Rule::eventCode);
    if (rule == std::end(kRules)) return std::nullopt;
    // A launch that the user asked for has been reported at the click.
    if (event.eventCode == "ZELM_LAUNCHAPP" && event.launchSource != kAutoLaunch) return std::nullopt;

    Description description(event);
    description.add("event.subcategory", globalData().selectedTabId == "Installed" ? "Installed Apps" : "All Apps");
    rule->describe(description, *rule);
    return IngestEvent{std::move(description.params)};
}

}  // namespace orvane::Pellworth
