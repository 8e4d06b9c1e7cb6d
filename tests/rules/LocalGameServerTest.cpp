/*
 * Runs whole games inside a LocalGameServer and checks how a player's answers reach them. Tests on
 * the fixture move a hand-driven clock, call the host as a player's client would, and then read
 * the posted messages or the game's state. The later tests need no fixture: one stops games at
 * many different moments, the other throws random answers at a running game while its invariants
 * are checked.
 */
#include "rules/hosts/LocalGameServer.h"

#include "base/Clock.h"
#include "net/GameEventMessages.h"
#include "net/GameSetupMessages.h"
#include "rules/Scenario.h"
#include "rules/Variants.h"
#include "rules/game/Invariants.h"
#include "support/RacingClock.h"

namespace grumbleton::scenario {
namespace {

using namespace std::chrono_literals;

// Hands each message to a function during the post itself, so that a test can act before the game
// goes on. The message is destroyed when post returns, so the function must not keep the
// reference. The audience is ignored.
class SinkFunction final : public EventSink {
public:
    explicit SinkFunction(std::function<void(const TelegramBase&)> receive)
        : receive_(std::move(receive)) {}
    void post(std::unique_ptr<TelegramBase> message, const Audience&) override {
        receive_(*message);
    }

private:
    std::function<void(const TelegramBase&)> receive_;
};

/// A tower floor in lockstep with a hand-driven clock. The player has heroes 1 and 3 to choose
/// from.
class HostedGame : public testing::Test {
protected:
    // Tests that want an unlimited wait pass -1 as the play time. Without a sink of its own a test
    // gets the recorder; with one, messages_ stays empty, so advanceToHeroChoice would not end.
    // The host is stored before it starts because a sink may call it from the very first message.
    void start(float playTime, std::shared_ptr<EventSink> sink = nullptr,
               LocalGameType type = GameTypeTower) {
        GameEnvironment environment = testEnvironment();
        environment.clock = &clock_;
        environment.sink = sink ? sink : messages_;
        auto game = makeVariant(type, std::move(environment));
        game->setPlayTime(playTime);
        host_ = std::make_unique<LocalGameServer>(std::move(game));
        ASSERT_TRUE(host_->startGame());
    }

    void advanceToHeroChoice() {
        while (messages_->all<GameHerosGotResponse>().empty()) {
            clock_.advance(100ms);
        }
    }

    // Zero means that no hero has been chosen yet.
    HeroId chosenHero() const { return host_->getGame()->getPlayerNotAI()->getHeroID(); }

