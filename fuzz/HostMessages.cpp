// The input is a list of messages for a loaded module in the sandbox, one on a line: the name, a blank, the payload.
// "$KEY" stands for the key of the native session that was given a job last, "$POPUP" for the context of the open
// pop-up. The module lives on from one input to the next, so a finding may need the inputs before it.

#include <json/value.h>

#include <iostream>

#include "fuzz/Fuzzer.h"
#include "platform/HttpTransfer.h"
#include "sandbox/Sandbox.h"
#include "sandbox/TemporaryFolder.h"
#include "util/StringUtils.h"

namespace {

using namespace sandbox;
namespace StringUtils = orvane::Pellworth::StringUtils;

constexpr size_t kMostMessages = 8;
constexpr size_t kInputsPerLoad = 16;

class LoadedModule {
public:
    LoadedModule() {
        world_.root.setMachine("pauseScale", 0);
        world_.root.setMachine("opener", "true");
        // Sessions stop early, where the input's own messages can meet them; so nothing is installed or started.
        world_.container.replaceReply("ElevatedTaskRequest", "<output><result>error</result></output>");
        for (const char* job : {"startDownload", "downloadUpdates", "startInstallation", "installUpdates"}) {
            world_.container.replaceReply(Match::job(job), "");
        }
        // An input may name a folder to install in, and the layer would try it out.
        world_.container.replaceReply("checkErrorInInstallLoc", "<output><result>error</result></output>");
        world_.load();
    }

    void deliver(const std::string& line) {
        const size_t blank = std::min(line.find(' '), line.size());
        const std::string name = line.substr(0, blank);
        // This one rightly waits, for up to two hours, for the sessions that earlier inputs have left hanging. The
        // module reads a name up to its first null character.
        if (name.substr(0, name.find('\0')) == "SigningOut") return;
        world_.container.send(name, fillIn(line.substr(std::min(blank + 1, line.size()))));
        world_.container.settle();
    }

    void abortOnProblems() const {
        for (const std::string& problem : world_.container.problems()) {
            std::cerr << problem << '\n';
            std::abort();
        }
    }

    /// Drops whatever the inputs have started, by signing out and in.
    void reload() {
        world_.container.send("SignedOut");
        world_.container.send("ProcessCommandLine", "<arguments/>");
        world_.container.send("unFreezePanel");
        world_.ui.close();
        world_.ui.open();
        world_.host.account.signIn();
        world_.container.settle();
        // A worker that is still busy would answer a message that the transcript has forgotten.
        abortOnProblems();
        world_.container.transcript().clear();
    }

private:
    std::string fillIn(const std::string& payload) {
        const std::string key =
            world_.container.transcript().last("PerformSessionJob").value_or(Entry{}).text("//SessionKey");
        const std::vector<Popup> popups = world_.ui.view().popups;
        return StringUtils::replaceAll(StringUtils::replaceAll(payload, "$KEY", key), "$POPUP",
                                       popups.empty() ? "" : popups.front().context);
    }

    // The TLS library registers its exit handler when it is first set up, and that handler forgets what it keeps for
    // each thread. Set up by the module's first transfer, long after this object, it would run before the destructor
    // that ends the module's threads. Set up here first, it runs after them.
    orvane::Pellworth::platform::HttpLibrary http_;
    TemporaryFolder folder_;
    Sandbox world_{folder_.path()};
};

}  // namespace

void fuzz(const std::string& input) {
    static LoadedModule module;
    // The fuzzer learns the secrets from the sandbox's search for them, and would plant them in the log itself.
    if (StringUtils::contains(input, Account::kAccessToken) || StringUtils::contains(input, Account::kRefreshToken))
        return;

    std::vector<std::string> lines = StringUtils::split(input, "\n");
    lines.resize(std::min(lines.size(), kMostMessages));
    for (const std::string& line : lines) module.deliver(line);
    module.abortOnProblems();
    if (static size_t inputs = 0; ++inputs % kInputsPerLoad == 0) module.reload();
}
