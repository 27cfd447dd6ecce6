/*
 * Prints the panel's state and reads the user's choices. Text goes through print() and progress
 * through showProgress(); both hold the mutex while they write, so a progress report cannot cut
 * into a line. They share barIsOpen_, which tells print() that the cursor still stands on an
 * unfinished bar. Whether there is a terminal at both ends is settled once, at construction, and
 * decides how progress looks and whether questions wait for an answer.
 */
#include "sandbox/cli/Terminal.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "util/StringUtils.h"

namespace sandbox {
namespace {

namespace StringUtils = orvane::Pellworth::StringUtils;

constexpr int kBarWidth = 30;
constexpr int kPlainStep = 25;
constexpr const char* kClearLine = "\r\033[K";

std::string bar(int percent) {
    // Integer division rounds down: 50 percent gives 15 of the 30 marks, 99 gives 29, and only 100
    // fills the bar.
    return fmt::format("[{:<{}}] {:3}%", std::string(percent * kBarWidth / 100, '#'), kBarWidth, percent);
}

std::string title(const Row& row) {
    return row.code + " " + row.version;
}

}  // namespace

Terminal::Terminal() : interactive_(isatty(STDIN_FILENO) != 0 && isatty(STDOUT_FILENO) != 0) {}

void Terminal::print(const std::string& line) {
    const std::scoped_lock lock(mutex_);
    // A bar ends without a line break, so the line it stands on is wiped before other text takes
    // its place.
    std::cout << (std::exchange(barIsOpen_, false) ? kClearLine : "") << line << '\n' << std::flush;
}

void Terminal::showList(const View& view) {
    constexpr const char* kLine = "{:<8} {:<9} {:<21} {}";
    print(fmt::format(kLine, "CODE", "VERSION", "MODE", "NAME"));
    for (const Row& row : view.rows) {
        if (!row.code.empty()) print(fmt::format(kLine, row.code, row.version, row.mode, row.name));
    }
}

void Terminal::showProgress(const View& view) {
    // Writes to the stream itself instead of calling print(), which would lock the same mutex a
    // second time.
    const std::scoped_lock lock(mutex_);
    for (const Row& row : view.rows) {
        if (row.mode != "progress") continue;

        std::string state = row.text("progressText");
        if (const std::string number = row.text("progress"); !number.empty()) {
            const int percent = std::clamp(StringUtils::stringToInt(number), 0, 100);
            // Without a terminal 60 becomes 50, and so does 74; the comparison below then drops
            // the repeats, which leaves one line for each step.
            state = bar(interactive_ ? percent : percent - percent % kPlainStep);
        }
        // The exchange stores the new state while it compares the old one. An empty state is
        // skipped before that and so does not replace the remembered one.
        if (state.empty() || std::exchange(lastProgress_[row.context], state) == state) continue;

        barIsOpen_ = interactive_;
        std::cout << (interactive_ ? kClearLine : "") << "  " << title(row) << "  " << state
                  << (interactive_ ? "" : "\n") << std::flush;
    }
}

void Terminal::showError(const Row& row) {
    const std::string subject = row.code.empty() ? "The panel" : title(row);
    print(fmt::format("{} failed: {}", subject, row.text("errType[text()] | errCode[text()] | errTitle")));
}

void Terminal::showErrorDetails(const Message& dialog) {
    for (const std::string& text :
         dialog.document().stringValueListForXQuery("//message/heading | //message/subHeading")) {
        printText(text);
    }
}

Terminal::Answer Terminal::ask(const Popup& popup) {
    const XMLNodePtr dialog = XMLParser::fromString(popup.xml).getRootNode();
    print("  ? " + popup.title);
    // Of a body in several pieces, the later ones each describe one setting of the check boxes.
    printText(dialog.text("bodyText | bodyTextArr/bodyText"));

    std::vector<std::string> buttons;
    std::string menu;
    for (const std::string button : {"primary", "secondary", "tertiary"}) {
        const std::string label = dialog.childText(button + "Button");
        if (label.empty() || !popup.isClosedBy(button)) continue;
        // The number shown is the size of the list after adding, so numbers have no gaps: with
        // only primary and tertiary on offer, they are 1 and 2.
        buttons.push_back(button);
        menu += fmt::format("  [{}] {}", buttons.size(), label);
    }

    Answer answer{.ticks = askOptions(dialog)};
    // Nobody closes the programs for a user who is not there, so checking again would never end.
    const size_t fallback = popup.style == "ConflictingProcess" ? buttons.size() : 1;
    const size_t choice = StringUtils::stringToUInt64(readLine(fmt::format("  {}  (Enter for {})", menu, fallback)));
    // A choice outside the menu takes the fallback: of two buttons, 3 selects the first, or the
    // second for a "ConflictingProcess" dialog.
    answer.button = buttons.at((choice >= 1 && choice <= buttons.size() ? choice : fallback) - 1);
    print("    -> " + dialog.childText(answer.button + "Button"));
    return answer;
}

UserInterface::Ticks Terminal::askOptions(const XMLNodePtr& dialog) {
    UserInterface::Ticks ticks;
    for (const XMLNodePtr& option : dialog.getNodeListForXQuery("optionsArr/option[@show='true']")) {
        bool ticked = option.attribute("checked") == "1";
        print(fmt::format("    [{}] {}", ticked ? 'x' : ' ', option.text()));
        // A fixed option is shown but not reported; an editable one is reported even when Enter
        // leaves it as it was.
        if (option.attribute("isEditable") != "true") continue;

        const std::string reply = StringUtils::toLower(readLine("        y or n  (Enter to leave it)"));
        if (reply == "y" || reply == "n") ticked = reply == "y";
        ticks[StringUtils::stringToInt(option.attribute("index"))] = ticked;
    }
    return ticks;
}

void Terminal::printText(const std::string& text) {
    for (const std::string& line : StringUtils::split(StringUtils::replaceAll(text, "{|}", ""), "<br>")) {
        if (!line.empty()) print("    " + line);
    }
}

std::string Terminal::readLine(const std::string& prompt) {
    // The empty reply is what makes ask() and askOptions() take their defaults; the end of the
    // input has the same effect below.
    if (!interactive_) return {};
    print(prompt);
    std::string line;
    std::getline(std::cin, line);
    return line;
}

}  // namespace sandbox
