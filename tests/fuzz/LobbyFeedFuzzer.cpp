// Walks the lobby's screens against a server that the input speaks for. The client's requests go
// out on a real connection to a listener that only notes their types; each is answered, through
// the notice queue as a received message goes, by what the input picks: mostly the reply of its
// type, and now and then a refusal, nothing at all, the same twice, or a message of another kind.
// A body is made of the input's bytes and read by the message's own layout, so its fields are
// what a server could send: mostly small, some out of range, far too long or empty. Between the
// answers the input opens screens, taps what they show and lets frames run so that their shows
// play. None may crash the client, trip a sanitizer or run on, every screen must be left, and no
// count that the player reads may be shown negative.

#include <arpa/inet.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "FeedTarget.h"
#include "FuzzChecks.h"
#include "app/Connection.h"
#include "app/RequestFrame.h"
#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/RunTimeFlags.h"
#include "data/StoryTable.h"
#include "engine/Engine.h"
#include "foundation/touch/TouchSprite.h"
#include "game/Wiring.h"
#include "harness/Harness.h"
#include "harness/SampleGame.h"
#include "lobby/LobbyEntry.h"
#include "lobby/MainMenuScene.h"
#include "net/Catalogue.h"
#include "net/Codec.h"
#include "net/NotificationQueue.h"
#include "net/TeleClient.h"

namespace {

using namespace grumbleton;

/// The most messages, screens or taps, and frames between two of them, that one input plays.
constexpr int kMaxMessages = 48;
constexpr int kMaxActions = 24;
constexpr int kMaxFramesBetween = 45;

/// Stands where the server would: accepts the client's connections and notes the type of each
/// request that arrives, and sends nothing.
class Listener {
public:
    Listener() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        fuzz::require(socket_ >= 0);
        const sockaddr_in address{AF_INET, 0, {htonl(INADDR_LOOPBACK)}, {}};
        fuzz::require(
            ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
        fuzz::require(::listen(socket_, 4) == 0);
        sockaddr_in bound{};
        socklen_t length = sizeof bound;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&bound), &length);
        port_ = ntohs(bound.sin_port);
        // It listens until the process ends.
        std::thread([this] { run(); }).detach();
    }

    std::uint16_t port() const { return port_; }

    /// The types that arrived since the last call, once all that the client sent is here.
    std::vector<TELE_DETAIL_TYPE> take(std::uint64_t sent) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (arrived_ < sent && !gone_) {
            fuzz::require(std::chrono::steady_clock::now() < deadline);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        const std::lock_guard lock(mutex_);
        std::vector<TELE_DETAIL_TYPE> types(pending_.begin(), pending_.end());
        pending_.clear();
        return types;
    }

    /// A new connection counts its requests from zero, as the client does.
    void forget() {
        const std::lock_guard lock(mutex_);
        pending_.clear();
    }

private:
    void run() {
        int peer = -1;
        std::vector<std::uint8_t> buffer;
        for (;;) {
            pollfd ready[2] = {{.fd = socket_, .events = POLLIN}, {.fd = peer, .events = POLLIN}};
            if (poll(ready, peer >= 0 ? 2 : 1, -1) <= 0) {
                continue;
            }
            if ((ready[0].revents & POLLIN) != 0) {
                const int next = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
                if (next >= 0) {
                    if (peer >= 0) {
                        close(peer);
                    }
                    peer = next;
                    buffer.clear();
                    arrived_ = 0;
                    gone_ = false;
                }
                continue;
            }
            std::uint8_t chunk[4096];
            const ssize_t size = peer >= 0 ? recv(peer, chunk, sizeof chunk, 0) : 0;
            if (size <= 0) {
                close(peer);
                peer = -1;
                gone_ = true;
                continue;
            }
            buffer.insert(buffer.end(), chunk, chunk + size);
            splitFrames(buffer);
        }
    }

    void splitFrames(std::vector<std::uint8_t>& buffer) {
        std::size_t used = 0;
        while (buffer.size() - used >= TelegramBase::HEADER_LENGTH) {
            TelegramBase::Header header;
            std::copy_n(buffer.begin() + static_cast<std::ptrdiff_t>(used), header.size(),
                        header.begin());
            TelegramBase frame(typeInHeader(header));
            fuzz::require(frame.read_header_from_recvstream(header));
            const std::size_t whole = header.size() + frame.get_data_length();
            if (buffer.size() - used < whole) {
                break;
            }
            used += whole;
            {
                const std::lock_guard lock(mutex_);
                pending_.push_back(frame.getTeleType());
            }
            ++arrived_;
        }
        buffer.erase(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
    }

    int socket_;
    std::uint16_t port_ = 0;
    std::mutex mutex_;
    std::deque<TELE_DETAIL_TYPE> pending_;
    std::atomic<std::uint64_t> arrived_ = 0;
    std::atomic<bool> gone_ = false;
};

