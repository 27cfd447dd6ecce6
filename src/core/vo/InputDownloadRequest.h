#pragma once

#include <string>

namespace orvane::Pellworth {

/// A request to act on one product that comes from outside the product list, and waits until the list is ready.
struct InputDownloadRequest {
    /// A request for a product that the catalogue lacks is put back once, for after the next refresh.
    enum class ProcessingState { New = 0, Requeued = 1 };

    static constexpr const char* kInstall = "Install";
    static constexpr const char* kUninstall = "Uninstall";
    static constexpr const char* kUpdate = "Update";

    std::string qorCode;
    ProcessingState processingState = ProcessingState::New;
    std::string locale;
    std::string productVersion;
    std::string source;
    std::string platform;
    /// The launch input document that the request was read from, if any.
    std::string inputXmlPath;
    std::string action;
    std::string actionList;
};

}  // namespace orvane::Pellworth
