#pragma once

#include <map>
#include <memory>
#include <string>

namespace orvane::Pellworth {

class ProductSessionData;
class SingleProductSession;
class SingleUpdateSession;

/// Where the user made the choice between keeping and removing older versions.
enum class PrefUpgradeReturnLocation { NotSet = -1, Panel = 0, Settings = 1 };

/// One analytics event. The sender sets what its event needs; the analytics command completes the rest from the
/// attached session or product.
struct AnalyticsEventVo {
    std::string eventCode;
    std::string eventSubCode;
    std::string productCode;
    std::string productVersion;
    std::string productName;
    std::string productLanguage;
    /// The key of the panel's own native session.
    std::string sessionId;
    /// The key of the product session's native session.
    std::string sessionKey;
    /// "ZELM" or "QMHome".
    std::string requestSource;
    std::string updateId;
    /// "Default" or "Modified".
    std::string installLocationKind;
    std::string conflictingProcesses;
    /// "Success", "DoneWithError" or "Failure".
    std::string installCompleteStatus;
    bool isUpdateAfterInstall = false;
    std::string errorType;
    std::string errorCode;
    std::string errorSubcode;
    std::string errorInfo;
    std::string wendleLangConflictType;
    std::string wendleLang;
    PrefUpgradeReturnLocation prefUpgradeReturnLocation = PrefUpgradeReturnLocation::NotSet;
    bool prefUpgradeRetain = false;
    std::string launchSource;
    std::string oldMacMsgAction;
    std::string bannerAction;
    std::string varnelSearchAction;
    std::string varnelSearch;
    std::string updateAllAction;
    std::string filter;
    std::string filterOrigin;
    std::string conflictingProcessDialogAction;
    // Weak, because the event of a dialog is kept until the user answers, by the very session that it names.
    std::weak_ptr<SingleProductSession> productSession;
    std::weak_ptr<SingleUpdateSession> updateSession;
    std::weak_ptr<ProductSessionData> productData;
    /// Further parameters, written after the fixed ones.
    std::map<std::string, std::string> params;
};

/// An event that names the product by its code, version and install language.
AnalyticsEventVo productEvent(const ProductSessionData& product, std::string eventCode, std::string eventSubCode = {});

/// Reports an event on both analytics channels.
void sendAnalytics(AnalyticsEventVo event);
/// Reports an event on the ingest channel only.
void sendIngestAnalytics(AnalyticsEventVo event);

}  // namespace orvane::Pellworth
