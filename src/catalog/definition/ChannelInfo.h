#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "catalog/definition/UpdateDialogData.h"

namespace orvane::Pellworth {

class XMLNodePtr;

/// One channel of the catalogue: its download addresses, dialog texts and product categories.
struct ChannelInfo {
    /// Reads a `channel` element, apart from its products and services.
    static ChannelInfo fromXml(const XMLNodePtr& channel);

    std::string name;
    std::string secureCdn;
    std::string nonSecureCdn;
    std::string latestVersionGroup;
    FullAppUpdateDialogData fullAppUpdateDialog;
    CurrentVersionUpdateDialogData currentVersionUpdateDialog;
    std::map<std::pair<std::string, std::string>, std::string> localizedCategoryNames;  ///< by locale and category
    std::map<std::string, std::string> categoryFilterOrders;                            ///< by category

private:
    void parseFullAppUpdateDialogData(std::string_view xml);
    void parseCurrentVersionUpdateDialogData(std::string_view xml);
    void parseProductCategories(std::string_view base64);
};

/// The session's channel map and all the channel's language sets share one record.
using ChannelPtr = std::shared_ptr<const ChannelInfo>;

}  // namespace orvane::Pellworth
