#include "tests/catalog/ModelFixture.h"

#include <json/value.h>

#include "catalog/CatalogueDocument.h"
#include "catalog/Notifications.h"
#include "catalog/commands/RegisterCommands.h"
#include "core/CommandLineProxy.h"
#include "core/ScreenInfoProxy.h"
#include "framework/FacadeWrapper.h"
#include "host/VostrelBLManager.h"
#include "sessions/ProductsSessionProxy.h"
#include "updates/AllUpdateSessionsProxy.h"
#include "util/FileUtils.h"
#include "util/Unicode.h"

namespace orvane::Pellworth {
namespace {

ModelFixture* current = nullptr;

/// Connects the module to a container without starting its worker.
struct Connector : ProcessMessageManager {
    static void connect(HostSendFn send) { (moduleManager().*&Connector::initialize)({}, HostCallbacks{.send = send}); }
};

}  // namespace

std::string Offer::xml() const {
    std::string customData;
    for (const auto& [key, value] : entries) {
        customData += "<custom-entry key='" + key + "'><value><![CDATA[";
        customData += value + "]]></value></custom-entry>";
    }
    std::string localeList;
    for (const std::string& locale : locales) localeList += "<locale name='" + locale + "'/>";
    const std::string codeAttribute = packageType == "PLOV" ? "productCode" : "packageCode";

    return "<product id='" + code + "' version='" + version + "'><type>Desktop</type><displayName>" + code +
           "</displayName><groups>" + groups + "</groups><custom-data>" + customData + "</custom-data>" + inProduct +
           "<platforms><platform id='win64'>" + inPlatform + "<languageSet packageType='" + packageType + "' " +
           codeAttribute + "='{" + code + '-' + version + "}' baseVersion='" +
           (baseVersion.empty() ? version : baseVersion) + "'><locales>" + localeList + "</locales>" + inLanguageSet +
           "</languageSet></platform></platforms></product>";
}

ModelFixture::ModelFixture() {
    root_.setMachine("pauseScale", 0);

    FacadeWrapper& facade = FacadeWrapper::getInstance();
    facade.registerProxy<GlobalDataProxy>().systemInfo = {.is64Bit = true, .osVersionString = "10.0"};
    facade.registerProxy<GlobalSessionProxy>();
    facade.registerProxy<CommandLineProxy>();
    facade.registerProxy<ScreenInfoProxy>().isHighDpi = false;
    facade.registerProxy<ProductsSessionProxy>();
    facade.registerProxy<AllUpdateSessionsProxy>();
    catalog::registerCommands(facade);

    current = this;
    Connector::connect([](const HostMessageRecord* record, HostFreeFn* release) {
        static std::u16string reply;
        reply = utf8ToWide(current->answer({.name = wideToUtf8(record->message), .xml = wideToUtf8(record->xmlData)}));
        *release = nullptr;
        return reply.c_str();
    });
}

ModelFixture::~ModelFixture() {
    Connector::connect(nullptr);
    FacadeWrapper::getInstance().clear();
}

std::string ModelFixture::answer(const sandbox::Message& message) {
    sent_.push_back(message);
    if (replies.contains(message.name)) return replies[message.name];
    if (message.name == "getApplicableOrvaneCodes") {
        return "<output>" + updaterChannels[message.text("//recommendingChannel")] + "</output>";
    }
    if (message.name.starts_with("getIf") && installed.contains(message.text("//orvaneCode | //msiProductCode"))) {
        return "<result><installed>true</installed></result>";
    }
    return {};
}

void ModelFixture::parse(const std::string& products, const std::string& channel) {
    const auto catalogue = XMLParser::fromString("<channels><channel name='" + channel +
                                                 "'><latestVersionGroup>new</latestVersionGroup><products>" + products +
                                                 "</products></channel></channels>");
    ASSERT_TRUE(catalogue) << products;
    parseCatalogueDocument(catalogue);
}

void ModelFixture::load(const std::vector<Offer>& offers) {
    std::string products;
    for (const Offer& offer : offers) products += offer.xml();
    parse(products);
    resolve();
}

void ModelFixture::resolve() {
    sendNotification(kResolveAllProductsInList);
}

void ModelFixture::setFeature(const std::string& name, const std::string& state, const std::string& data) {
    globalData().features.parse("<feature-response><feature-entry id='com.orvane.prevo.zel.v1." + name + "' state='" +
                                state + "'><data>" + data + "</data></feature-entry></feature-response>");
}

ProductSessionData& ModelFixture::product(const std::string& key) {
    const auto underscore = key.find('_');
    const ProductPtr found = catalogProducts().getProductSession(key.substr(0, underscore), key.substr(underscore + 1));
    if (!found) throw std::runtime_error("the catalogue has no " + key);
    return *found;
}

Texts ModelFixture::keysOf(const ProductList& products) {
    Texts keys;
    for (const ProductPtr& each : products) keys.push_back(each->key);
    return keys;
}

Texts ModelFixture::rows() {
    Texts listed;
    for (const auto& [section, products] : catalogProducts().groupProductsIntoSections()) {
        for (const std::string& key : keysOf(products)) listed.push_back(std::string(section) + ':' + key);
    }
    return listed;
}

std::vector<XMLParser> ModelFixture::sent(const std::string& name) const {
    std::vector<XMLParser> payloads;
    for (const sandbox::Message& message : sent_) {
        if (message.name == name) payloads.push_back(message.document());
    }
    return payloads;
}

std::string ModelFixture::write(const std::string& path, const std::string& content) {
    EXPECT_TRUE(FileUtils::createDirectoryTree(FileUtils::removeFileSpec(path)) && FileUtils::writeFile(path, content));
    return path;
}

}  // namespace orvane::Pellworth
