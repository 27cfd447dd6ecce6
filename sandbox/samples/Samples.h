#pragma once

#include <string>

#include "sandbox/samples/SetupPackages.h"

namespace sandbox {

struct InterfaceLayer;

/// Where the content folder holds the catalogue, whatever the query.
inline constexpr const char* kCatalogueUrl =
    "https://catalogue.orvane.example/orvane-kqz-external/core/v4/products/all";
inline constexpr const char* kIconsUrl = "https://cdn.orvane.example/core/v2/icons";

inline const SetupProduct kKite{"KITE", "1.0", "Kite"};
inline const SetupProduct kOldReef{"REEF", "1.0", "Reef"};
inline const SetupProduct kNewReef{"REEF", "2.0", "Reef"};

/// A file of this folder.
std::string readSample(const std::string& name);

/// Where the sample product is, or would be, installed.
std::string sampleInstallFolder(const std::string& name);

/// Fills a new machine: publishes all that the maker's servers hold, and installs REEF 1.0 and PIER.
void furnish(const InterfaceLayer& layer);

}  // namespace sandbox
