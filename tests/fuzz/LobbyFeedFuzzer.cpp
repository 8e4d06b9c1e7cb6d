// Walks the lobby's screens against a server that the input speaks for. The client's requests go
// out on a real connection to a listener that only notes their types; each is answered, through
// the notice queue as a received message goes, by what the input picks: mostly the reply of its
// type, and now and then a refusal, nothing at all, the same twice, or a message of another kind.
// A body is made of the input's bytes and read by the message's own layout, so its fields are
// what a server could send: mostly small, some out of range, far too long or empty. Between the
// answers the input opens screens, taps what they show and lets frames run so that their shows
// play. None may crash the client, trip a sanitizer or run on, every screen must be left, and no
// count that the player reads may be shown negative.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FedClient.h"
#include "FeedTarget.h"
#include "FuzzChecks.h"
#include "app/RequestFrame.h"
#include "base/Log.h"
#include "data/GameConfigDataManage.h"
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

namespace {

using namespace grumbleton;

/// The most messages, screens or taps, and frames between two of them, that one input plays.
constexpr int kMaxMessages = 48;
constexpr int kMaxActions = 24;
constexpr int kMaxFramesBetween = 45;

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

using Stage = fuzz::FedStage;

int feed(Stage& here, FuzzedDataProvider& input) {
    Harness& harness = here.harness;
    fuzz::ServerAnswers answers(input, here.anyOf, kMaxMessages);

    // Each input starts from the same profile. Until its first task is won the story keeps the
    // player on its map.
    bool answering = true;
    WeakRef<MainMenuScene> lobby = fuzz::openLobby(here, answers, answering, "1");
    const auto inLobby = [&] { return fuzz::isShown(harness, lobby); };

    for (int action = 0; action < kMaxActions && inLobby() && !answers.exhausted(); ++action) {
        const int choice = input.ConsumeIntegralInRange<int>(0, 9);
        switch (choice) {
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
        case 8:
            if (TouchSprite* button = fuzz::leaveButton(harness)) {
                harness.tap(button);
            }
            break;
        default: // 3 to 6 a tap, 7 a push, 9 nothing
            fuzz::tapOrPush(harness, input, answers, choice - 3, 4);
            break;
        }
        fuzz::playFramesWatchingCounts(harness, input, kMaxFramesBetween, inLobby);
    }

    // Nothing more comes: a screen that still waits must give up within its time-out. Then the
    // screens in front are closed by their own buttons, as far as they have them.
    fuzz::letAwaitedRequestGiveUp(harness, lobby, answering);
    fuzz::closeScreensInFront(harness, lobby);
    fuzz::endScene(harness, lobby);
    return 0;
}

} // namespace

GRUMBLETON_FEED_TARGET(Stage, feed)
