#include "sandbox/cli/Terminal.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "util/StringUtils.h"

namespace sandbox {
namespace {

constexpr int kBarWidth = 30;
constexpr int kPlainStep = 25;
constexpr const char* kClearLine = "\r\033[K";

std::string bar(int percent) {
    return fmt::format("[{:<{}}] {:3}%", std::string(percent * kBarWidth / 100, '#'), kBarWidth, percent);
}

std::string title(const Row& row) {
    return row.code + " " + row.version;
}

}  // namespace

Terminal::Terminal() : interactive_(isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0) {}

void Terminal::print(const std::string& line) {
    const std::scoped_lock lock(mutex_);
    std::cout << (std::exchange(barIsOpen_, false) ? kClearLine : "") << line << std::endl;
}

void Terminal::showList(const View& view) {
    constexpr const char* kLine = "{:<8} {:<9} {:<21} {}";
    print(fmt::format(kLine, "CODE", "VERSION", "MODE", "NAME"));
    for (const Row& row : view.rows) {
        if (!row.code.empty()) print(fmt::format(kLine, row.code, row.version, row.mode, row.name));
    }
}

void Terminal::showProgress(const View& view) {
    const std::scoped_lock lock(mutex_);
    for (const Row& row : view.rows) {
        if (row.mode != "progress") continue;

        std::string state = row.text("progressText");
        if (const std::string number = row.text("progress"); !number.empty()) {
            const int percent = std::clamp(orvane::Pellworth::StringUtils::stringToInt(number), 0, 100);
            state = bar(interactive_ ? percent : percent - percent % kPlainStep);
        }
        if (state.empty() || std::exchange(lastProgress_[row.context], state) == state) continue;

        barIsOpen_ = interactive_;
        std::cout << (interactive_ ? kClearLine : "") << "  " << title(row) << "  " << state
                  << (interactive_ ? "" : "\n") << std::flush;
    }
}

void Terminal::showError(const Row& row) {
    const std::string subject = row.code.empty() ? "The panel" : title(row);
    print(fmt::format("{} failed: {} (code {})", subject, row.text("errTitle"), row.text("errCode")));
}

std::string Terminal::ask(const Popup& popup) {
    print("  ? " + popup.title);
    const XMLParser dialog = XMLParser::fromString(popup.xml);
    for (const std::string& text : dialog.stringValueListForXQuery("//bodyText | //bodyData")) {
        if (!text.empty()) print("    " + text);
    }

    std::vector<std::string> buttons;
    std::string menu;
    for (const std::string button : {"primary", "secondary", "tertiary"}) {
        const std::string label = dialog.getRootNode().childText(button + "Button");
        if (label.empty()) continue;
        buttons.push_back(button);
        menu += fmt::format("  [{}] {}", buttons.size(), label);
    }
    if (!interactive_ || buttons.empty()) {
        print("    -> " + popup.text("primaryButton"));
        return "primary";
    }

    print("  " + menu + "  (Enter for 1)");
    std::string line;
    std::getline(std::cin, line);
    const size_t choice = orvane::Pellworth::StringUtils::stringToUInt64(line);
    return buttons[choice >= 1 && choice <= buttons.size() ? choice - 1 : 0];
}

}  // namespace sandbox
