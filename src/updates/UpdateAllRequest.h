#pragma once

#include <map>
#include <memory>
#include <set>

#include "catalog/product/ProductFwd.h"
#include "core/vo/RequestContextVo.h"

namespace orvane::Pellworth {

enum class OperationOption;
struct PopupRequestVo;

enum class UpdateAllKind { CurrentVersions = 1, PreviousVersions = 2, QDPatches = 3 };

/// How a check box of the confirmation dialog starts out; `None` leaves it to the catalogue.
enum class OptionPreset { None = 0, Checked = 1, Unchecked = 2 };

/// What the sender of an update-all may decide in advance.
struct UpdateAllOptionsVo {
    /// Run without dialogs and without the conflicting-process check.
    bool automatic = false;
    OptionPreset removeOlderVersions = OptionPreset::None;
    OptionPreset importPreferences = OptionPreset::None;
};

/// One update-all run, from the choice of its products until their sessions have been started. AllSessionsDataProxy
/// owns it.
struct UpdateAllRequest : std::enable_shared_from_this<UpdateAllRequest> {
    UpdateAllKind kind = UpdateAllKind::CurrentVersions;
    UpdateAllOptionsVo options;
    /// The products whose update or new version is installed.
    ProductList products;
    ProductList patchProducts;
    /// The builds of the older versions that the run removes.
    std::set<ConflictingProcessProduct> olderVersionProducts;

    /// Some selected product asks for the confirmation dialog.
    bool needsConfirmation = false;
    std::weak_ptr<PopupRequestVo> popup;
    /// The boxes that the dialog's answer ticks.
    std::map<OperationOption, bool> optionChoices;
    /// The same boxes, as the analytics report them.
    std::map<OperationOption, bool> reportedChoices;

    /// The run's conflicting-process request; every product and session that it starts gets a copy.
    RequestContextVo context;
};

}  // namespace orvane::Pellworth
