// The three functions that the container calls. Text changes its encoding here, and no exception gets past.

#include <algorithm>
#include <array>
#include <exception>

#include "host/VostrelBLManager.h"
#include "tarnwick/applet.h"
#include "util/Log.h"
#include "util/Unicode.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{""};

constexpr int32_t kSuccess = 0;
constexpr int32_t kNotStarted = 1;

template <typename Result, typename Function>
Result guarded(const char* name, Result onException, Function function) noexcept {
    try {
        return function();
    } catch (const std::exception& error) {
        defectLog.error("Exception in %s = %s", name, error.what());
        return onException;
    }
}

bool hasEveryText(const HostMessageRecord& record) {
    const std::array texts{record.targetType,       record.targetID, record.targetVersion,
                           record.targetInstanceID, record.sourceID, record.sourceVersion,
                           record.sourceInstanceID, record.message,  record.xmlData};
    return std::ranges::find(texts, nullptr) == texts.end();
}

bool freeHostString(const HostChar* text) {
    delete[] text;
    return true;
}

const HostChar* toHostString(const std::string& reply, HostFreeFn& release) {
    if (reply.empty()) return u"";

    const std::u16string wide = utf8ToWide(reply);
    auto* const copy = new HostChar[wide.size() + 1];
    std::copy_n(wide.c_str(), wide.size() + 1, copy);
    release = freeHostString;
    return copy;
}

}  // namespace

extern "C" TARNWICK_EXPORT int32_t initialize(const HostChar* initXml, const HostCallbacks* callbacks) {
    if (initXml == nullptr || callbacks == nullptr) return kSuccess;

    return guarded("initialize", kNotStarted, [&] {
        const std::string xml = wideToUtf8(initXml);
        Logger::setHostLogger(callbacks->log);
        log.info("Initialize called: %s", xml);
        return moduleManager().initialize(xml, *callbacks) ? kSuccess : kNotStarted;
    });
}

extern "C" TARNWICK_EXPORT const HostChar* processMessage(const HostMessageRecord* record, HostFreeFn* release) {
    if (record == nullptr || release == nullptr || !hasEveryText(*record)) return u"InvalidArguments";

    *release = nullptr;
    return guarded("processMessage", u"", [&] {
        return toHostString(moduleManager().dispatchMessage(HostMessage::fromHostRecord(*record)), *release);
    });
}

extern "C" TARNWICK_EXPORT int32_t finalize(const HostChar* reason) {
    if (reason == nullptr) return kSuccess;

    return guarded("finalize", kSuccess, [&] {
        log.info("Finalize called: %s", wideToUtf8(reason));
        moduleManager().finalize();
        return kSuccess;
    });
}

}  // namespace orvane::Pellworth