/// The types that a server sends, for the messages that nobody asked for.
/// Makes the messages of the server from the input.
class Answers {
public:
    Answers(FuzzedDataProvider& input, const std::vector<TELE_DETAIL_TYPE>& anyOf)
        : input_(input), anyOf_(anyOf) {}

    /// Posts what the input answers to a request of this type.
    void answer(TELE_DETAIL_TYPE request) {
        const auto reply = static_cast<TELE_DETAIL_TYPE>(static_cast<int>(request) + 1);
        switch (input_.ConsumeIntegralInRange<int>(0, 15)) {
        case 0: // never answered: the screen's time-out must take over
            return;
        case 1: // refused
            post(reply, true);
            return;
        case 2: // the same reply twice
            post(reply, false);
            post(reply, false);
            return;
        case 3: // something else first, then the reply
            post(fuzz::oneOf(input_, anyOf_), false);
            post(reply, false);
            return;
        default:
            post(reply, false);
        }
    }

    /// A message that nobody asked for.
    void push() {
        post(fuzz::oneOf(input_, anyOf_), input_.ConsumeIntegralInRange<int>(0, 7) == 0);
    }

    bool exhausted() const { return posted_ >= kMaxMessages || input_.remaining_bytes() == 0; }

private:
    void post(TELE_DETAIL_TYPE type, bool refused) {
        if (exhausted()) {
            return;
        }
        ++posted_;
        std::unique_ptr<TelegramBase> message;
        if (refused) {
            message = createMessage(Sender::Server, type);
            if (message != nullptr) {
                message->setError(input_.ConsumeIntegralInRange<int>(0, 127));
            }
        } else {
            message = fuzz::messageFromInput(type, input_);
        }
        if (message == nullptr) {
            return; // a request that has no reply of its own, or a body that would be dropped
        }
        NotificationQueue::sharedNotificationQueue().postReceived(std::move(message));
    }

    FuzzedDataProvider& input_;
    const std::vector<TELE_DETAIL_TYPE>& anyOf_;
    int posted_ = 0;
};

/// What the lobby opens by a control of its own.
constexpr LobbyEntry kEntries[] = {
    LobbyEntry::Shop,
    LobbyEntry::DailyTasks,
    LobbyEntry::Ranking,
    LobbyEntry::Achievements,
    LobbyEntry::Academy,
    LobbyEntry::DailySignIn,
    LobbyEntry::Mail,
    LobbyEntry::Tower,
    LobbyEntry::Asynchronous3V3,
    LobbyEntry::Practice,
    LobbyEntry::AITraining,
    LobbyEntry::Profile,
    LobbyEntry::Money,
    LobbyEntry::Lordship,
    LobbyEntry::Story,
    LobbyEntry::RedeemCode,
    LobbyEntry::DailySignInOfTheDay,
    // The rooms, the matching and the ladder, whose game leaves the lobby once it starts.
    LobbyEntry::Multiplayer,
    LobbyEntry::OneVersusOne,
    LobbyEntry::Manual,
    LobbyEntry::Promotions,
    LobbyEntry::SpecialCards,
};

struct Stage {
    Stage() {
        // The warnings name each message dropped, many times a second.
        setLogLevel(LogLevel::Error);
        wireGame();
        NotificationQueue::sharedNotificationQueue().startProcessMessage();
    }

    Listener listener;
    Harness harness;
    std::vector<TELE_DETAIL_TYPE> anyOf = fuzz::noticedServerTypes();
};

