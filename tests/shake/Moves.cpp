// What people and the container do.

#include <algorithm>

#include "tests/shake/Shaker.h"

namespace sandbox {
namespace {

std::vector<Row> productRows(const UserInterface& ui) {
    std::vector<Row> rows = ui.view().rows;
    std::erase_if(
        rows, [](const Row& row) { return row.code.empty() || row.mode == "notApplicable" || row.mode == "service"; });
    std::ranges::sort(rows, {}, &Row::context);
    return rows;
}

}  // namespace

void Shaker::click(const Row& row, const std::string& componentMode) {
    if (componentMode == "Uninstall") uninstallsAsked_.insert(row.code);
    world_.ui.click(note(row.context), componentMode);
}

void Shaker::clickWhatTheRowOffers() {
    const std::vector<Row> rows = productRows(world_.ui);
    if (rows.empty()) return;
    const Row row = pick(rows);
    if (row.mode == "install") return click(row, note("download"));
    if (row.mode == "update") return click(row, pickWord({"update", "update", "update", "update", "Uninstall"}));
    if (row.mode == "error") return click(row, pickWord({"retry", "retry", "cancel"}));
    if (row.mode != "progress") return click(row, pickWord({"Uninstall", "Uninstall", "launchApp"}));
    if (row.text("isCanceledEnabled") == "true") click(row, note("cancel"));
}

/// As if the row had changed under the pointer.
void Shaker::clickAnything() {
    const std::vector<Row> rows = productRows(world_.ui);
    if (rows.empty()) return;
    const Row row = pick(rows);
    click(row, pickWord({"download", "update", "cancel", "retry", "Uninstall"}));
}

void Shaker::answerPopup() {
    const std::vector<Popup> popups = world_.ui.view().popups;
    if (popups.empty()) return;
    const Popup& popup = popups.front();
    std::string button = pick(std::array{"primary", "primary", "primary", "secondary", "tertiary"});
    if (XMLParser::fromString(popup.xml).getRootNode().childText(button + "Button").empty()) button = "primary";
    note(popup.style);
    world_.ui.answer(popup, note(button));
}

void Shaker::answerAlert() {
    const auto alert = world_.container.transcript().last("ShowAlert");
    const bool accept = pickWord({"ok", "cancel"}) == "ok";
    if (alert) world_.host.alerts.press(*alert, accept ? Alerts::Button::Ok : Alerts::Button::Cancel);
}

void Shaker::answerProxyDialog() {
    world_.container.post({.name = pickWord({"proxyCredentialsUpdated", "proxyInputCancelled"}),
                           .xml = world_.host.account.proxyPreferences(),
                           .enableLog = false});
}

void Shaker::updateAll() {
    world_.ui.act(pickWord(
        {"updateAllCurrentVersionClicked", "updateAllCurrentVersionButtonClicked", "updateAllPreviousVersionClicked"}));
}

void Shaker::actInHomePanel() {
    if (!homeConnected_) toggleHomePanel();
    const std::string command = pickWord({"install", "install", "update", "uninstall", "cancel", "retry", "updateAll",
                                          "getAppsAndServicesList", "checkForAppUpdates"});
    const std::string code = pickWord({"KITE", "REEF", "LOOM", "MOSS", "PIER"});
    if (command == "uninstall") uninstallsAsked_.insert(code);
    world_.home.perform(command, code, code == "REEF" ? "2.0" : "1.0");
}

void Shaker::confirmInHomePanel() {
    const auto question = world_.container.transcript().last(HomePanel::status("needConfirmation"));
    if (!question || !homeConnected_) return;
    const std::vector<std::string> buttons = question->document().stringValueListForXQuery("//confirmationButtons/id");
    if (!buttons.empty()) world_.home.confirm(*question, note(pick(buttons)));
}

void Shaker::toggleHomePanel() {
    homeConnected_ = !homeConnected_;
    note(homeConnected_ ? "connects" : "disconnects");
    homeConnected_ ? world_.home.connect() : world_.home.disconnect();
}

void Shaker::refresh() {
    const std::string name =
        pickWord({"Start24HrWorkflow", "ContainerMenuItemClicked", "NetworkIsOnline", "RefreshUI",
                  "zelm.localapps.panel.refresh.deployment", "zelm.localapps.panel.refresh.updates"});
    const bool isMenu = name == "ContainerMenuItemClicked";
    world_.container.send(name, isMenu ? "<menu><context>AppsRefresh</context></menu>" : "24 Hour");
}

void Shaker::restartInterface() {
    world_.ui.close();
    if (oneIn(2)) world_.container.settle();
    world_.ui.open();
}

void Shaker::signOutAndIn() {
    // The sign-out waits for the sessions, and it is up to the home panel to end its own, and to the user to close the
    // proxy dialog.
    const auto letSessionsEnd = [this] {
        heal();
        world_.home.disconnect();
        homeConnected_ = false;
        world_.container.send("proxyInputCancelled");
    };
    awaitReturn(
        "\"SigningOut\"", [this] { world_.host.account.signOut(); }, letSessionsEnd);
    restartInterface();
    world_.host.account.signIn();
}

void Shaker::askQuestions() {
    asker_.run([&container = world_.container] {
        for (const char* question : {"canQuit", "GetInstalledApps", "GetProductInfo", "GetMenuList", "canSelfUpdate"}) {
            container.send(question, "<productInfo><qorCode>REEF</qorCode></productInfo>");
        }
    });
}

}  // namespace sandbox
