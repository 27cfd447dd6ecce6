#pragma once

#include "framework/BaseCommand.h"

namespace orvane::Pellworth {

/// Chooses one product's platform and language set, or the versions that it depends on.
class ResolveInstallLanguageForProductSession final : public BaseCommand {
public:
    ResolveInstallLanguageForProductSession();
    void execute(const Notification& notification) override;

private:
    enum class Handler { Language, Dependencies };
};

}  // namespace orvane::Pellworth
