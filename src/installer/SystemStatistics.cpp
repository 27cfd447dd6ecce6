#include "installer/SystemStatistics.h"

#include "installer/VostrelIL.h"
#include "util/Log.h"
#include "util/StringUtils.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"SystemUtilities"};

constexpr double kBytesPerGigabyte = 1 << 30;

struct Field {
    XPath query;
    std::string SystemStatistics::*member;
};

constexpr Field kFields[]{
    {"//result/os_version/os_name", &SystemStatistics::osName},
    {"//result/os_version/os_major_version", &SystemStatistics::osMajorVersion},
    {"//result/os_version/os_minor_version", &SystemStatistics::osMinorVersion},
    {"//result/os_versionstring", &SystemStatistics::osVersionString},
    {"//result/os_version/os_servicepack", &SystemStatistics::osServicePack},
    {"//result/system_ram", &SystemStatistics::systemRam},
    {"//result/sys_drive", &SystemStatistics::sysDrive},
};

}  // namespace

void parseSystemStatistics(const XMLParser& reply, SystemStatistics& statistics) {
    statistics.replyXml = reply.getXMLString();
    if (reply.text("//result/os_version/os_is64") == "1") {
        log.info("Current system is 64 bit");
        statistics.is64Bit = true;
    }
    for (const auto& [query, member] : kFields) {
        if (auto text = reply.stringValueForXQuery(query)) statistics.*member = std::move(*text);
    }
    if (const auto bytes = VostrelIL::getInstance().getFreeDiskSpace(statistics.sysDrive)) {
        statistics.freeDiskSpaceGB = StringUtils::doubleToString(static_cast<double>(*bytes) / kBytesPerGigabyte);
    }
    statistics.isWindows = true;
}

}  // namespace orvane::Pellworth
