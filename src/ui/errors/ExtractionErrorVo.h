#pragma once

#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

/// A failed extraction of a downloaded asset.
struct ExtractionErrorVo : BaseErrorVo {
    ExtractionErrorVo();

    /// Classifies the interface layer's error document.
    void initFromErrorXml(const std::string& errorXml, bool isUpdate);

private:
    void mapErrorType(const class XMLParser& document);
};

}  // namespace orvane::Pellworth
