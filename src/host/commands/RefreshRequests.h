#pragma once

/// The host messages that ask the panel to look again at the catalogue, the updates or the machine.
namespace orvane::Pellworth {

struct MessageDataVo;

/// Whether the panel is loaded, and the feature flags allow refreshes that do not fetch the catalogue.
bool canRefreshLocally();

/// Another application has installed or removed a product.
void refreshInstalledProducts(const MessageDataVo& message);
/// Another application has changed the available updates.
void refreshUpdates(const MessageDataVo& message);

/// The payload is the bare name of the refresh's source, such as "24 Hour".
void triggerAppsFullRefresh(const MessageDataVo& message);
void handleMenuItemClicked(const MessageDataVo& message);

}  // namespace orvane::Pellworth
