#pragma once

#include <atomic>
#include <initializer_list>
#include <string_view>

#include "tarnwick/applet.h"
#include "util/LogFormat.h"

namespace orvane::Pellworth {

enum class LogLevel { Trace = 10, Debug = 20, Info = 30, Warn = 40, Error = 50, Fatal = 60 };

/// Writes the log lines of one class to the container's logger. Never hand it a token, password, key or profile.
///
///     constexpr Logger log{"UpdateDownloadCommands"};
///     log.info("Queuing %s Update session for download.", name);
class Logger {
    template <typename... Args>
    using Format = LogFormat<std::type_identity_t<Args>...>;

public:
    constexpr explicit Logger(std::string_view classTag, std::string_view moduleTag = "VostrelBL")
        : classTag_(classTag), moduleTag_(moduleTag) {}

    /// A logger under the module tag of the utility library.
    static constexpr Logger utility(std::string_view classTag) { return Logger{classTag, "PrevoUtils"}; }

    /// Points every logger at the container's callback; null silences them.
    static void setHostLogger(HostLogFn logger) { hostLogger_ = logger; }
    static HostLogFn hostLogger() { return hostLogger_; }

    template <typename... Args>
    void write(LogLevel level, Format<Args...> format, const Args&... args) const {
        if (const HostLogFn logger = hostLogger()) deliver(logger, level, format.text(), {LogArgument(args)...});
    }

    // clang-format off
    template <typename... A> void trace(Format<A...> f, const A&... args) const { write(LogLevel::Trace, f, args...); }
    template <typename... A> void debug(Format<A...> f, const A&... args) const { write(LogLevel::Debug, f, args...); }
    template <typename... A> void info(Format<A...> f, const A&... args) const { write(LogLevel::Info, f, args...); }
    template <typename... A> void warn(Format<A...> f, const A&... args) const { write(LogLevel::Warn, f, args...); }
    template <typename... A> void error(Format<A...> f, const A&... args) const { write(LogLevel::Error, f, args...); }
    template <typename... A> void fatal(Format<A...> f, const A&... args) const { write(LogLevel::Fatal, f, args...); }
    // clang-format on

private:
    void deliver(HostLogFn logger, LogLevel level, std::string_view format,
                 std::initializer_list<LogArgument> arguments) const;

    static inline std::atomic<HostLogFn> hostLogger_ = nullptr;

    std::string_view classTag_;
    std::string_view moduleTag_;
};

/// Reports mistakes of the module itself, such as a body of the wrong type or an exception that nobody expected.
/// The sandbox fails a run in which it writes.
inline constexpr Logger defectLog{"Defect"};

}  // namespace orvane::Pellworth
