#include "sandbox/linked/LinkedModule.h"

#include <json/value.h>

#include <cstdarg>
#include <filesystem>
#include <iostream>

#include "catalog/CatalogueDocument.h"
#include "catalog/Notifications.h"
#include "catalog/tracker/UpdatesInfoContainer.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "host/VostrelBLManager.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TemporaryFolder.h"
#include "tarnwick/applet.h"
#include "updates/Notifications.h"
#include "util/BusinessLock.h"
#include "util/Event.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/Unicode.h"

namespace sandbox::LinkedModule {
namespace {

using namespace orvane::Pellworth;

Event waitingForIcons;
size_t listLength = 0;

const HostChar* answer(const HostMessageRecord* record, HostFreeFn* release) {
    static const std::u16string installedMark = utf8ToWide(kInstalledMark);
    *release = nullptr;
    const std::u16string_view name = record->message;
    const std::u16string_view payload = record->xmlData;

    if (name.starts_with(u"getIf")) {
        return payload.find(installedMark) != payload.npos ? u"<result><installed>true</installed></result>"
                                                           : u"<result><installed>false</installed></result>";
    }
    if (name == u"getApplicableOrvaneCodes") {
        return u"<output><topLevelOrvaneCodes><orvaneCode>{HERE}</orvaneCode></topLevelOrvaneCodes></output>";
    }
    if (name == u"createSession") return u"<output><result>success</result><SessionKey>1</SessionKey></output>";
    if (name == u"UpdateUI") listLength = payload.size();
    // No icons ever come, so the module's own load stays out of the way.
    if (name == u"PerformSessionJob" && payload.find(u"downloadCompleteFile") != payload.npos) waitingForIcons.set();
    return u"";
}

void watchLog(int32_t, const HostChar*, const HostChar* classTag, const HostChar*, const HostChar*,
              const HostChar* format, ...) {
    if (std::u16string_view(classTag) != u"Defect") return;
    va_list arguments;
    va_start(arguments, format);
    std::cerr << wideToUtf8(va_arg(arguments, const HostChar*)) << '\n';
    va_end(arguments);
    std::abort();
}

class Machine {
public:
    Machine() {
        root_.setMachine("pauseScale", 0);
        const auto library = std::filesystem::path(FileUtils::getDesktopCommonFolder()) / "QDBox/QDTVB.dll";
        std::filesystem::remove(library);
        std::filesystem::create_symlink(INSTALLER_LIBRARY, library);

        const HostCallbacks callbacks{.send = answer};
        initialize(u"<applet/>", &callbacks);
        waitingForIcons.wait();

        const BusinessLock::Hold locked;
        globalData().systemInfo = {.is64Bit = true, .osVersionString = "10.0"};
        moduleManager().onInit("<data><uiInstanceID>1</uiInstanceID></data>");
        moduleManager().onUIInitComplete();
    }

    ~Machine() { finalize(u""); }

private:
    TemporaryFolder folder_;
    Root root_{folder_.path()};
};

}  // namespace

void reset() {
    static const Machine machine;
    const BusinessLock::Hold locked;
    globalSession().resetCatalogue();
    globalSession().setChannelFromUrl("?channel=ktr");
    globalSession().prodPreferences.installLanguage = "en_US";
}

void parseCatalogue(const std::string& text) {
    const BusinessLock::Hold locked;
    parseCatalogueDocument(XMLParser::fromString(text));
}

void parseUpdateTracker(const std::string& text) {
    const BusinessLock::Hold locked;
    globalSession().updatesInfo->trackerXml = text;
    sendNotification(kParseAvailableUpdates);
}

void abortOnDefects() {
    Logger::setHostLogger(watchLog);
}

size_t resolveAndList() {
    const BusinessLock::Hold locked;
    listLength = 0;
    sendNotification(kResolveAllProductsInList, ResolveProductsFlags{.force = false});
    sendNotification(kRefreshProductsArrayList, ProductListRefreshFlags{.fullAppsRefresh = true});
    return listLength;
}

}  // namespace sandbox::LinkedModule
