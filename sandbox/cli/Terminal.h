#pragma once

#include <map>
#include <mutex>
#include <string>

#include "sandbox/ui/View.h"

namespace sandbox {

/// Shows the panel on standard output: the list as a table, work as a progress bar, dialogs as questions.
/// Without a terminal, progress is a line for every quarter and every question takes its default.
class Terminal {
public:
    Terminal();

    void print(const std::string& line);
    void showList(const View& view);
    void showProgress(const View& view);
    void showError(const Row& row);

    /// Returns the button that was chosen.
    std::string ask(const Popup& popup);

private:
    const bool interactive_;
    std::mutex mutex_;
    bool barIsOpen_ = false;
    std::map<std::string, std::string> lastProgress_;
};

}  // namespace sandbox