    ManualClock clock_;
    std::shared_ptr<Recorder> messages_ = std::make_shared<Recorder>();
    // Declared last and so destroyed first: the game holds a plain pointer to clock_, which must
    // outlive it.
    std::unique_ptr<LocalGameServer> host_;
};

TEST_F(HostedGame, WaitsForTheAnswerAndIgnoresOneGivenBeforeThePrompt) {
    start(-1);
    clock_.advance(100ms);
    // Nothing has been asked yet, so this answer must be dropped. Were it kept for the prompt,
    // hero 1 would be chosen within the ten minutes below.
    host_->playerSelectedGeneral(1);
    advanceToHeroChoice();
    clock_.advance(10min);
    EXPECT_EQ(chosenHero(), 0);

    // Both answers arrive before the clock lets the game look, and the later one, 3, counts.
    host_->playerSelectedGeneral(1);
    host_->playerSelectedGeneral(3);
    clock_.advance(100ms);
    EXPECT_EQ(chosenHero(), 3);
}

TEST_F(HostedGame, KeepsAnAnswerThatComesBetweenThePromptAndTheWait) {
    // The answer is given from inside the post of the prompt, before the game has begun to wait
    // for it. A wait that cleared earlier answers as it began would lose this one and, with a play
    // time of -1, leave the hero at 0.
    start(-1, std::make_shared<SinkFunction>([this](const TelegramBase& message) {
        if (message.as<GameHerosGotResponse>() != nullptr) {
            host_->playerSelectedGeneral(3);
        }
    }));
    clock_.advance(1min);
    EXPECT_EQ(chosenHero(), 3);
}

TEST_F(HostedGame, ChoosesForThePlayerASecondAfterThePlayTime) {
    start(20);
    advanceToHeroChoice();
    // A play time of 20 s plus one second puts the choice at 21 s: at 20.9 s there is none, and
    // the last 100 ms bring it.
    clock_.advance(20900ms);
    EXPECT_EQ(chosenHero(), 0);
    clock_.advance(100ms);
    EXPECT_NE(chosenHero(), 0);
}

TEST_F(HostedGame, AnyAnswerCutsAPauseShort) {
    start(-1);
    clock_.advance(1s);
    EXPECT_TRUE(messages_->all<GameBossSelectedHeroGotResponse>().empty());
    // This answers no question. It ends the pause before the boss's hero is announced, so the
    // announcement comes in the next step.
    host_->playerOperationOver();
    clock_.advance(100ms);
    EXPECT_EQ(messages_->all<GameBossSelectedHeroGotResponse>().size(), 1U);
}

TEST_F(HostedGame, ChatIsRelayedByTheGameThread) {
    start(-1);
    advanceToHeroChoice();
    constexpr int kFocusFire = 12;
    host_->playerSendCurrentSpecifiedChatInfoEvent(1, kFocusFire, 1);
    // There is no seat 200 in this game. The line is still relayed, making three in all, and must
    // not upset the marking of seat 1 as a target.
    host_->playerSendCurrentSpecifiedChatInfoEvent(200, kFocusFire, 1);
    host_->playerSendCurrentSpecifiedChatInfoEvent(1, kFocusFire, 1);
    EXPECT_TRUE(messages_->all<OtherPlayerChatSpecifiedInfoGotResponse>().empty());
    clock_.advance(100ms);
    // The climber speaks; the boss is no team mate, so nobody acknowledges.
    const auto lines = messages_->all<OtherPlayerChatSpecifiedInfoGotResponse>();
    ASSERT_EQ(lines.size(), 3U);
    for (const auto& line : lines) {
        EXPECT_EQ(line.sender, 0);
    }
    EXPECT_TRUE(host_->getGame()->findPlayerAsSeatNum(1)->isAiFireTarget());
    // Chat sent during the hero prompt must not be taken as the answer to it.
    EXPECT_EQ(chosenHero(), 0);
}

TEST_F(HostedGame, AFocusFireCallIsAcknowledgedByTheSpeakersTeamMates) {
    start(-1, nullptr, GameTypeThreeVsThree);
    clock_.advance(100ms);
    constexpr int kFocusFire = 12;
    host_->playerSendCurrentSpecifiedChatInfoEvent(4, kFocusFire, 1);
    // Gives up after 50 steps, 5 s of game time, so a missing reply fails the comparison below
    // instead of hanging the test.
    for (int step = 0;
         step < 50 && messages_->all<OtherPlayerChatSpecifiedInfoGotResponse>().empty(); ++step) {
        clock_.advance(100ms);
    }
    // The human leads the middle of its team; its two guards answer, the other team is silent.
    std::vector<int> senders;
    for (const auto& line : messages_->all<OtherPlayerChatSpecifiedInfoGotResponse>()) {
        senders.push_back(line.sender);
    }
    EXPECT_EQ(senders, (std::vector{1, 0, 2}));
    EXPECT_TRUE(host_->getGame()->findPlayerAsSeatNum(4)->isAiFireTarget());
}

// The host's destructor joins the thread, and nothing moves the clock: a wait that outlived the
// stop would hang this test.
TEST(StoppedGame, EndsAtOnceAndPostsNothingMore) {
    for (const LocalGameType type : kVariants) {
        // The stops fall at 0, 1.7, 3.4 s and so on up to 39.1 s, 24 games for each variant, to
        // catch the game in many different waits. At 0 the clock is not moved at all.
        for (auto elapsed = 0ms; elapsed < 40s; elapsed += 1700ms) {
            ManualClock clock;
            const auto messages = std::make_shared<Recorder>();
            GameEnvironment environment = testEnvironment();
            environment.clock = &clock;
            environment.sink = messages;
            auto game = makeVariant(type, std::move(environment));
            game->setPlayTime(1);
            auto host = std::make_unique<LocalGameServer>(std::move(game), seatCountOf(type));
            host->startGame();
            if (elapsed > 0ms) {
                clock.advance(elapsed);
            }
            // Counted before the stop and compared after the host is gone, when its thread can no
            // longer post.
            const std::size_t posted = messages->entries.size();
            host->stopGame();
            host.reset();
            EXPECT_EQ(messages->entries.size(), posted);
        }
    }
}

TEST(RacingAnswers, LateDoubledAndMisplacedOnesDoNoHarm) {
    constexpr int kEventsPerGame = 1500;
    for (const LocalGameType type : kVariants) {
        RacingClock clock;
        // Atomic because the observer counts on the game's thread while the loop below reads it.
        // The clock and this counter are declared before the host, so they outlive its thread.
        std::atomic<int> events = 0;
        GameEnvironment environment = testEnvironment();
        environment.clock = &clock;
        environment.observer = [&](LocalGame& game, const GameEvent&) {
            if (++events % 10 == 0) {
                EXPECT_EQ(findViolation(game), std::nullopt);
            }
        };
        LocalGameServer host(makeVariant(type, std::move(environment)), seatCountOf(type));
        host.startGame();
        const IdList deck = DeckList().initNewDrawDeck().draw;
        GameRandom random(1, nullptr);
        while (events < kEventsPerGame && !host.getGame()->getIsGameFinished()) {
            // Cards come from the whole deck and seats from 0 to 5, whatever the game is asking
            // for, so many answers do not fit. The host must still accept each one; the harm, if
            // there is any, shows in the observer's check at every tenth event.
            const CardId id = random.pick(deck);
            const auto seat = static_cast<std::uint8_t>(random.index(6));
            const std::array<std::function<bool()>, 7> operations{
                [&] { return host.playerPlayedOneCard(false, id, {seat}); },
                [&] { return host.playerPlayedOneCardOnAsked(true, {id}); },
                [&] { return host.playerDiscard({id}); },
                [&] { return host.playerSelectedGeneral(seat); },
                [&] { return host.playerClickedCancel(); },
                [&] { return host.playerOperationOver(); },
                [&] { return host.playerSendCurrentSpecifiedChatInfoEvent(seat, 12, 1); }};
            EXPECT_TRUE(operations.at(static_cast<std::size_t>(random.index(7)))());
            std::this_thread::yield();
        }
    }
}

} // namespace
} // namespace grumbleton::scenario
