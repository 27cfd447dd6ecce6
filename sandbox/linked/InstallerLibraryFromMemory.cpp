// The installer library of the linked module, which needs no database.

#include "installer/QDTVBExports.h"
#include "sandbox/linked/LinkedModule.h"
#include "util/StringUtils.h"
#include "util/Unicode.h"

using namespace orvane::Pellworth;

extern "C" {
TARNWICK_EXPORT qdtvb::GetProductInstallStatus qdtvbGetProductInstallStatus;
}

std::int32_t qdtvbGetProductInstallStatus(std::int32_t, const char16_t* request, std::intptr_t* installed) {
    const std::string text = wideToUtf8(request);
    *installed =
        StringUtils::contains(text, sandbox::LinkedModule::kInstalledMark) && StringUtils::contains(text, ">1.0<");
    return qdtvb::kSuccess;
}
