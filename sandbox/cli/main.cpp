/*
 * Turns the command line into an Options value and runs one action on a Driver. The callbacks of
 * the verbs only store what to do; the work starts in run(), after parsing, which picks the
 * machine's folder, loads the module, performs the action and finishes. The process succeeds only
 * when the action did and the container has no problems to report.
 */
#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>

#include "platform/Machine.h"
#include "sandbox/TemporaryFolder.h"
#include "sandbox/cli/Driver.h"

namespace {

using sandbox::Driver;

struct Options {
    std::string root;
    bool trace = false;
    std::string code;
    /// Empty for the tour.
    std::function<bool(Driver&)> action;
};

void describeOptions(CLI::App& app, Options& options) {
    app.add_option("--root", options.root, "The folder that stands for the machine; its state is kept between runs")
        ->type_name("DIR");
    app.add_flag("--trace", options.trace, "Print every message that crosses the boundary");
    app.require_subcommand(0, 1);
    // Lets --root and --trace also stand after the verb.
    app.fallthrough();
    app.footer("Without a verb: a short tour, on a fresh machine unless --root names one.\n"
               "With a verb, the machine is TARNWICK_ROOT, or else \"tarnwick\" in the XDG data folder.");

    const auto verb = [&](const char* name, const char* help, bool (Driver::*action)()) {
        app.add_subcommand(name, help)->callback([&options, action] { options.action = action; });
    };
    const auto productVerb = [&](const char* name, const char* help, bool (Driver::*action)(const std::string&)) {
        CLI::App* const command = app.add_subcommand(name, help);
        command->add_option("CODE", options.code, "The product's code, as \"list\" shows it")->required();
        command->callback([&options, action] {
            // The code is read when the action runs, from the Options passed to describeOptions()
            // and not from the copy in run(), so that object has to outlive run().
            options.action = [&options, action](Driver& driver) { return (driver.*action)(options.code); };
        });
    };
    verb("list", "Show the products", &Driver::list);
    productVerb("install", "Install a product", &Driver::install);
    productVerb("update", "Update a product", &Driver::update);
    verb("update-all", "Update every product", &Driver::updateAll);
    productVerb("uninstall", "Uninstall a product", &Driver::uninstall);
    productVerb("launch", "Start an installed product", &Driver::launch);
}

bool run(Options options) {
    // Declared before the driver, so the folder is removed only after the sandbox in it has
    // stopped.
    std::optional<sandbox::TemporaryFolder> freshRoot;
    if (options.root.empty()) {
        // Has to come before the tour is filled in below, because an empty action is what asks for
        // a fresh folder.
        options.root = options.action ? orvane::Pellworth::platform::machine().root : freshRoot.emplace().path();
    }
    if (!options.action) options.action = &Driver::tour;

    Driver driver(options.root, options.trace);
    const bool succeeded = driver.load() && options.action(driver);
    // finish() stands first so that it also runs, and prints its problems, after a failed action.
    return driver.finish() && succeeded;
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App app("Loads the Tarnwick library into a sandbox and uses it as the panel's user would.", "./run");
    Options options;
    describeOptions(app, options);
    CLI11_PARSE(app, argc, argv);
    return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
}
