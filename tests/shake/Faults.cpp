// What goes wrong. An answer may be an error, late or double, but every request is answered in the end.

#include "tests/shake/Shaker.h"

namespace sandbox {
namespace {

constexpr const char* kError = "<output><result>error</result></output>";

constexpr std::initializer_list<const char*> kLayerAnswers{
    "DowloadPrepared",     "DownloadProgress",         "DownloadError",
    "ExtractionProgress",  "DeploymentLockUpdate",     "InstallProgress",
    "InstallError",        "CloseSessionResult",       "UpdateDownloadProgress",
    "UpdateDownloadError", "UpdaterInstallError",      "cancelComplete",
    "UpdatesFetchResult",  "onGetPreferencesComplete", "ResponseForConflictingProcess"};

bool isFromLayer(const Message& message) {
    return message.sourceID == "Tarnwick_IL";
}

/// Of a run of progress messages, only the last is an answer.
bool isAnswer(const Message& message) {
    return message.text("//isComplete | //downloadComplete") != "false";
}

}  // namespace

void Shaker::failDownload() {
    const std::string job = pickWord({"prepareNewDownload", "startDownload", "startDownload", "downloadCompleteFile",
                                      "performPostDownloadAction", "downloadUpdates", "checkForUpdates"});
    const std::string errorType = pickWord(
        {"networkDisconnect", "DiskFullError", "InvalidUrl", "ProxyAuthenticationFailure", "ServerUnresponsive"});
    const char* const name = job == "performPostDownloadAction" ? "ExtractionError"
                             : job == "downloadUpdates"         ? "UpdateDownloadError"
                             : job == "checkForUpdates"         ? "UpdaterCFUError"
                                                                : "DownloadError";
    const auto fail = [&layer = world_.layer.applet, name, errorType](const Message& message,
                                                                      const Container::Deliver&) {
        layer.post(name, failure(errorType).add("SessionKey", message.text("//SessionKey")));
        return std::string();
    };
    world_.container.interceptSends(Match::job(job), fail, 1);
}

void Shaker::failInstaller() {
    if (oneIn(3)) {
        world_.layer.updateInstaller.failNextInstallation(pickWord({"DiskFullError", "ExtractionError"}));
    } else {
        world_.layer.installer.failNextRun(pickNumber({6, 7, 9, Installer::kBlockedByProcess}));
    }
}

void Shaker::failElevation() {
    const std::string request = pickWord({"LaunchQuillmereHelper", "ElevatedTaskRequest"});
    const std::string errorType = pickWord({"AdminPrivilegeFailed", "VPKCorrupt"});
    world_.container.replaceReply(request, failure(errorType).getXMLStringOfNode(), 1);
}

void Shaker::failSession() {
    world_.container.replaceReply(oneIn(3) ? Match::job(note("fetchMediaInformation")) : note("createSession"), kError,
                                  1);
}

void Shaker::failSetup() {
    if (oneIn(3)) {
        const std::string request = pickWord({"qdtvbCreateSession", "qdtvbInstallProduct", "qdtvbUnInstallProduct",
                                              "qdtvbRepairProduct", "qdtvbControlProgress", "qdtvbTerminateSession"});
        return world_.setup.refuse(request, pickNumber({105, 118, 124, 131}));
    }
    using enum QDProgressType;
    const std::string operation = pickWord({"install", "install", "uninstall", "repair"});
    const int percent = pickNumber({25, 50, 100});
    const int type =
        pickNumber({static_cast<int>(Ended), static_cast<int>(FatalError), static_cast<int>(RecoverableError)});
    world_.setup.report(SetupSupervisor::step(operation, percent), QDProgressType{type},
                        pickNumber({105, 118, 119, 120, 124, 131}));
}

void Shaker::killSetup() {
    if (oneIn(2)) return world_.setup.kill();
    world_.setup.killAt(pickWord({"step", "qdtvbCreateSession", "qdtvbInstallProduct", "qdtvbUnInstallProduct",
                                  "qdtvbControlProgress", "qdtvbTerminateSession"}));
}

void Shaker::toggleProgram() {
    const std::string code = pickWord({"KITE", "REEF", "LOOM", "MOSS", "PIER"});
    RunningPrograms& programs = world_.layer.programs;
    programs.nameOf(code) ? programs.quit(code) : programs.start(code, code);
}

/// From the next such message on, all that the layer says waits.
void Shaker::delayLayer() {
    const auto hasBegun = [name = pickWord(kLayerAnswers), begun = std::make_shared<bool>()](const Message& message) {
        return isFromLayer(message) && (*begun = *begun || message.name == name);
    };
    delays_.push_back(&world_.container.holdPosts(Match::any().where("once the delay has begun", hasBegun)));
}

void Shaker::delayOneAnswer() {
    delays_.push_back(&world_.container.holdPosts(Match(pickWord(kLayerAnswers)).where("an answer", isAnswer), 1));
}

void Shaker::delaySetup() {
    if (oneIn(3)) {
        delays_.push_back(
            &world_.setup.hold(pickWord({"qdtvbCreateSession", "qdtvbInstallProduct", "qdtvbUnInstallProduct",
                                         "qdtvbControlProgress", "qdtvbTerminateSession"})));
    } else {
        const std::string operation = pickWord({"install", "install", "uninstall", "repair"});
        delays_.push_back(&world_.setup.hold(SetupSupervisor::step(operation, pickNumber({25, 50, 100}))));
    }
}

/// The end of an update's installation is never doubled: it does not say which update it is about, so nobody could
/// tell it from the end of the next.
void Shaker::doubleAnswer() {
    if (oneIn(5)) {
        const auto last = world_.setup.transcript().last(
            Match::any().where("sent", [](const Message& message) { return message.sourceID == "Setup.exe"; }));
        if (last) world_.setup.say(last->xml);
        return;
    }
    const auto twice = [](const Message& message, const Container::Deliver& deliver) {
        deliver(message);
        deliver(message);
    };
    world_.container.interceptPosts(Match(pickWord(kLayerAnswers)).where("an answer", isAnswer), twice, 1);
}

void Shaker::releaseDelays() {
    for (Gate* gate : std::exchange(delays_, {})) gate->open();
}

void Shaker::heal() {
    delays_.clear();
    world_.layer.installer.failNextRun(0);
    world_.layer.updateInstaller.failNextInstallation({});
    for (const char* code : {"KITE", "REEF", "LOOM", "MOSS", "PIER"}) world_.layer.programs.quit(code);
    world_.setup.heal();
    world_.container.heal();
}

}  // namespace sandbox
