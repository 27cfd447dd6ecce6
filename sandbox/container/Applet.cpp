/*
 * Loads the module's library and translates between its C interface, with wide text in plain
 * records, and the sandbox's Message with UTF-8 strings. Calls to the module go through the
 * exports that the constructor resolves. The module's own calls arrive in sendCallback() and
 * logCallback(), which hand them to currentHost. A reply in either direction travels with a
 * release function, so that its text is freed by the side that allocated it.
 */
#include "sandbox/container/Applet.h"

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cstdarg>
#include <stdexcept>

#include "util/Unicode.h"

namespace sandbox {
namespace {

using orvane::Pellworth::utf8ToWide;
using orvane::Pellworth::wideToUtf8;

Applet::Host* currentHost = nullptr;

struct TextField {
    std::string Message::*inMessage;
    const HostChar* HostMessageRecord::*inRecord;
};

// Pairs each text of a Message with its place in the record. Both directions loop over this table,
// so a text field that is missing here is lost on the way in and on the way out.
constexpr std::array kTextFields{
    TextField{&Message::targetType, &HostMessageRecord::targetType},
    TextField{&Message::targetID, &HostMessageRecord::targetID},
    TextField{&Message::targetVersion, &HostMessageRecord::targetVersion},
    TextField{&Message::targetInstanceID, &HostMessageRecord::targetInstanceID},
    TextField{&Message::sourceID, &HostMessageRecord::sourceID},
    TextField{&Message::sourceVersion, &HostMessageRecord::sourceVersion},
    TextField{&Message::sourceInstanceID, &HostMessageRecord::sourceInstanceID},
    TextField{&Message::name, &HostMessageRecord::message},
    TextField{&Message::xml, &HostMessageRecord::xmlData},
    TextField{&Message::requestID, &HostMessageRecord::requestID},
};

// Matches the new[] in sendCallback(); the two have to change together.
bool releaseReply(const HostChar* text) {
    delete[] text;
    return true;
}

const HostChar* sendCallback(const HostMessageRecord* record, HostFreeFn* release) {
    Message message{.isAsync = record->isAsync != 0,
                    .enableLog = record->enableLog != 0,
                    .mainThread = record->mainThread != 0,
                    .isMsgExternal = record->isMsgExternal != 0};
    for (const TextField& field : kTextFields) message.*field.inMessage = wideToUtf8(record->*field.inRecord);

    const std::u16string reply = utf8ToWide(currentHost->onSend(message));
    // The extra element and the value initialization supply the terminating zero: a reply of "1"
    // takes two elements.
    auto* const copy = new HostChar[reply.size() + 1]();
    std::ranges::copy(reply, copy);
    *release = releaseReply;
    return copy;
}

void logCallback(int32_t level, const HostChar* /*moduleTag*/, const HostChar* classTag, const HostChar* /*unused1*/,
                 const HostChar* /*unused2*/, const HostChar* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Only the exact format "%s" is expanded, with its one argument. Another format is logged as
    // it stands, so the remaining arguments are never read with a wrong type.
    const HostChar* const text = format == std::u16string_view(u"%s") ? va_arg(arguments, const HostChar*) : format;
    va_end(arguments);
    currentHost->onLog(level, wideToUtf8(classTag), wideToUtf8(text));
}

template <typename Function>
void resolve(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    if (function == nullptr) throw std::runtime_error(std::string("The library does not export ") + name);
}

}  // namespace

Applet::Applet(const std::string& libraryPath, Host& host) : library_(dlopen(libraryPath.c_str(), RTLD_LAZY)) {
    if (library_ == nullptr) throw std::runtime_error(dlerror());
    resolve(library_, "initialize", exports_.initialize);
    resolve(library_, "processMessage", exports_.processMessage);
    resolve(library_, "finalize", exports_.finalize);
    currentHost = &host;
}

Applet::~Applet() {
    // The host is cleared only after the library is closed, because code that the library runs
    // while unloading may still call back.
    dlclose(library_);
    currentHost = nullptr;
}

int Applet::initialize(const std::string& initXml, bool withLogger) const {
    const HostCallbacks callbacks{.send = sendCallback, .log = withLogger ? logCallback : nullptr};
    return exports_.initialize(utf8ToWide(initXml).c_str(), &callbacks);
}

std::string Applet::processMessage(const Message& message) const {
    HostMessageRecord record{.version = 3,
                             .isAsync = message.isAsync,
                             .enableLog = message.enableLog,
                             .mainThread = message.mainThread,
                             .isMsgExternal = message.isMsgExternal};
    // Owns the converted texts until the call has returned, since the record only points into
    // them. The array has a fixed size, so no string moves after its pointer was taken; a growing
    // vector would move short ones together with their characters.
    std::array<std::u16string, kTextFields.size()> texts;
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i] = utf8ToWide(message.*kTextFields[i].inMessage);
        record.*kTextFields[i].inRecord = texts[i].c_str();
    }

    HostFreeFn release = nullptr;
    const HostChar* const text = exports_.processMessage(&record, &release);
    // The text may be gone after the release, so it is copied first. release stays null when the
    // module leaves nothing to free.
    std::string reply = wideToUtf8(text);
    if (release != nullptr) release(text);
    return reply;
}

int Applet::finalize() const {
    return exports_.finalize(u"<finalize/>");
}

}  // namespace sandbox

#ifdef __SANITIZE_ADDRESS__
// The sanitizer guesses the extent of a loaded library's thread-local block from the block's address. For one address
// in each page it guesses wildly, and its leak check then crashes as the process ends.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
