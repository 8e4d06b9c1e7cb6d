/*
 * Drives a client over a real loopback socket against a hand-worked peer, checking how it frames
 * messages, reports lost connections and cleans up. The client receives on a thread of its own and
 * posts to the queue; the fixture's counters and chats change only as the test drains that queue.
 * So a test first waits for the client's state, then drains, then looks at what was noted.
 */
#include "net/TeleClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "base/Log.h"
#include "net/AccountMessages.h"
#include "net/Hex.h"
#include "net/NoticeObservers.h"
#include "net/Peer.h"
#include "net/RoomMessages.h"

namespace grumbleton {
namespace {

using namespace std::chrono_literals;

template <class Condition>
bool eventually(Condition condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    // Asked once more after the deadline, so a condition met during the last sleep still counts.
    return condition();
}

// Listing /proc/self/fd opens a descriptor itself, so counts are only compared with other counts
// taken this way.
std::ptrdiff_t entriesIn(const char* folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

// The leading length counts what follows it: 2 bytes of type, 1 of status, 2 + 2 of fields and 2
// of text make 9, so the whole frame is 11 bytes.
const Bytes kChat = fromHex("0009 00ad 00  0007 0002 'hi'");

class TeleClientTest : public testing::Test {
protected:
    TeleClientTest() {
        queue.startProcessMessage();
        notices.on(kNoticeConnected, [this] { ++connects; });
        notices.on(kNoticeDisconnected, [this] { ++disconnects; });
        notices.on<OtherPlayerChatInputInfoGotResponse>(
            [this](const auto& chat) { chats.push_back(chat.message); });
    }

    void connect() {
        // The connection waits in the peer's backlog until accept takes it, so one thread can work
        // both ends.
        ASSERT_TRUE(client.connectToHost());
        ASSERT_TRUE(client.startRecvThread());
        peer.accept();
    }

    void awaitFrames(std::uint64_t count) {
        // The count must match exactly: a frame too many makes this time out as surely as one too
        // few.
        ASSERT_TRUE(eventually([&] { return client.framesReceived() == count; }));
        queue.drain();
    }

    Peer peer;
    NotificationQueue queue;
    NoticeObservers notices{queue};
    TeleClient client{queue, "127.0.0.1", peer.port()};
    int connects = 0;
    int disconnects = 0;
    std::vector<std::string> chats;
};

TEST_F(TeleClientTest, AMessageSplitAtAnyByteArrivesOnce) {
    connect();
    // Eleven rounds, one frame each: split 0 sends nothing and then the whole frame, split 10
    // holds back only the last byte. The pause gives the client time to read the first part alone.
    for (std::size_t split = 0; split < kChat.size(); ++split) {
        peer.write(std::span(kChat).first(split));
        std::this_thread::sleep_for(2ms);
        peer.write(std::span(kChat).subspan(split));
    }
    awaitFrames(kChat.size());
    EXPECT_EQ(chats, std::vector<std::string>(kChat.size(), "hi"));
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(disconnects, 0);
}

TEST_F(TeleClientTest, SilenceBetweenMessagesIsNoFailure) {
    connect();
    std::this_thread::sleep_for(1200ms);
    peer.write(kChat);
    awaitFrames(1);
    EXPECT_TRUE(client.getConnectStatus());
}

TEST_F(TeleClientTest, EveryReceiveFailurePostsOneDisconnectNotice) {
    const struct {
        const char* what;
        const char* bytes;
        bool hangUp;
    } failures[] = {
        {"unknown type", "0003 0005 00", false},
        {"a request's type", "0003 000a 00", false},
        {"length too small", "0002 0141 00", false},
        {"length too large", "fffe 0141 00", false},
        {"success without its body", "0003 00ad 00", false},
        {"pause inside a message", "0009 00ad 00 00", false},
        {"closed inside a message", "0009 00", true},
        {"closed", "", true},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.what);
        connect();
        // A good message goes first in each round, to show that what came before the failure is
        // still delivered.
        peer.write(kChat);
        peer.write(fromHex(failure.bytes));
        if (failure.hangUp) {
            peer.hangUp();
        }
        ASSERT_TRUE(eventually([this] {
            queue.drain();
            return disconnects > 0;
        }));
        EXPECT_FALSE(client.getConnectStatus());
        // A second notice posted while disconnecting would be drained here and counted below,
        // before the counters are reset for the next round.
        client.disconnectFromHost();
        queue.drain();
        EXPECT_EQ(std::exchange(disconnects, 0), 1);
        EXPECT_EQ(std::exchange(chats, {}).size(), 1U);
    }
}

TEST_F(TeleClientTest, QuickReconnectsLeaveOneThreadAndNoDescriptor) {
    connect();
    // Both counts are taken while connected, so they include the receive thread and the sockets of
    // one live connection.
    const auto threads = entriesIn("/proc/self/task");
    const auto descriptors = entriesIn("/proc/self/fd");
    for (int round = 0; round < 100; ++round) {
        // Odd rounds connect again over a live connection, which must neither leak nor post a
        // notice.
        if (round % 2 == 0) {
            client.disconnectFromHost();
        }
        connect();
    }
    peer.write(kChat);
    awaitFrames(1);
    EXPECT_EQ(disconnects, 0);
    EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);
    // A joined thread may linger in the listing for a moment.
    EXPECT_TRUE(eventually([&] { return entriesIn("/proc/self/task") == threads; }));
}

TEST_F(TeleClientTest, AFailedSendDisconnectsWithoutANoticeOrAPartialFrame) {
    EXPECT_FALSE(client.sendTele(ReadyInRoomRequest()));
    connect();
    EXPECT_TRUE(client.sendTele(KickPlayerRequest(4)));
    // 70000 characters cannot be counted by the frame's 16-bit length, which ends at 65535.
    EXPECT_FALSE(client.sendTele(PlayerChatInputInfoRequest(0, std::string(70000, 'x'))));
    EXPECT_FALSE(client.getConnectStatus());
    EXPECT_EQ(client.framesSent(), 1U);
    // Reading to the end of the connection shows that the kick was the only frame to leave.
    EXPECT_EQ(peer.readAll(), fromHex("0004 0028 00 04"));
    queue.drain();
    EXPECT_EQ(disconnects, 0);
}

TEST_F(TeleClientTest, ConnectingFailsCleanly) {
    // The temporary peer is gone at the end of this statement, so nothing listens on its port any
    // more.
    const int closedPort = Peer().port();
    const auto descriptors = entriesIn("/proc/self/fd");
    // The live peer's port plus 65536 would wrap round to that very port if it were cut to 16
    // bits, and the connection would wrongly succeed.
    for (const auto& [host, port] : {std::pair{"127.0.0.1", closedPort},
                                     {"localhost", peer.port()},
                                     {"127.0.0.1", peer.port() + 65536}}) {
        TeleClient other(queue, host, port);
        EXPECT_FALSE(other.connectToHost()) << host << ':' << port;
        EXPECT_EQ(entriesIn("/proc/self/fd"), descriptors);
    }
    EXPECT_EQ(queue.pendingCount(), 0U);
}

TEST_F(TeleClientTest, PasswordsStayOutOfTheLog) {
    std::string log;
    ASSERT_TRUE(client.connectToHost());
    setLogListener([&log](LogLevel, std::string_view line) { log += line; });
    client.sendTele(LoginDeviceTeleRequest("a@b.c", "hunter2", "", "Email", "1.0.0", "", false));
    client.sendTele(
        ClientSendPlayerModifyEmailLandPasswordInfoRequest("a@b.c", "hunter2", "hunter3"));
    // The listener refers to the local log, so it must be removed before the test returns.
    setLogListener({});
    // An empty log would pass the next check without proving anything.
    EXPECT_FALSE(log.empty());
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("hunter")));
}

} // namespace
} // namespace grumbleton
