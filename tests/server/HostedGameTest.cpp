/*
 * Plays one whole game in the test's own process through makeGame(), with no server or socket. The
 * Outbox stands in for the receiver of the game's messages, and what it kept shows which player
 * ids the seats got and who was told the result.
 */
#include <gtest/gtest.h>

#include "data/GameTables.h"
#include "net/GameSetupMessages.h"
#include "net/LocalMessages.h"
#include "rules/hosts/DataSnapshots.h"
#include "rules/variants/GameVariants.h"

namespace grumbleton {
namespace {

/// Keeps who each message is for.
class Outbox final : public EventSink {
public:
    // Owns the message and lets it go on return, so the start is copied; of a result only the
    // recipients matter.
    void post(std::unique_ptr<TelegramBase> message, const Audience& audience) override {
        if (const auto* start = message->as<GameStartGotResponse>()) {
            starts.push_back(*start);
        }
        if (message->as<LocalServerNoticeClientAITrainingGameOverResponse>() != nullptr) {
            results.push_back(audience.recipients);
        }
    }

    std::vector<GameStartGotResponse> starts;
    std::vector<SeatSet> results;
};

// The server links the rules and plays a game through the same factory as the device, with the
// answers of its seats taken as outside input.
TEST(HostedGame, IsPlayedInTheServerWithTheSeatsPlayerIds) {
    GameTables tables(GameTables::packagedLoader());
    tables.loadAllData();
    // Shared with the game, so that it can still be read after the environment has been moved
    // away.
    const auto outbox = std::make_shared<Outbox>();
    GameEnvironment environment{.tables = snapshotRuleTables(tables),
                                .profile = std::make_shared<PlayerProfile>(snapshotProfile(tables)),
                                .playerIds = {{0, 41}},
                                .sink = outbox,
                                .seed = 3,
                                .answerTrust = AnswerTrust::Remote,
                                .computerPlaysHumans = true};
    const std::unique_ptr<LocalGame> game = makeGame(GameTypeFiveRage, std::move(environment));
    ASSERT_EQ(game->getMailbox().getAnswerTrust(), AnswerTrust::Remote);
    // With computerPlaysHumans set, the game needs no outside answers and is over when this
    // returns.
    game->startGame(findGameVariant(GameTypeFiveRage)->seatCount, GameRoleNone);

    ASSERT_TRUE(game->getWinningRole().has_value());
    ASSERT_EQ(outbox->starts.size(), 1U);
    EXPECT_EQ(outbox->starts[0].players[0].playerID, 41);
    // Only seat 0 was given an id; a seat without one gets the computer's.
    EXPECT_EQ(outbox->starts[0].players[1].playerID, kComputerPlayerId);
    ASSERT_EQ(outbox->results.size(), 1U);
    // The result goes to seat 0 alone, the one seat with a player.
    EXPECT_EQ(outbox->results[0], SeatSet().set(0));
}

} // namespace
} // namespace grumbleton
