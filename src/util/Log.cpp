#include "util/Log.h"

#include <fmt/args.h>
#include <fmt/printf.h>

#include "util/Unicode.h"

namespace orvane::Pellworth {

void Logger::deliver(HostLogFn logger, LogLevel level, std::string_view format,
                     std::initializer_list<LogArgument> arguments) const {
    fmt::dynamic_format_arg_store<fmt::printf_context> store;
    for (const LogArgument& argument : arguments) {
        switch (argument.kind) {
            case LogArgument::Kind::Text: store.push_back(std::string(argument.text)); break;
            case LogArgument::Kind::Integer: store.push_back(argument.integer); break;
            case LogArgument::Kind::Real: store.push_back(argument.real); break;
        }
    }
    const std::u16string line = utf8ToWide(fmt::vsprintf(format, fmt::printf_args(store)));
    logger(static_cast<int32_t>(level), utf8ToWide(moduleTag_).c_str(), utf8ToWide(classTag_).c_str(), u"", u"", u"%s",
           line.c_str());
}

}  // namespace orvane::Pellworth
