#pragma once

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

class XMLParser;

/// A failed download of the panel's own data, of a product or of an update.
struct DownloadErrorVo : BaseErrorVo {
    DownloadErrorVo();

    /// The code shown after the description.
    std::string suffixCode;
    bool showCodeSuffix = true;

    /// Classifies the interface layer's error document.
    void initFromErrorXml(const std::string& errorXml);

private:
    void mapErrorType(const XMLParser& document);
};

}  // namespace orvane::Pellworth
