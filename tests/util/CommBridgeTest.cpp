#include "util/pipe/CommBridge.h"

#include <grp.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <semaphore>
#include <thread>

#include "tests/support/MachineTest.h"

namespace orvane::Pellworth {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using platform::Pipe;
using platform::PipeListener;

/// A bridge whose peer is a second process.
class CommBridgeThreadedTest : public MachineTest {
protected:
    using Peer = std::function<void(const Pipe& fromBridge, const Pipe& toBridge)>;

    ~CommBridgeThreadedTest() override { killPeer(); }

    /// The peer stays alive, with its pipes open, after it has done its part.
    void connect(const Peer& peer) {
        peer_ = fork();
        if (peer_ == 0) {
            const Pipe toBridge = open("test_IN");
            const Pipe fromBridge = open("test_OUT");
            peer(fromBridge, toBridge);
            for (;;) ::pause();
        }
        ASSERT_EQ(bridge.initCommBridge("test", [this] { arrived_.release(); }), CommBridge::Result::Success);
    }

    void killPeer() {
        if (peer_ <= 0) return;
        kill(peer_, SIGKILL);
        waitpid(std::exchange(peer_, 0), nullptr, 0);
    }

    std::string receive() {
        if (!arrived_.try_acquire_for(sandbox::kPatience)) return "nothing";
        const auto message = bridge.receivedMessages().pop();
        return message ? message->text : "nothing";
    }

    void expectOneEnd() {
        EXPECT_EQ(receive(), CommBridge::kTerminateChannel);
        EXPECT_EQ(bridge.sendMessage({.text = "anyone?"}), CommBridge::Result::NotInitialised);
        bridge.closeBridge();
        EXPECT_FALSE(bridge.receivedMessages().pop());
    }

private:
    static Pipe open(const std::string& name) {
        for (;; std::this_thread::yield()) {
            if (Pipe pipe = Pipe::connect(name)) return pipe;
        }
    }

    pid_t peer_ = 0;
    std::counting_semaphore<> arrived_{0};

protected:
    CommBridge bridge;
};

/// A peer has no test to fail, so it says on the error stream why a write failed; the bridge's side shows the rest.
void peerWrite(const Pipe& toBridge, const std::string& bytes) {
    if (const std::error_code failed = toBridge.write(bytes, 1s)) {
        std::cerr << "The peer could not write: " << failed.message() << '\n';
    }
}

void echo(const Pipe& fromBridge, const Pipe& toBridge) {
    for (;;) {
        const auto packet = readPacket(fromBridge);
        if (!std::holds_alternative<PipePacket>(packet)) return;
        writePacket(toBridge, std::get<PipePacket>(packet));
    }
}

TEST_F(CommBridgeThreadedTest, CarriesMessagesUpToTheLimitUntilThePeerIsKilled) {
    // Longer than a socket's address may be.
    const sandbox::Root deep(path(std::string(150, 'd')));
    connect(echo);
    const std::string largest(PipePacket::kMaxDataSize - 1, 'x');

    for (const std::string& text : {"<ä/>"s, ""s, largest}) {
        ASSERT_EQ(bridge.sendMessage({.text = text}), CommBridge::Result::Success);
        EXPECT_EQ(receive(), text);
    }
    EXPECT_EQ(bridge.sendMessage({.text = largest + "x"}), CommBridge::Result::TooLarge);

    killPeer();
    expectOneEnd();
    EXPECT_TRUE(std::filesystem::is_empty(deep.folder() + "/Pipes"));
    EXPECT_EQ(std::filesystem::status(deep.folder() + "/Pipes").permissions(), std::filesystem::perms::owner_all);
}

TEST_F(CommBridgeThreadedTest, AMalformedPacketEndsTheChannel) {
    const std::string typeAndTag(8, '\0');
    for (const std::string& sizeAndData : {"\xFF\xFF\xFF\xFF"s, "\0\0\0\0"s, "\2\0\0\0no"s}) {
        connect([&](const Pipe&, const Pipe& toBridge) { peerWrite(toBridge, typeAndTag + sizeAndData); });
        expectOneEnd();
        killPeer();
    }
}

TEST_F(CommBridgeThreadedTest, ClosingInTheMiddleOfAPacketDeliversNothing) {
    connect([](const Pipe&, const Pipe& toBridge) {
        peerWrite(toBridge, "\0\0\0\0\0\0\0\0\3\0\0\0ok\0"s + "\0\0\0\0\0\0\0\0\x09\0\0\0half"s);
    });
    EXPECT_EQ(receive(), "ok");
    bridge.closeBridge();
    EXPECT_FALSE(bridge.receivedMessages().pop());
}

/// Connects to the pipe as the user, writes one character and is gone. True when it got through.
bool connectAs(uid_t user, const std::string& name, char word) {
    const pid_t peer = fork();
    if (peer == 0) {
        // Keep the right to pass any file permission, so that only its user stands between it and the listener.
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        std::array<__user_cap_data_struct, 2> rights{};
        rights[0].effective = rights[0].permitted = 1U << CAP_DAC_OVERRIDE;
        const bool became = prctl(PR_SET_KEEPCAPS, 1) == 0 && setgroups(0, nullptr) == 0 &&
                            setresgid(user, user, user) == 0 && setresuid(user, user, user) == 0 &&
                            syscall(SYS_capset, &header, rights.data()) == 0;
        const Pipe pipe = Pipe::connect(name);
        _exit(became && pipe && !pipe.write(std::string(1, word), 1s) ? 0 : 1);
    }
    int status = 1;
    waitpid(peer, &status, 0);
    return status == 0;
}

using PipeListenerTest = MachineTest;

TEST_F(PipeListenerTest, APipeTakesNoPeerOfAnotherUserButTheNextOneOfItsOwn) {
    if (geteuid() != 0) GTEST_SKIP() << "Only root can start a peer as another user.";
    constexpr uid_t kNobody = 65534;
    const PipeListener listener("test");
    ASSERT_TRUE(listener);
    ASSERT_TRUE(connectAs(kNobody, "test", 'n'));
    ASSERT_TRUE(connectAs(geteuid(), "test", 'y'));

    const Pipe accepted = listener.accept(sandbox::kPatience);
    ASSERT_TRUE(accepted);
    char word = 0;
    ASSERT_FALSE(accepted.read({&word, 1}));
    EXPECT_EQ(word, 'y');
}

}  // namespace
}  // namespace orvane::Pellworth
