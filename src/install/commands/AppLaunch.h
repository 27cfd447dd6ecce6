#pragma once

namespace orvane::Pellworth {

class ProductSessionData;

enum class InstallPhase { PreInstall, PostInstall };

/// Starts the installed version that the row stands for, and reports the attempt.
void launchApp(ProductSessionData& row);

/// Runs what the container lists under the product's action-list id for this phase.
void performInstallActions(ProductSessionData& product, InstallPhase phase);

}  // namespace orvane::Pellworth
