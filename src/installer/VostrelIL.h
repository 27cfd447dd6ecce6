#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "installer/LayerBase.h"
#include "installer/SessionRequest.h"
#include "installer/WqdArgs.h"

namespace orvane::Pellworth {

/// True only when the reply has an `output/result` other than "success". An empty or malformed reply is no error.
[[nodiscard]] bool hasErrorResult(const std::string& reply);
[[nodiscard]] bool hasErrorResult(const XMLParser& reply);

/// Names a product that another installer put on the machine. Empty members are not sent.
struct NonPlovProductQuery {
    std::string msiProductCode;
    std::string bundleID;
    std::string bundleVersion;
    std::string bundleExt;
};

struct NonPlovProductInfo {
    bool installed = false;
    std::string installDir;
    /// Every element of the reply, "installLocation" among them.
    std::map<std::string, std::string> fields;
};

/// The proxy of the interface-layer applet, which does the native installer work.
///
/// Messages and jobs that carry credentials, either way, are known here by name and go with `enableLog` false.
class VostrelIL : public LayerBase {
public:
    static VostrelIL& getInstance();

    bool loadLayer() const;
    bool startApplet() const;
    bool closeLayer() const;

    /// Requests under their own message name. Without a document the body is empty.
    std::string sendMessageSync(const std::string& messageName, const WqdArgs& args) const;
    std::string sendMessageSync(const std::string& messageName) const;
    void sendMessageAsync(const std::string& messageName, const WqdArgs& args) const;
    void sendMessageAsync(const std::string& messageName) const;

    /// Fills the request's key and temporary folder; leaves it as it was on failure.
    bool createSession(SessionRequest& request) const;
    /// The outcome arrives later, as native messages.
    void performSessionJob(const WqdArgs& job) const;
    std::string performSessionJobSync(const WqdArgs& job) const;
    void closeSessionSync(const std::string& sessionKey) const;
    /// The layer reports the end later, as "CloseSessionResult".
    void closeSessionAsync(const std::string& sessionKey) const;

    // Queries. Each gives false, nothing or an empty value when the layer fails or is silent.

    /// In bytes.
    std::optional<std::uint64_t> getFreeDiskSpace(const std::string& installPath) const;
    bool isProdInstalledInLang(const std::string& orvaneCode, const std::string& langCode) const;
    bool isProdInstalled(const std::string& orvaneCode) const;
    bool isProdPartiallyInstalled(const std::string& orvaneCode) const;
    /// Has a value whenever the layer answered, whether the product is installed or not.
    std::optional<NonPlovProductInfo> isNonPlovProdInstalled(const NonPlovProductQuery& product) const;
    /// Those of the codes that are installed.
    std::set<std::string> getInstalledPayloads(const std::vector<std::string>& orvaneCodes) const;
    bool isPatchApplied(const std::string& driverOrvaneCode) const;
    std::string getProductInstalledDirectoryForProduct(const std::string& orvaneCode) const;
    /// The whole reply, for the caller to read.
    std::optional<std::string> checkErrorInInstallLoc(const std::string& path) const;
    std::string getRecommendingChannelForProduct(const std::string& orvaneCode) const;
    std::string getMediaSignatureOfInstalledPayload(const std::string& orvaneCode) const;
    std::vector<std::string> getOrvaneCodesFromChannelId(const std::string& channelId) const;
    bool setProxyCredentials(const std::string& userName, const std::string& password) const;
    /// Runs in the global update session.
    bool addKTRProductsInUpdaterPref(const std::vector<std::string>& channelIds) const;

private:
    VostrelIL();
};

}  // namespace orvane::Pellworth
