#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "sandbox/layer/LayerApplet.h"

namespace sandbox {

/// The layer's conflicting-process check, over the programs that are said to run. Its service knows one process for
/// each product, "CODE.exe". Safe to use from any thread.
class RunningPrograms {
public:
    explicit RunningPrograms(LayerApplet& layer);

    /// From now on the product's program runs, and the check reports it under this name.
    void start(const std::string& productCode, const std::string& productName);
    void quit(const std::string& productCode);
    /// Nothing unless the product's program runs.
    std::optional<std::string> nameOf(const std::string& productCode) const;

private:
    XMLNodePtr check(const LayerRequest& request) const;

    mutable std::mutex mutex_;
    std::map<std::string, std::string> namesByCode_;
};

}  // namespace sandbox
