#pragma once

#include <string>
#include <vector>

namespace orvane::Pellworth {

class ProductSessionData;
class XMLNodePtr;

enum class ViewModeId {
    Install = 1,
    Installed = 2,
    Update = 3,
    Error = 4,
    Progress = 5,
    InstallComplete = 6,
    AppUpdate = 7,  ///< only ever asked for: it gives a fresh `ProdUpdateMode`, whose id is `Update`
    NotApplicable = 11,
};

/// Says which kind of row the user interface draws for a product, and writes that row's mode elements.
class BaseProdViewMode {
public:
    enum class Activity { None = 0, Uninstall = 2 };

    virtual ~BaseProdViewMode() = default;
    virtual void writeModeAttributes(const XMLNodePtr& row) const = 0;
    virtual ViewModeId getModeId() const = 0;

    Activity activity = Activity::None;
    std::string rowText;  ///< the row last written in this mode
};

class ProdInstallMode final : public BaseProdViewMode {
public:
    void writeModeAttributes(const XMLNodePtr& row) const override;
    ViewModeId getModeId() const override { return ViewModeId::Install; }
};

class ProdInstalledMode final : public BaseProdViewMode {
public:
    void writeModeAttributes(const XMLNodePtr& row) const override;
    ViewModeId getModeId() const override { return ViewModeId::Installed; }
};

class ProdUpdateMode final : public BaseProdViewMode {
public:
    void writeModeAttributes(const XMLNodePtr& row) const override;
    ViewModeId getModeId() const override { return ViewModeId::Update; }

    std::vector<std::string> descriptions;
    bool rebootRequired = false;
};

class ProdInstallCompleteMode final : public BaseProdViewMode {
public:
    void writeModeAttributes(const XMLNodePtr& row) const override;
    ViewModeId getModeId() const override { return ViewModeId::InstallComplete; }

    std::string launchPath;
};

class ProdNotApplicableMode final : public BaseProdViewMode {
public:
    void writeModeAttributes(const XMLNodePtr& row) const override;
    ViewModeId getModeId() const override { return ViewModeId::NotApplicable; }
};

/// A mode that shows an operation, and so names what is being done to its product.
class ProdOperationMode : public BaseProdViewMode {
public:
    explicit ProdOperationMode(const ProductSessionData& productData) : productData_(productData) {}

protected:
    void writeOperation(const XMLNodePtr& row, bool uninstalling) const;

private:
    const ProductSessionData& productData_;  ///< owns this mode
};

enum class ProgressState { Extracting = 0, Waiting = 1, Finishing = 2, Cancelling = 3, None = 4, Uninstalling = 5 };

class ProdProgressMode final : public ProdOperationMode {
public:
    using ProdOperationMode::ProdOperationMode;
    void writeModeAttributes(const XMLNodePtr& row) const override;
    ViewModeId getModeId() const override { return ViewModeId::Progress; }

    int percent = -1;  ///< not shown while negative
    ProgressState progressState = ProgressState::None;
    bool cancelEnabled = true;
};

/// How the user's language writes a percentage in brackets: "({0}%)".
std::string percentPattern();

}  // namespace orvane::Pellworth
