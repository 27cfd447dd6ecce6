/*
 * Plays the panel's user against a running sandbox. An action on a product checks its row with
 * rowFor(), clicks in the user interface and lets followWork() answer dialogs until the module is
 * at rest. deploy() then judges success by the events in the container's transcript, not by the
 * panel. load() comes before the other actions, which need its rows, and finish() comes last,
 * since it stops the world.
 */
#include "sandbox/cli/Driver.h"

#include <algorithm>

#include "sandbox/samples/SampleProgram.h"

namespace sandbox {

// The watchers use terminal_, which is declared before world_ and so outlives it; messages printed
// while the world shuts down still find a terminal.
Driver::Driver(const std::string& rootFolder, bool trace) : world_(rootFolder) {
    world_.ui.watch([this](const View& view) { terminal_.showProgress(view); });
    if (!trace) return;
    for (Transcript* transcript : {&world_.container.transcript(), &world_.setup.transcript()}) {
        transcript->watch([this](const Entry& entry) { terminal_.print(describe(entry)); });
    }
}

bool Driver::load() {
    world_.load();
    if (!followWork()) return false;
    // A load can end without an error and still show nothing, which counts as a failure here.
    if (!world_.ui.view().rows.empty()) return true;
    terminal_.print("The panel shows no products.");
    return false;
}

bool Driver::list() {
    terminal_.showList(world_.ui.view());
    return true;
}

bool Driver::install(const std::string& code) {
    const auto row = rowFor(code, {"install"}, "installed");
    return row && deploy(*row, "download", {"Install"}, "installed");
}

bool Driver::update(const std::string& code) {
    // A version that replaces an older one is reported as an installation.
    const auto row = rowFor(code, {"update"}, "updated");
    return row && deploy(*row, "update", {"Update", "Install"}, "updated");
}

bool Driver::updateAll() {
    const auto offersUpdate = [](const Row& row) { return row.mode == "update"; };
    if (std::ranges::any_of(world_.ui.view().rows, offersUpdate)) {
        world_.ui.act("updateAllCurrentVersionClicked");
        if (!followWork()) return false;
    }
    // Judged from the rows as they are now, so it also holds when no update was offered and
    // nothing was clicked.
    const bool done = std::ranges::none_of(world_.ui.view().rows, offersUpdate);
    terminal_.print(done ? "Everything is up to date." : "Some products were not updated.");
    return done;
}

bool Driver::uninstall(const std::string& code) {
    const auto row = rowFor(code, {"uptodate", "update", "installationComplete"}, "uninstalled");
    return row && deploy(*row, "Uninstall", {"Uninstall"}, "uninstalled");
}

bool Driver::launch(const std::string& code) {
    const auto row = rowFor(code, {"uptodate", "update", "installationComplete"}, "launched");
    if (!row) return false;
    // Must precede the click: a sign left by an earlier launch would otherwise count for this one.
    forgetSignOfLife(row->code);
    world_.ui.click(row->context, "launchApp");
    if (!followWork()) return false;
    const bool started = waitForSignOfLife(row->code);
    terminal_.print(row->code + (started ? " was launched." : " was not launched."));
    return started;
}

bool Driver::tour() {
    const auto announce = [this](const std::string& step) {
        terminal_.print("\n$ ./run " + step);
        return true;
    };
    // The chain stops at the first step that fails; announce() returns true only so that it can
    // stand in it.
    return announce("list") && list() &&                       //
           announce("install KITE") && install("KITE") &&      //
           announce("update PIER") && update("PIER") &&        //
           announce("launch KITE") && launch("KITE") &&        //
           announce("uninstall KITE") && uninstall("KITE") &&  //
           announce("list") && list();
}

bool Driver::finish() {
    // Stopping comes before the problems are read, because finalizing can add some.
    world_.stop();
    const std::vector<std::string> problems = world_.container.problems();
    for (const std::string& problem : problems) terminal_.print("Problem: " + problem);
    return problems.empty();
}

std::optional<Row> Driver::rowFor(const std::string& code, const std::vector<std::string>& modes,
                                  const std::string& action) {
    const View view = world_.ui.view();
    const Row* const row = view.find(code);
    if (row != nullptr && std::ranges::count(modes, row->mode) > 0) return *row;

    terminal_.print(row == nullptr ? "There is no product " + code + "."
                                   : code + " cannot be " + action + ": its mode is \"" + row->mode + "\".");
    return std::nullopt;
}

bool Driver::deploy(const Row& row, const std::string& click, const std::vector<std::string>& events,
                    const std::string& done) {
    const Transcript& transcript = world_.container.transcript();
    // Only events after this point count. When KITE is installed, uninstalled and installed again,
    // the first "Install" event cannot vouch for the second.
    const size_t start = transcript.size();
    world_.ui.click(row.context, click);
    if (!followWork()) return false;

    const bool reported = std::ranges::any_of(events, [&](const std::string& event) {
        return transcript.count(Match::deploymentEvent(event, row.code), start) > 0;
    });
    terminal_.print(row.code + (reported ? " was " : " was not ") + done + ".");
    return reported;
}

void Driver::explainError(const Row& row) {
    terminal_.showError(row);
    // Marks the transcript so that dialogs of earlier errors are not shown again.
    const size_t start = world_.container.transcript().size();
    world_.ui.act("learnMoreLinkClick", {{"context", row.context}});
    world_.container.settle();
    for (const Entry& dialog : world_.container.transcript().all("ShowAlertWithList", start)) {
        terminal_.showErrorDetails(dialog);
    }
}

bool Driver::followWork() {
    Container& container = world_.container;
    // Each pass waits for rest and then looks at the panel: an error ends the work, a dialog is
    // answered and followed by another pass, since the answer may start new work.
    for (;;) {
        container.settle();
        const View view = world_.ui.view();
        const auto failed = std::ranges::find(view.rows, "error", &Row::mode);
        // Errors are looked at before dialogs, so a dialog that is open beside an error stays
        // unanswered. The panel's own error takes precedence over a product's.
        if (view.globalError || failed != view.rows.end()) {
            explainError(view.globalError ? *view.globalError : *failed);
            return false;
        }
        if (!view.popups.empty()) {
            const Terminal::Answer answer = terminal_.ask(view.popups.front());
            world_.ui.answer(view.popups.front(), answer.button, answer.ticks);
            continue;
        }

        // Everything is at rest here, with no error and no dialog. If the module still refuses to
        // quit, nothing is left that would move its work on.
        const bool done = XMLParser::fromString(container.send("canQuit")).text("//canQuit") == "1";
        if (!done) terminal_.print("The work has stalled.");
        return done;
    }
}

}  // namespace sandbox
