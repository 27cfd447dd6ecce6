#include "updates/UpdateDescriptions.h"

#include <utility>
#include <vector>

#include "catalog/container/ProductsContainer.h"
#include "catalog/definition/ProductDefinition.h"
#include "catalog/product/ProductSessionData.h"
#include "core/Configuration.h"
#include "core/GlobalDataProxy.h"
#include "core/GlobalSessionProxy.h"
#include "installer/VostrelIL.h"
#include "platform/HttpTransfer.h"
#include "sessions/downloads/DownloadableFile.h"
#include "util/FileUtils.h"
#include "util/Log.h"
#include "util/SystemUtils.h"
#include "util/xml/XMLParser.h"

namespace orvane::Pellworth {
namespace {

constexpr Logger log{"WorkflowManager"};

/// The values are encoded, so that none can add to the query or end it.
std::string descriptionUrl(const ProductSessionData& product) {
    std::vector<std::pair<const char*, std::string>> query{{"name", product.definition->code},
                                                           {"version", product.definition->version}};
    if (const std::string& build = product.localizedProduct->installedBuildVersion; !build.empty()) {
        query.emplace_back("installedBuildVersion", build);
    }
    query.emplace_back("platform", product.definition->platform);
    query.emplace_back("language", SystemUtils::getUILocale());

    std::string url = globalData().features.isUseCdnUrlEnabled() ? configuration().UpdateDescriptionServiceUrl
                                                                 : configuration().UpdateDescriptionServiceUrl_KQZ;
    for (char separator = '?'; const auto& [name, value] : query) {
        url.append(1, std::exchange(separator, '&')).append(name).append("=").append(platform::percentEncode(value));
    }
    return globalData().applyHostRedirections(url);
}

std::string fetchUpdateDescription(const ProductSessionData& product) {
    const GlobalSessionData& data = globalSession().sessionData;
    DownloadableFile download(data.workflowSession.tempPath, descriptionUrl(product), {});
    download.addServiceHeaders();
    VostrelIL::getInstance().performSessionJobSync(download.getDownloadCompleteFileArgs(
        data.downloadSession.sessionKey, {.skipHeadCall = true, .synchronous = true}));

    const std::string path = download.getFullLocalPath();
    if (!FileUtils::exists(path)) {
        log.error("Error in downloading Update descriptions!");
        return {};
    }
    const XMLParser response = XMLParser::fromFile(path);
    if (!response) log.warn("Invalid XML from Update Description service!");
    return response.text("//UpdateDescriptionResponse/UpdateDescription");
}

}  // namespace

bool fetchUpdateDescriptions() {
    const ProductsContainer& products = *globalSession().products;
    bool fetched = false;
    for (const ProductPtr& product : products.getProductsWithUpdates(/*includeHiddenDependencies=*/true)) {
        if (!product->isQDInstallerProduct() || products.isPatchOfOtherQDVersion(*product)) continue;
        if (!product->qdUpdateText.empty()) continue;
        product->qdUpdateText = fetchUpdateDescription(*product);
        fetched = true;
    }
    return fetched;
}

}  // namespace orvane::Pellworth
