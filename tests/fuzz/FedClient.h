#pragma once

// What the targets that play the client's scenes against a stand-in server share: what stays from
// one input to the next, the connection to the listener, the answers to each request that goes
// out, the lobby opened, a button tapped as the input picks, the buttons that leave a screen, the
// wait for what is still awaited, the end of a scene, and the check that no count that the player
// reads is negative.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "FuzzChecks.h"
#include "RequestListener.h"
#include "ServerAnswers.h"
#include "app/Connection.h"
#include "app/RequestFrame.h"
#include "base/Log.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/StoryTable.h"
#include "foundation/touch/TouchSprite.h"
#include "game/Wiring.h"
#include "harness/Harness.h"
#include "harness/SampleGame.h"
#include "lobby/MainMenuScene.h"
#include "net/NotificationQueue.h"
#include "net/TeleClient.h"

namespace grumbleton::fuzz {

/// What stays from one input to the next: the game wired to its tables, the quiet log, the listener
/// that stands in for the server, the window, and the kinds of message that a server may send.
struct FedStage {
    FedStage() {
        // The warnings name each message dropped, many times a second.
        setLogLevel(LogLevel::Error);
        wireGame();
        NotificationQueue::sharedNotificationQueue().startProcessMessage();
    }

    RequestListener listener;
    Harness harness;
    std::vector<TELE_DETAIL_TYPE> anyOf = noticedServerTypes();
};

/// Points the tables, read afresh, at the listener, and connects to it unless connected still.
/// Requests sent before this are forgotten.
inline void connectTo(RequestListener& listener) {
    gameData().network().setOverride([port = listener.port()](NetworkConfigInfo& network) {
        network.ServerIPAddress = "127.0.0.1";
        network.ServerPortNumber = port;
    });
    if (!isConnected()) {
        listener.forget();
        require(connectToServer());
    }
    listener.take(TeleClient::sharedTeleClient().framesSent());
}

/// From the next frame on, each request that reaches the listener is answered as `answers` makes
/// it, while `answering` holds.
inline void answerEachRequest(Harness& harness, RequestListener& listener, ServerAnswers& answers,
                              const bool& answering) {
    harness.setFrameHook([listener = &listener, answers = &answers, answering = &answering] {
        for (const TELE_DETAIL_TYPE request :
             listener->take(TeleClient::sharedTeleClient().framesSent())) {
            if (*answering) {
                answers->answer(request);
            }
        }
    });
}

/// The lobby, run and past its loading layer, from the sample profile read afresh with its story
/// at `storyProgress`, connected to the listener: from then on each request is answered as
/// `answers` makes it, while `answering` holds.
inline WeakRef<MainMenuScene> openLobby(FedStage& here, ServerAnswers& answers, bool& answering,
                                        const char* storyProgress) {
    Harness& harness = here.harness;
    loadSampleGame(harness.language());
    gameData().story().updateRPGProcessInfo(storyProgress, GameType::Story);
    connectTo(here.listener);
    answering = true;
    answerEachRequest(harness, here.listener, answers, answering);
    WeakRef<MainMenuScene> lobby = harness.runScene(MainMenuScene::create());
    require(harness.waitUntil([&] { return lobby->getLoadingLayer() == nullptr; }, 20));
    return lobby;
}

/// Whether `scene` is still there and the one shown.
template <typename SceneType>
bool isShown(const Harness& harness, const WeakRef<SceneType>& scene) {
    return scene != nullptr && harness.scene() == scene.get();
}

/// Nothing more is answered: a request that `scene` still awaits must give up within its
/// time-out.
template <typename SceneType>
void letAwaitedRequestGiveUp(Harness& harness, const WeakRef<SceneType>& scene, bool& answering) {
    answering = false;
    if (isShown(harness, scene) && scene->requests().isWaiting()) {
        harness.wait(RequestFrame::kTimeOutSeconds + 1);
        require(!isShown(harness, scene) || !scene->requests().isWaiting());
    }
}

/// Replaces `scene` by an empty one, which must destroy it, and leaves nothing behind for the
/// next input.
template <typename SceneType>
void endScene(Harness& harness, const WeakRef<SceneType>& scene) {
    harness.runScene(engine::Scene::create());
    harness.step(2);
    require(scene == nullptr);
    harness.setFrameHook({});
    NotificationQueue::sharedNotificationQueue().discardPending();
}

/// Taps one of the buttons under `root` (the whole scene by default), as the input picks.
inline void tapOneOf(Harness& harness, FuzzedDataProvider& input, Node* root = nullptr) {
    const auto buttons = harness.findAll<TouchSprite>(root);
    if (!buttons.empty()) {
        harness.tap(buttons[input.ConsumeIntegralInRange<std::size_t>(0, buttons.size() - 1)]);
    }
}

/// The button in front that closes a screen or a popup, or returns from it; null without one.
inline TouchSprite* leaveButton(const Harness& harness) {
    static const std::regex leaving(R"(^(ui|rpg)_button_.*(return|close|exit|back))");
    return harness.findIf<TouchSprite>([](const TouchSprite& button) {
        return std::regex_search(button.getPictureName(), leaving);
    });
}

/// Closes the screens and popups in front of `scene` by their own buttons, as far as they have
/// them.
template <typename SceneType>
void closeScreensInFront(Harness& harness, const WeakRef<SceneType>& scene) {
    for (int tries = 0; tries < 4 && isShown(harness, scene); ++tries) {
        TouchSprite* button = leaveButton(harness);
        if (button == nullptr) {
            break;
        }
        harness.tap(button);
        harness.wait(1);
    }
}

/// A count that the player reads, shown below zero. A share that a loss takes, such as "-50%",
/// is none.
inline bool showsNegativeCount(const std::vector<std::string>& texts) {
    static const std::regex negative(R"((^|[\s:x(/])-\d+(?![\d%]))");
    for (const std::string& text : texts) {
        if (std::regex_search(text, negative)) {
            std::fprintf(stderr, "negative count shown: \"%s\"\n", text.c_str());
            return true;
        }
    }
    return false;
}

/// The player's move or the server's, as `choice` picks: below `taps`, a tap on one of the
/// buttons under `root` (the whole scene by default); at `taps`, a message nobody asked for;
/// nothing past that.
inline void tapOrPush(Harness& harness, FuzzedDataProvider& input, ServerAnswers& answers,
                      int choice, int taps, Node* root = nullptr) {
    if (choice < taps) {
        tapOneOf(harness, input, root);
    } else if (choice == taps) {
        answers.push();
    }
}

/// Plays 1 to `most` frames, as the input picks; then, while `watched()` holds, no count that the
/// player reads may be below zero.
template <typename Watched>
void playFramesWatchingCounts(Harness& harness, FuzzedDataProvider& input, int most,
                              Watched watched) {
    harness.step(input.ConsumeIntegralInRange<int>(1, most));
    if (watched()) {
        require(!showsNegativeCount(harness.visibleTexts()));
    }
}

} // namespace grumbleton::fuzz
