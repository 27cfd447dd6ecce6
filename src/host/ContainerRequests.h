#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Single requests to the container that belong to no client.
namespace orvane::Pellworth {

/// Each returns the core's reply, an "instanceID" document when it succeeded.
std::string requestLoadApplet(std::string_view appletID, std::string_view appletVersion);
std::string requestUnloadApplet(std::string_view appletID, std::string_view appletVersion);

/// Starts the container's interface when it is not running, and brings its window up.
void showContainerWindow();

/// Asks for the user's feature flags, which arrive as "UserContextData".
void fetchYBNData();

enum class ServiceData { Reply, Error };

/// What the container got when it last called a service on the panel's behalf; empty when it has nothing.
std::string getDataforService(std::string_view service, ServiceData wanted = ServiceData::Reply);

/// One kind of server notification.
struct ObserverRegistration {
    std::string_view type;
    std::string_view subtype;
};

/// The document that subscribes to server notifications, which then arrive as messages named `handlerNamespace`.
std::string buildObserversListXml(const std::vector<ObserverRegistration>& observers,
                                  std::string_view handlerNamespace);

/// The "User-Agent" of the module's service requests.
std::string getClientVersionString();

}  // namespace orvane::Pellworth
