#pragma once

#include <memory>

#include "catalog/product/ProductFwd.h"

/// The refusal to install a version beside an old one that the user wants to keep, and that is too old for it.
namespace orvane::Pellworth {

class SingleProductSession;

struct BlockInstallRequest {
    bool removeOldVersions = false;
    ProductPtr product;
    /// Weak, because the dialog's buttons carry the request.
    std::weak_ptr<SingleProductSession> run;
};

/// True when the dialog is up, and the run must wait for its answer.
bool blockInstallationIfRequired(const BlockInstallRequest& request);

void showBlockInstallDialog(BlockInstallRequest& request);
void blockDialogOkClicked(BlockInstallRequest& request);
/// Goes through the prompts again, so that the user can choose to remove the old version.
void blockDialogBackClicked(BlockInstallRequest& request);

}  // namespace orvane::Pellworth
