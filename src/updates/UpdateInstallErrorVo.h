#pragma once

#include <string>

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

class XMLParser;

/// A failed installation of an update.
struct UpdateInstallErrorVo : BaseErrorVo {
    explicit UpdateInstallErrorVo(std::string failedRefId);

    /// The update that was being installed.
    std::string refId;
    std::string installerErrorCode;

    /// Classifies the interface layer's error document.
    void processInstallErrors(const XMLParser& output);
};

}  // namespace orvane::Pellworth
