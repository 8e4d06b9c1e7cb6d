// What the standard rules do in each phase of a turn.

#include <stdexcept>
#include <type_traits>
#include <utility>

#include "rules/ai/TrustAI.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/game/SmallList.h"
#include "rules/game/StandGameRules.h"

namespace grumbleton {
namespace {

using Guide = RPGGameTriggerEventType;

constexpr int kCardsPerDraw = 3;
/// Room for the delayed cards that a seat most often waits on at once.
constexpr std::size_t kUsualBuffs = 4;

void showPhase(LocalGame& game, GamePlayer& seat) {
    game.broadcaster().broadcastPlayerEnterPhase(seat, seat.getPhase());
}

void startPhase(LocalGame& game, GamePlayer& seat) {
    showPhase(game, seat);
    if (game.playedType() == GameTypeThreeVsThree) {
        game.getTrustAi().set3v3AiPlayerFire(seat);
    }
}

void preparePhase(LocalGame& game, GamePlayer& seat) {
    const bool drunk = seat.hasFlag(seatflag::kStimpack);
    seat.clearFlags();
    if (drunk) {
        seat.addFlag(seatflag::kStimpack);
    }
    seat.clearMark(seatflag::kElderGiven);
    seat.clearMark(seatflag::kElderHealed);
    seat.clearHistory();
    seat.clearSkillHistory();
    showPhase(game, seat);
    game.wait(1.0f);
    game.guideStep(Guide::PreparePhase, seat);
}

void judgePhase(LocalGame& game, GamePlayer& seat) {
    if (!game.guideStep(Guide::JudgePhase, seat)) {
        return;
    }
    // The cards waiting as the phase begins, on the stack: a card that goes meanwhile is passed.
    const SmallList<GameCard*, kUsualBuffs> waiting(seat.getBuffList());
    if (!waiting.empty()) {
        game.wait(0.5f);
    }
    for (GameCard* card : waiting) {
        if (seat.isAlive() && listContains(seat.getBuffList(), card)) {
            showPhase(game, seat);
            game.resolver().cardEffect(*card, &seat, seat);
            game.wait(1.0f);
        }
    }
    game.endTurnIfHeroChanged(seat, &seat);
}

void drawPhase(LocalGame& game, GamePlayer& seat) {
    showPhase(game, seat);
    if (!game.guideStep(Guide::DrawPhase, seat)) {
        return;
    }
    IntGameObject count{kCardsPerDraw};
    game.trigger(TriggerEvent::DrawCountAdjust, &seat, &count);
    if (count.value > 0) {
        seat.drawCards(count.value);
    }
}

void playPhase(LocalGame& game, GamePlayer& seat) {
    seat.clearHistory();
    // The room of the targets is kept from one play to the next, and on the thread from one play
    // phase to the next: a phase borrows it, empty, and hands it back emptied.
    thread_local SeatList keptTargets;
    CardUseStruct use{.to = std::move(keptTargets)};
    while (seat.isAlive() && !game.getIsGameFinished() && !seat.isSkip(GamePhasePlay)) {
        // Each play begins as a use made afresh, with the kept room.
        use.card = nullptr;
        use.from = nullptr;
        use.to.clear();
        use.broadcast = true;
        use.apply = true;
        const PlayChoice choice = game.asker().askPlayerPlayCard(seat, use);
        if (choice == PlayChoice::EndPhase) {
            use.to.clear();
            keptTargets = std::move(use.to);
            game.endTurnIfHeroChanged(seat, nullptr);
            return;
        }
        if (choice != PlayChoice::TookSpecialCard) {
            seat.addHistory(use.card->objectName());
            seat.addHistory(seatflag::kOperationCard);
            game.resolver().useCard(use);
            game.trigger(TriggerEvent::PlayFinished, &seat);
            game.endTurnIfHeroChanged(seat, use.to.empty() ? nullptr : use.to.front());
        }
    }
    use.to.clear();
    keptTargets = std::move(use.to);
}

void discardPhase(LocalGame& game, GamePlayer& seat) {
    if (!game.guideStep(Guide::DiscardPhase, seat)) {
        return;
    }
    const int handCount = seat.getHandCardsCount();
    DiscardGameObject discard{std::max(0, handCount - seat.getCurrentHP()), handCount};
    game.trigger(TriggerEvent::DiscardCountAdjust, &seat, &discard);
    game.trigger(TriggerEvent::HandLimitAdjust, &seat, &discard);
    if (const int count = std::min(discard.discardCount, seat.getHandCardsCount()); count > 0) {
        showPhase(game, seat);
        game.asker().askForDiscard(seat, {DiscardReasonPhase, count});
        game.getGameStatData().AddPlayerDiscardCount(seat, count);
    }
    game.trigger(TriggerEvent::DiscardPhaseDone, &seat, &discard);
}

void finishPhase(LocalGame& game, GamePlayer& seat) {
    seat.removeFlag(seatflag::kStimpack);
    if (!game.guideStep(Guide::FinishPhase, seat)) {
        return;
    }
    showPhase(game, seat);
    game.broadcaster().broadcastClearCenterDeck();
    if (!seat.wasSkipped(GamePhasePlay)) {
        seat.setIfAIBBTFistRoundPlay(false);
    }
}

void inactivePhase(LocalGame&, GamePlayer& seat) {
    seat.clearFlagsNotAI();
    seat.clearHistory();
    for (GameCard* card : seat.getAllHandCards()) {
        card->setIsStrength(false);
    }
}

/// The work of the seat's phase, which is `phase`. Inline, so that where the phase is known, only
/// its work is left.
[[gnu::always_inline]] inline void workPhase(LocalGame& game, GamePlayer& seat, GamePhase phase) {
    switch (phase) {
    case GamePhaseStart:
        return startPhase(game, seat);
    case GamePhasePrepare:
        return preparePhase(game, seat);
    case GamePhaseJudge:
        return judgePhase(game, seat);
    case GamePhaseDraw:
        return drawPhase(game, seat);
    case GamePhasePlay:
        return playPhase(game, seat);
    case GamePhaseDiscard:
        return discardPhase(game, seat);
    case GamePhaseFinish:
        return finishPhase(game, seat);
    case GamePhaseInactive:
        return inactivePhase(game, seat);
    }
    throw std::out_of_range("no such phase");
}

/// The standard rules' work at the start of the seat's phase in a story, whose test of its end
/// may end the game or change the phase. Apart, so that the other games' walk of the phases
/// holds only the work of each phase it knows.
[[gnu::noinline]] void workAtStoryStart(LocalGame& game, GamePlayer& seat) {
    game.trigger(TriggerEvent::GameOverCheck, &seat);
    if (!game.getIsGameFinished()) {
        workPhase(game, seat, seat.getPhase());
    }
}

/// A phase's start or end that a listener may hear or somebody watches. Apart, so that the walk
/// of the phases needs no room for the event.
[[gnu::noinline]] void firePhaseEvent(LocalGame& game, TriggerEvent type, GamePlayer& seat) {
    game.trigger(type, &seat);
}

/// The standard rules' work at the start of the seat's phase, which is `phase` unless a story's
/// test of its end changes it.
void workAtStart(LocalGame& game, GamePlayer& seat, GamePhase phase) {
    if (game.playedType() == GameTypeStory) {
        workAtStoryStart(game, seat);
    } else if (!game.getIsGameFinished()) {
        workPhase(game, seat, phase);
    }
}

} // namespace

bool onPhaseChange(GamePlayer& seat) {
    workAtStart(seat.getLocalGame(), seat, seat.getPhase());
    return false;
}

// Here, with the work of the phases: a start that the standard rules alone hear is worked in
// place. The phases are taken one after another, each with its number known as the program is
// built, so that its tests and its work are chosen then; a story's work, whose phase its test
// of the end may change, is apart.
void GamePlayer::startTurn() {
    skipped_.reset();
    phase_ = GamePhaseInactive;
    LocalGame& game = game_;
    const bool story = game.playedType() == GameTypeStory;
    // False once the seat is dead, which ends the turn.
    const auto run = [this, &game, story]<int kIndex>(std::integral_constant<int, kIndex>) {
        constexpr auto kPhase = static_cast<GamePhase>(kIndex);
        if (isDead()) {
            phase_ = GamePhaseInactive;
            return false;
        }
        phaseIndex_ = kIndex;
        bool stopped = false;
        if (!game.countsUnheard(TriggerEvent::PhaseChanging)) {
            PhaseChangeStruct change{phase_, kPhase};
            stopped = game.trigger(TriggerEvent::PhaseChanging, this, &change);
        }
        if (kPhase != GamePhaseInactive && (stopped || isSkip(kPhase))) {
            phase_ = kPhase;
            return true;
        }
        // Tested before the seat's phase is set: as far as the compiler knows, a byte's store may
        // change anything, and the game's state would be read again. A game that is over fails.
        const bool rulesAlone = game.startsPhaseForRulesAlone(kPhase);
        phase_ = kPhase;
        if (rulesAlone) {
            if (story) {
                workAtStoryStart(game, *this);
            } else {
                workPhase(game, *this, kPhase);
            }
        } else {
            firePhaseEvent(game, TriggerEvent::PhaseStarted, *this);
        }
        if (phase_ != GamePhaseInactive && !game.endsPhaseUnheard(*this)) {
            firePhaseEvent(game, TriggerEvent::PhaseEnded, *this);
        }
        return true;
    };
    [&]<int... kIndex>(std::integer_sequence<int, kIndex...>) {
        (run(std::integral_constant<int, kIndex>{}) && ...);
    }
    (std::make_integer_sequence<int, kPhaseCount>{});
}

} // namespace grumbleton
