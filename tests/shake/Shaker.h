#pragma once

#include <functional>
#include <initializer_list>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "sandbox/Sandbox.h"

namespace sandbox {

/// Does things to a loaded module at random: what users, the container and unreliable peers might.
/// The same seed makes the same choices; how the module's threads meet them may differ from run to run.
class Shaker {
public:
    Shaker(Sandbox& world, unsigned seed) : world_(world), seed_(seed) {}

    /// One random move, after which the module may or may not be given time to come to rest.
    void shake();
    /// Makes every peer healthy, answers every dialog and dismisses every error.
    void calmDown();

    /// Whether anybody has asked for the uninstallation of a version of the product.
    bool askedToUninstall(const std::string& code) const { return uninstallsAsked_.contains(code); }
    /// Prints the moves so far, each with its place in the transcript, and writes that to a file.
    void explain() const;

    /// Runs a call into the module that should return soon, and `meanwhile` now and then until it has. A call that
    /// hangs cannot be left behind, so it ends the process.
    void awaitReturn(const std::string& what, const std::function<void()>& call,
                     const std::function<void()>& meanwhile = {});

private:
    // What people and the container do: Moves.cpp
    void clickWhatTheRowOffers();
    void clickAnything();
    void answerPopup();
    void answerAlert();
    void answerProxyDialog();
    void updateAll();
    void actInHomePanel();
    void confirmInHomePanel();
    void toggleHomePanel();
    void refresh();
    void restartInterface();
    void signOutAndIn();
    void askQuestions();
    void click(const Row& row, const std::string& componentMode);

    // What goes wrong: Faults.cpp
    void failDownload();
    void failInstaller();
    void failElevation();
    void failSession();
    void failSetup();
    void killSetup();
    void toggleProgram();
    void delayLayer();
    void delayOneAnswer();
    void delaySetup();
    void doubleAnswer();
    void releaseDelays();
    void heal();

    size_t below(size_t limit) { return random_() % limit; }
    bool oneIn(size_t times) { return below(times) == 0; }

    template <typename Choices>
    auto pick(const Choices& choices) {
        return *std::next(std::begin(choices), static_cast<std::ptrdiff_t>(below(std::size(choices))));
    }
    std::string pickWord(std::initializer_list<const char*> words) { return note(pick(words)); }
    int pickNumber(std::initializer_list<int> numbers) { return std::stoi(note(std::to_string(pick(numbers)))); }

    /// Adds the word to the story, and returns it.
    std::string note(std::string word);

    Sandbox& world_;
    unsigned seed_;
    std::mt19937 random_{seed_};
    std::string story_;
    std::set<std::string> uninstallsAsked_;
    std::vector<Gate*> delays_;
    bool homeConnected_ = false;
    TaskThread& asker_ = world_.container.newThread();
};

}  // namespace sandbox
