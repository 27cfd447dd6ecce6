#include "panel/Lookups.h"

#include "catalog/definition/LocalizedProduct.h"
#include "installer/VostrelIL.h"
#include "sessions/ProductsSessionProxy.h"
#include "util/Log.h"
#include "util/StringUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"KTRGlobalCommonUtils"};

NonPlovProductInfo askAbout(const NonPlovProductQuery& package) {
    return VostrelIL::getInstance().isNonPlovProdInstalled(package).value_or(NonPlovProductInfo{});
}

}  // namespace

bool isPlatformValidOnThisOS(std::string_view platform, bool is64BitSystem) {
    const std::string name = StringUtils::toUpper(platform);
    if (name == "WIN32" || (name == "WIN64" && is64BitSystem)) return true;
    log.warn("platform: %s is not valid on this OS.", platform);
    return false;
}

std::string getSessionKeyFromXml(std::string_view xml) {
    const auto output = XMLParser::fromString(xml);
    if (!output) log.error("Failed to init XmlParser with xml : %s", xml);
    return output.text("/output/SessionKey");
}

std::shared_ptr<SingleProductSession> getProductSessionById(const std::string& sessionKey) {
    return productSessions().getSession(sessionKey);
}

bool isPatchApplied(const LocalizedProduct& languageSet) {
    return languageSet.installerType != InstallerType::QDPackage &&
           VostrelIL::getInstance().isPatchApplied(languageSet.productCode);
}

bool isNonPLOVProductInstalled(const std::string& msiProductCode, const std::string& bundleId,
                               const std::string& bundleVersion, const std::string& bundleExtension) {
    return askAbout({msiProductCode, bundleId, bundleVersion, bundleExtension}).installed;
}

std::map<std::string, std::string> getNonPLOVInstalledProductInfo(const std::string& msiProductCode,
                                                                  const std::string& bundleId,
                                                                  const std::string& bundleVersion,
                                                                  const std::string& bundleExtension) {
    return askAbout({msiProductCode, bundleId, bundleVersion, bundleExtension}).fields;
}

std::string getProductInstalledDirectory(const std::string& productCode) {
    return VostrelIL::getInstance().getProductInstalledDirectoryForProduct(productCode);
}

}  // namespace orvane::Pellworth
