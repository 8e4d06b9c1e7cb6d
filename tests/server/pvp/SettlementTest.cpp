#include <gmock/gmock.h>

#include "net/GameRequests.h"
#include "net/SettlementMessages.h"
#include "server/Exchange.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/pvp/Settlement.h"
#include "tests/server/ServerTest.h"

namespace grumbleton::server {
namespace {

using Line = SinglePlayerGamePVPModeWinOrLoseInfo;

// A game of five: a winner at the table, one who left after dying, one who escaped, and the
// computer.
class SettlementTest : public ServerTest {
protected:
    SettlementTest() {
        for (int player = 1; player <= 3; ++player) {
            peers_.push_back(std::make_unique<TestPeer>(server_->port()));
            peers_.back()->logInAsGuest("device-" + std::to_string(player));
        }
        server_->replaceHandler(TELE_DETAIL_TYPE::PlayerTrusteeshipRequest,
                                [this](Exchange& exchange, const TelegramBase&) {
                                    settleGame(exchange, ladder_, game_);
                                });
    }

    void settle() const {
        peers_[0]->send(PlayerTrusteeshipRequest(true));
        // Whatever was pushed has come once the next request is answered.
        peers_[0]->send(GetAccountInfoTeleRequest());
    }

    Ladder ladder_;
    SettledGame game_{.id = 77,
                      .mode = GameRoomMode::FivePlayers,
                      .level = PVPModeSelectRoomType::MultiPlayer,
                      .seats = {{.player = 1, .role = GameRoleLord, .won = true, .isPresent = true},
                                {.player = 2, .role = GameRoleTraitor, .leftDead = true},
                                {.player = 3, .role = GameRoleIntruder, .escaped = true},
                                {.player = 0, .role = GameRoleGuard, .won = true},
                                {.player = 0, .role = GameRoleIntruder}}};
    std::vector<std::unique_ptr<TestPeer>> peers_;
};

TEST_F(SettlementTest, EachPersonIsSettledOnceAndHearsWhatSuitsHowTheyLeft) {
    const std::int32_t goldBefore = server_->account(1).gold;
    settle();
    const auto over = peers_[0]->expect<GamePVPStandardModeOverResponse>();
    peers_[0]->expect<GetAccountInfoTeleResponse>();
    ASSERT_EQ(over.players.size(), 5U);
    EXPECT_EQ(over.players.at(0).result, Line::kWon);
    EXPECT_EQ(over.players.at(0).score, 12);
    EXPECT_EQ(over.players.at(0).rank, 1U);
    EXPECT_EQ(over.players.at(1).result, Line::kLost);
    EXPECT_EQ(over.players.at(2).result, Line::kFled);
    EXPECT_EQ(over.players.at(3).playerID, kComputerPlayerId);
    ASSERT_FALSE(over.players.at(0).goldRewards.empty());
    const int gold = over.players.at(0).goldRewards.at(0).amount;
    EXPECT_EQ(server_->account(1).gold, goldBefore + gold);

    const auto dead = peers_[1]->expect<ServerPushPVPMultiPlayModeSetleAccountInfoResponse>();
    ASSERT_TRUE(dead.settlement.has_value());
    EXPECT_EQ(dead.settlement->gold, static_cast<std::uint32_t>(server_->account(2).gold));

    EXPECT_EQ(server_->account(2).part<PvpStanding>().losses, 1);
    EXPECT_EQ(server_->account(3).part<PvpStanding>().escapes, 1);
    EXPECT_EQ(server_->account(1).part<PvpStanding>().bestRank, 1U);

    // The same game again pays and tells nothing.
    settle();
    const auto again = peers_[0]->receive();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->as<GetAccountInfoTeleResponse>(), nullptr);
    EXPECT_EQ(server_->account(1).gold, goldBefore + gold);
    EXPECT_EQ(server_->account(1).part<PvpStanding>().gamesSettled, 1U);
}

} // namespace
} // namespace grumbleton::server
