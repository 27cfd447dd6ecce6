#pragma once

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

class XMLParser;

/// A failed extraction of a downloaded asset.
struct ExtractionErrorVo : BaseErrorVo {
    ExtractionErrorVo();

    /// Classifies the interface layer's error document.
    void initFromErrorXml(const std::string& errorXml, bool isUpdate);

private:
    void mapErrorType(const XMLParser& document);
};

}  // namespace orvane::Pellworth
