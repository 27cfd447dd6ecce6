#include "installer/media/SystemInfo.h"

#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

template <typename Value>
struct Field {
    XPath element;
    Value SystemInfo::*member;
};

constexpr Field<int> kNumbers[]{
    {"/result/screen_resolution/screen_width", &SystemInfo::screenWidth},
    {"/result/screen_resolution/screen_height", &SystemInfo::screenHeight},
    {"/result/os_version/os_major_version", &SystemInfo::osMajorVersion},
    {"/result/os_version/os_minor_version", &SystemInfo::osMinorVersion},
    {"/result/os_version/os_servicepack", &SystemInfo::servicePack},
};

constexpr Field<bool> kFlags[]{
    {"/result/os_version/os_is64", &SystemInfo::is64Bit},
    {"/result/sys_features/MMXSupported", &SystemInfo::supportsMMX},
    {"/result/sys_features/AltiVecSupported", &SystemInfo::supportsAltiVec},
    {"/result/sys_features/PAESupported", &SystemInfo::supportsPAE},
    {"/result/sys_features/SSESupported", &SystemInfo::supportsSSE},
    {"/result/sys_features/SSE2Supported", &SystemInfo::supportsSSE2},
    {"/result/sys_features/ThreeDNOW", &SystemInfo::supports3DNow},
};

}  // namespace

bool SystemInfo::readFromXml(std::string_view xml) {
    const XMLParser document = XMLParser::fromString(xml);
    if (!document) return false;

    systemDrive = document.text("/result/sys_drive");
    volumeName = document.text("/result/volumename");
    if (const std::string memory = document.text("/result/system_ram"); !memory.empty()) {
        systemMemory = StringUtils::stringToUInt64(memory);
    }
    for (const auto& [element, member] : kNumbers) {
        if (const std::string text = document.text(element); !text.empty())
            this->*member = StringUtils::stringToInt(text);
    }
    for (const auto& [element, member] : kFlags) {
        if (document.text(element) == "1") this->*member = true;
    }
    if (isWindows) {
        osName = document.text("/result/os_version/os_name");
    } else if (document.text("/result/os_version/os_is_server") == "1") {
        isServer = true;
    }
    return true;
}

}  // namespace orvane::Pellworth
