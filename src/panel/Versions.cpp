#include "panel/Versions.h"

#include <compare>
#include <cstdint>

#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

/// Hands out the numbers of a version one at a time. Versions are compared too often to build a list for each.
class VersionReader {
public:
    explicit VersionReader(std::string_view version) : rest_(version) {}

    bool hasNext() const { return hasNext_; }

    std::int64_t next() {
        const auto dot = rest_.find('.');
        const auto number = static_cast<std::int64_t>(StringUtils::stringToUInt64(rest_.substr(0, dot)));
        hasNext_ = dot != std::string_view::npos;
        if (hasNext_) rest_.remove_prefix(dot + 1);
        return number;
    }

private:
    std::string_view rest_;
    bool hasNext_ = true;
};

}  // namespace

int compareVersions(std::string_view a, std::string_view b) {
    VersionReader left(a);
    VersionReader right(b);
    while (left.hasNext() && right.hasNext()) {
        const auto order = left.next() <=> right.next();
        if (order != 0) return order > 0 ? 1 : -1;
    }
    if (left.hasNext()) return 1;
    return right.hasNext() ? -1 : 0;
}

}  // namespace orvane::Pellworth
