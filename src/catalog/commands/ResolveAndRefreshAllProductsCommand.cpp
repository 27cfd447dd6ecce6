#include "catalog/commands/ResolveAndRefreshAllProductsCommand.h"

#include "catalog/Notifications.h"

namespace orvane::Pellworth {

ResolveAndRefreshAllProductsCommand::ResolveAndRefreshAllProductsCommand()
    : BaseCommand(kResolveAndRefreshAllProducts) {}

void ResolveAndRefreshAllProductsCommand::execute(const Notification& /*notification*/) {
    sendNotification(kResolveAllProductsInList);
    sendNotification(kRefreshProductsArrayList);
}

}  // namespace orvane::Pellworth
