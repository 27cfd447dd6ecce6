/*
 * Drives the module with weighted random moves and then brings it back to rest. Each move is
 * logged in a story along with the transcript's size, so that a failure can be traced to what led
 * to it. Calming down heals the peers and then clears one obstacle per round until the module
 * agrees to quit. A call that may hang runs on a second thread under a deadline, and the story is
 * written out before the process is ended.
 */
#include "tests/shake/Shaker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>

namespace sandbox {

void Shaker::shake() {
    struct Move {
        const char* name;
        size_t weight;
        void (Shaker::*make)();
    };
    // Weights are relative to their sum. Changing a weight, or the order of the entries, changes
    // what every existing seed does.
    static constexpr Move kMoves[]{
        {"click", 30, &Shaker::clickWhatTheRowOffers},
        {"stray click", 6, &Shaker::clickAnything},
        {"pop-up", 24, &Shaker::answerPopup},
        {"alert", 3, &Shaker::answerAlert},
        {"proxy dialog", 3, &Shaker::answerProxyDialog},
        {"update all", 3, &Shaker::updateAll},
        {"home action", 6, &Shaker::actInHomePanel},
        {"home answer", 4, &Shaker::confirmInHomePanel},
        {"home panel", 3, &Shaker::toggleHomePanel},
        {"refresh", 5, &Shaker::refresh},
        {"restart interface", 2, &Shaker::restartInterface},
        {"sign out and in", 1, &Shaker::signOutAndIn},

        {"fail download", 6, &Shaker::failDownload},
        {"fail installer", 5, &Shaker::failInstaller},
        {"fail elevation", 2, &Shaker::failElevation},
        {"fail session", 1, &Shaker::failSession},
        {"fail set-up", 6, &Shaker::failSetup},
        {"kill set-up", 4, &Shaker::killSetup},
        {"program", 3, &Shaker::toggleProgram},
        {"delay layer", 5, &Shaker::delayLayer},
        {"delay answer", 6, &Shaker::delayOneAnswer},
        {"delay set-up", 7, &Shaker::delaySetup},
        {"double answer", 6, &Shaker::doubleAnswer},
        {"release", 8, &Shaker::releaseDelays},
    };
    size_t total = 0;
    for (const Move& move : kMoves) total += move.weight;

    const Move* move = kMoves;
    // Walks the table, taking off weights until the lot falls within one. A lot of 33 leaves 3
    // after "click" (30), which is below 6, so "stray click" is made. The lot is below the total,
    // so the walk ends inside the table.
    for (size_t lot = below(total); lot >= move->weight; ++move) lot -= move->weight;
    story_ += '\n' + std::to_string(world_.container.transcript().size()) + ": " + move->name;
    askQuestions();
    (this->*move->make)();
    // About one move in four is not waited for, so the next one meets the module still at work.
    if (!oneIn(4)) world_.container.settle();
}

void Shaker::calmDown() {
    // Running out of rounds is not reported here; the caller has to check that the module is at
    // rest.
    constexpr int kMostRounds = 30;
    story_ += '\n' + std::to_string(world_.container.transcript().size()) + ": calm down";
    heal();
    for (int round = 0; round < kMostRounds; ++round) {
        world_.container.settle();
        const View view = world_.ui.view();
        const auto failed = std::ranges::find(view.rows, "error", &Row::mode);
        // Only one thing is dealt with per round, because each answer can change the view, which
        // is read anew after settling.
        if (!view.popups.empty()) {
            world_.ui.answer(view.popups.front(), "primary");
        } else if (view.globalError) {
            world_.ui.act("vostrelErrorGlobalUserAction", {{"isRecoverable", "true"}});
        } else if (failed != view.rows.end()) {
            world_.ui.click(failed->context, "cancel");
        } else if (world_.host.services.signOutEnabled &&
                   XMLParser::fromString(world_.container.send("canQuit")).text("//canQuit") == "1") {
            return;
        } else {
            // What is left may wait for a dialog that is not the user interface's.
            world_.container.send("proxyInputCancelled");
            if (const auto question = world_.container.transcript().last(HomePanel::status("needConfirmation"))) {
                world_.home.confirm(*question, "primary");
            }
        }
    }
}

void Shaker::awaitReturn(const std::string& what, const std::function<void()>& call,
                         const std::function<void()>& meanwhile) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The future of std::async waits for its thread when destroyed, so this function cannot simply
    // return or throw while the call hangs.
    std::future<void> running = std::async(std::launch::async, call);
    while (running.wait_for(std::chrono::milliseconds(50)) == std::future_status::timeout) {
        if (meanwhile) meanwhile();
        if (std::chrono::steady_clock::now() < deadline) continue;
        explain();
        std::cerr << what << " does not return\n";
        // Skips destructors, among them that of the future, which would wait forever for the hung
        // call.
        std::_Exit(EXIT_FAILURE);
    }
    // Rethrows here whatever the call threw on its own thread.
    running.get();
}

void Shaker::explain() const {
    const Transcript& transcript = world_.container.transcript();
    const auto file = std::filesystem::temp_directory_path() / ("tarnwick-seed-" + std::to_string(seed_) + ".txt");
    // The temporary stream closes at the end of this statement, so the file is complete even if
    // the process ends right after.
    std::ofstream(file) << transcript.tail(transcript.size());
    std::cerr << "The moves of seed " << seed_ << ", whose transcript is in " << file << ":" << story_ << '\n';
}

// Returns the word unchanged, so a choice can be logged and used in one expression.
std::string Shaker::note(std::string word) {
    story_ += ' ' + word;
    return word;
}

}  // namespace sandbox
