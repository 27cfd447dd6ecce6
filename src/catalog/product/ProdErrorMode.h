#pragma once

#include "catalog/product/ViewModes.h"
#include "ui/errors/BaseErrorVo.h"

namespace orvane::Pellworth {

/// The row of a product whose last operation failed.
class ProdErrorMode final : public ProdOperationMode {
public:
    using ProdOperationMode::ProdOperationMode;
    void writeModeAttributes(const XMLNodePtr& row) const override;
    ViewModeId getModeId() const override { return ViewModeId::Error; }

    BaseErrorVo error;
};

}  // namespace orvane::Pellworth
