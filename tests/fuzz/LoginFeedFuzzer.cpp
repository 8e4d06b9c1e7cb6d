// Signs a guest in against a server that the input speaks for, and plays what the login leads to.
// The login scene sends its request on a real connection to a listener; the reply, and the answers
// to the requests of the scene that follows, come through the notice queue as received messages
// do. The login reply's body is the front of the input, taken whole, so that a seed is a real
// reply; failing that, or past it, a body is made of the input's bytes and read by the message's
// own layout. It leads to the lobby, or for a player who has not won the first story task to that
// task, which play their frames while the input taps what they show and now and then pushes a
// message of any kind. None may crash the client, trip a sanitizer or run on, the login screen
// must be left or show why not, and no count that the lobby shows may be negative.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "FedClient.h"
#include "FeedTarget.h"
#include "FuzzChecks.h"
#include "app/SceneRouter.h"
#include "app/StoredAccount.h"
#include "app/login/LandedScene.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "foundation/dialogs/PromptMessageDialogLayer.h"
#include "foundation/touch/TouchSprite.h"
#include "game/Wiring.h"
#include "harness/Harness.h"
#include "harness/SampleGame.h"
#include "lobby/MainMenuScene.h"
#include "net/AccountMessages.h"
#include "net/NotificationQueue.h"

namespace {

using namespace grumbleton;

/// The most messages, and taps, and frames between two of them, that one input plays.
constexpr int kMaxMessages = 40;
constexpr int kMaxActions = 16;
constexpr int kMaxFramesBetween = 45;
/// Until the splash has gone and the scene listens for the account.
constexpr float kSplashSeconds = 6.7F;
/// The time-out of the reply and the seconds to the next scene, with some to spare.
constexpr float kLoginSeconds = 12;

struct Stage : fuzz::FedStage {
    // No comic: a new player goes straight on to the first task.
    Stage() { SceneRouter::shared().openingComic = {}; }
};

int feed(Stage& here, FuzzedDataProvider& input) {
    Harness& harness = here.harness;
    fuzz::ServerAnswers answers(input, here.anyOf, kMaxMessages);
    answers.setWholeBody(LoginDeviceTeleResponse::kType, fuzz::wholeBodyFromInput(input));

    // The tables as a login finds them; the reply replaces the profile.
    loadSampleGame(harness.language());
    fuzz::connectTo(here.listener);
    bool answering = true;
    fuzz::answerEachRequest(harness, here.listener, answers, answering);

    WeakRef<LandedScene> login = harness.runScene(LandedScene::create(true));
    harness.wait(kSplashSeconds);
    login->handleAccountLoginSucceedEvent("Default", "Default", "fuzz", AccountType::kGuest);
    harness.wait(kLoginSeconds);
    // The reply either led on, or the scene says why it did not and offers its buttons again.
    fuzz::require(login == nullptr || harness.find<PromptMessageDialogLayer>() != nullptr ||
                  !login->requests().isWaiting());

    for (int action = 0; action < kMaxActions && login == nullptr && !answers.exhausted();
         ++action) {
        fuzz::tapOrPush(harness, input, answers, input.ConsumeIntegralInRange<int>(0, 3), 2);
        fuzz::playFramesWatchingCounts(harness, input, kMaxFramesBetween, [&harness] {
            return dynamic_cast<MainMenuScene*>(harness.scene()) != nullptr;
        });
    }

    answering = false;
    fuzz::endScene(harness, login);
    return 0;
}

} // namespace

GRUMBLETON_FEED_TARGET(Stage, feed)
