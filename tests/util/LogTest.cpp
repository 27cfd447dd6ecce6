#include "util/Log.h"

#include <gtest/gtest.h>

#include <cstdarg>

#include "util/Unicode.h"

namespace orvane::Pellworth {
namespace {

std::string written;

void capture(int32_t level, const HostChar* moduleTag, const HostChar* classTag, const HostChar* /*unused1*/,
             const HostChar* /*unused2*/, const HostChar* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    written = std::to_string(level);
    for (const HostChar* text : {moduleTag, classTag, format, va_arg(arguments, const HostChar*)}) {
        written += "|" + wideToUtf8(text);
    }
    va_end(arguments);
}

TEST(Log, HandsTheHostOneFinishedText) {
    Logger::setHostLogger(capture);
    Logger{"Tag"}.warn("%ls: %d %lld %x %.1f 100%%", std::string("%n%s"), LogLevel::Trace, -(1LL << 40), 255U, 0.25F);
    Logger::setHostLogger(nullptr);
    EXPECT_EQ(written, "40|VostrelBL|Tag|%s|%n%s: 10 -1099511627776 ff 0.2 100%");
}

}  // namespace
}  // namespace orvane::Pellworth
