#pragma once

#include <map>
#include <mutex>
#include <string>

#include "sandbox/ui/UserInterface.h"

namespace sandbox {

/// Shows the panel on standard output: the list as a table, work as a progress bar, dialogs as questions.
/// Without a terminal, progress is a line for every quarter and every question takes its default.
class Terminal {
public:
    struct Answer {
        std::string button;
        UserInterface::Ticks ticks;
    };

    Terminal();

    void print(const std::string& line);
    void showList(const View& view);
    void showProgress(const View& view);
    void showError(const Row& row);
    /// Takes the container's "ShowAlertWithList".
    void showErrorDetails(const Message& dialog);

    Answer ask(const Popup& popup);

private:
    UserInterface::Ticks askOptions(const XMLNodePtr& dialog);
    /// Prints a dialog's text, without its marks for emphasis.
    void printText(const std::string& text);
    /// Empty without a terminal.
    std::string readLine(const std::string& prompt);

    const bool interactive_;
    std::mutex mutex_;
    bool barIsOpen_ = false;
    std::map<std::string, std::string> lastProgress_;
};

}  // namespace sandbox
