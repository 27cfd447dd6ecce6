#pragma once

#include <string>

#include "sandbox/Sandbox.h"
#include "sandbox/cli/Terminal.h"

namespace sandbox {

/// Uses the panel as its user would. Every action returns whether it succeeded, and says why when it did not.
class Driver {
public:
    Driver(const std::string& rootFolder, bool trace);

    /// Starts the module, signs in and waits for the list.
    bool load();

    bool list();
    bool install(const std::string& code);
    bool update(const std::string& code);
    bool updateAll();
    bool uninstall(const std::string& code);
    bool launch(const std::string& code);
    /// One of each, on the sample products.
    bool tour();

    /// Finalizes the module. False when the container saw it misbehave.
    bool finish();

private:
    /// The product's row when it is in one of the modes; else nothing, after saying that the action does not apply.
    std::optional<Row> rowFor(const std::string& code, const std::vector<std::string>& modes,
                              const std::string& action);
    /// Clicks, and follows the work until the module reports one of the deployment events for the product.
    bool deploy(const Row& row, const std::string& click, const std::vector<std::string>& events,
                const std::string& done);
    /// Shows the error, and for a product what its "Learn more" says.
    void explainError(const Row& row);
    /// Answers dialogs until all work has ended. False when it ends in an error or stalls.
    bool followWork();

    Terminal terminal_;
    Sandbox world_;
};

}  // namespace sandbox