/// The button in front that closes a screen or a popup, or returns from it; null without one.
TouchSprite* leaveButton(const Harness& harness) {
    static const std::regex leaving(R"(^(ui|rpg)_button_.*(return|close|exit|back))");
    return harness.findIf<TouchSprite>([](const TouchSprite& button) {
        return std::regex_search(button.getPictureName(), leaving);
    });
}

/// A count that the player reads, shown below zero.
bool showsNegativeCount(const std::vector<std::string>& texts) {
    static const std::regex negative(R"((^|[\s:x(/])-\d)");
    for (const std::string& text : texts) {
        if (std::regex_search(text, negative)) {
            std::fprintf(stderr, "negative count shown: \"%s\"\n", text.c_str());
            return true;
        }
    }
    return false;
}

int feed(Stage& here, FuzzedDataProvider& input) {
    Harness& harness = here.harness;
    Answers answers(input, here.anyOf);
    auto& queue = NotificationQueue::sharedNotificationQueue();

    // Each input starts from the same profile, and the tables read afresh point at the listener.
    loadSampleGame(harness.language());
    // Until its first task is won the story keeps the player on its map.
    gameData().story().updateRPGProcessInfo("1", GameType::Story);
    gameData().network().setOverride([port = here.listener.port()](NetworkConfigInfo& network) {
        network.ServerIPAddress = "127.0.0.1";
        network.ServerPortNumber = port;
    });
    if (!isConnected()) {
        here.listener.forget();
        fuzz::require(connectToServer());
    }
    here.listener.take(TeleClient::sharedTeleClient().framesSent());
    bool answering = true;
    harness.setFrameHook([&] {
        for (const TELE_DETAIL_TYPE request :
             here.listener.take(TeleClient::sharedTeleClient().framesSent())) {
            if (answering) {
                answers.answer(request);
            }
        }
    });

    WeakRef<MainMenuScene> lobby = harness.runScene(MainMenuScene::create());
    const auto inLobby = [&] { return lobby != nullptr && harness.scene() == lobby.get(); };
    fuzz::require(harness.waitUntil([&] { return lobby->getLoadingLayer() == nullptr; }, 20));

    for (int action = 0; action < kMaxActions && inLobby() && !answers.exhausted(); ++action) {
        switch (input.ConsumeIntegralInRange<int>(0, 9)) {
        case 0:
        case 1:
        case 2: {
            const LobbyEntry entry =
                kEntries[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kEntries) - 1)];
            // As the player can: the lobby's controls are behind any screen or waiting overlay.
            if (lobby->getCurrentDisplayerLayerEnum() == GameDisplayerLayerEnum::Lobby &&
                !lobby->requests().isWaiting()) {
                lobby->open(entry);
            }
            break;
        }
        case 3:
        case 4:
        case 5:
        case 6: {
            const auto buttons = harness.findAll<TouchSprite>();
            if (!buttons.empty()) {
                harness.tap(
                    buttons[input.ConsumeIntegralInRange<std::size_t>(0, buttons.size() - 1)]);
            }
            break;
        }
        case 7:
            answers.push();
            break;
        case 8:
            if (TouchSprite* button = leaveButton(harness)) {
                harness.tap(button);
            }
            break;
        default:
            break;
        }
        harness.step(input.ConsumeIntegralInRange<int>(1, kMaxFramesBetween));
        if (inLobby()) {
            fuzz::require(!showsNegativeCount(harness.visibleTexts()));
        }
    }

    // Nothing more comes: a screen that still waits must give up within its time-out. Then the
    // screens in front are closed by their own buttons, as far as they have them.
    answering = false;
    if (inLobby() && lobby->requests().isWaiting()) {
        harness.wait(RequestFrame::kTimeOutSeconds + 1);
        fuzz::require(!inLobby() || !lobby->requests().isWaiting());
    }
    for (int tries = 0; tries < 4 && inLobby(); ++tries) {
        TouchSprite* button = leaveButton(harness);
        if (button == nullptr) {
            break;
        }
        harness.tap(button);
        harness.wait(1);
    }
    harness.runScene(engine::Scene::create());
    harness.step(2);
    fuzz::require(lobby == nullptr);
    harness.setFrameHook({});
    queue.discardPending();
    return 0;
}

} // namespace

GRUMBLETON_FEED_TARGET(Stage, feed)
