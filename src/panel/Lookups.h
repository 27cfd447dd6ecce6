#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace orvane::Pellworth {

class LocalizedProduct;
class SingleProductSession;

/// Whether products of this catalogue platform ("win32", "win64") run on this machine.
bool isPlatformValidOnThisOS(std::string_view platform, bool is64BitSystem);

/// The session key in an output document of the interface layer; empty when it has none.
std::string getSessionKeyFromXml(std::string_view xml);

/// The product session registered under a native session key, or null.
std::shared_ptr<SingleProductSession> getProductSessionById(const std::string& sessionKey);

/// Whether the interface layer reports a patch as applied to this installed package.
bool isPatchApplied(const LocalizedProduct& languageSet);

/// Whether a package of another installer is installed.
bool isNonPLOVProductInstalled(const std::string& msiProductCode, const std::string& bundleId,
                               const std::string& bundleVersion, const std::string& bundleExtension);

/// What the interface layer knows of such a package, by name: "installDir", "installLocation" and others.
std::map<std::string, std::string> getNonPLOVInstalledProductInfo(const std::string& msiProductCode,
                                                                  const std::string& bundleId,
                                                                  const std::string& bundleVersion,
                                                                  const std::string& bundleExtension);

/// The folder in which the product with this installer code is installed; empty when unknown.
std::string getProductInstalledDirectory(const std::string& productCode);

}  // namespace orvane::Pellworth
