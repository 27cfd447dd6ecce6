#include "ui/errors/BaseErrorVo.h"

#include <array>

#include "host/VostrelBLManager.h"

namespace orvane::Pellworth {

std::string_view errCategoryName(ErrCategory category) {
    static constexpr std::array kNames{
        "",
        "FatalErrCategory",
        "FatalWithRetryErrCategory",
        "FatalWithoutCancelErrCategory",
        "RecoverableErrCategory",
        "AutoRecoverableErrCategory",
        "AuthProxyErrCategory",
    };
    return kNames.at(static_cast<std::size_t>(category));
}

BaseErrorVo::BaseErrorVo() : BaseErrorVo("$$$/ZELM/Tarnwick/Common/goSupportLink") {}

BaseErrorVo::BaseErrorVo(const std::string& supportLinkKey)
    : customerSupportLink(moduleManager().getLocalizedString(supportLinkKey)) {}

void BaseErrorVo::setCodeSuffix(std::string_view code) {
    errorDescSuffix = '(' + std::string(code) + ')';
}

Hyperlink reinstallLink() {
    return {.text = "InstallErrors/downloadNow", .target = "Common/vpkDownloadLink"};
}

const char* failedOperationTitle(bool isUpdate) {
    return isUpdate ? "ErrorUpdateFailed" : "ErrorInstallationFailed";
}

}  // namespace orvane::Pellworth
