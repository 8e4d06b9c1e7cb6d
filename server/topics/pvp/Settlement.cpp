#include "server/topics/pvp/Settlement.h"

#include <algorithm>
#include <optional>

#include "data/DojoTable.h"
#include "data/Economy.h"
#include "data/GameTables.h"
#include "data/HeroExperience.h"
#include "data/ModeTable.h"
#include "net/SettlementMessages.h"
#include "server/BattleBonus.h"
#include "server/Exchange.h"
#include "server/Profile.h"
#include "server/Rewards.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/pvp/Hall.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/ComputerPlayers.h"
#include "server/topics/shop/BoostSales.h"

namespace grumbleton::server {
namespace {

/// The reward ids of the settlement lines: duels (mode 1 of the reward table) and the rest.
/// `eventGold` is the line of the mode's double gold offer while it runs, `boostGold` that of a
/// bought double gold that runs for a time.
struct RewardIds {
    std::uint8_t gold;
    std::uint8_t eventGold;
    std::uint8_t boostGold;
    std::uint8_t experience;
    std::uint8_t diamonds;
};
constexpr RewardIds kDuelRewards{1, 3, 6, 11, 21};
constexpr RewardIds kRoomRewards{1, 3, 10, 51, 61};

using Line = SinglePlayerGamePVPModeWinOrLoseInfo;

std::uint8_t resultOf(const SeatResult& seat) {
    return seat.escaped ? Line::kFled : seat.won ? Line::kWon : Line::kLost;
}

Outcome outcomeOf(const SeatResult& seat) {
    return seat.escaped ? Outcome::Fled : seat.won ? Outcome::Won : Outcome::Lost;
}

std::uint16_t narrow(std::uint32_t amount) {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(amount, 0xFFFF));
}

/// The hero's gain on its owner's account, with the lordship of the levels it completes; nothing
/// for a hero the player does not own, or no gain.
std::optional<GameSingleHeroGotExpInfo> trainHero(const GameTables& tables, Account& account,
                                                  std::uint16_t heroID, std::uint32_t amount) {
    const auto owned = account.heroes.find(heroID);
    if (owned == account.heroes.end() || amount == 0) {
        return std::nullopt;
    }
    const ModeTable& modes = tables.modes();
    OwnedHero& hero = owned->second;
    const HeroExperience before{hero.level, hero.experience,
                                heroLevelExperience(tables, hero.level)};
    const HeroExperience after =
        addHeroExperience(before, amount, modes.getGameHeroExpInfoArrayList());
    hero.level = after.level;
    hero.experience = after.experience;
    const std::uint32_t lordship = lordshipForHeroLevels(
        before.level, after.level, modes.getHeroLevelUpGotLordShipArrayList());
    account.lordshipPoints = static_cast<std::uint32_t>(balanceAfterReward(
        static_cast<std::int32_t>(account.lordshipPoints),
        static_cast<std::int32_t>(std::min<std::uint32_t>(lordship, kBalanceLimit))));
    return heroGainInfo(heroID, before, after);
}

struct WinnersPay {
    RewardIds ids;
    bool paysDoubleGold = false; ///< The mode's offer runs.
    std::uint16_t hero = 0;
};

/// Pays a winner the game's reward with what that player's lordship and boosts add, each on the
/// line that the settlement board shows for it: the gold of a running double gold on its own line
/// beside the offer's, the experience's bonuses in the game's bonus summary, which the hero gains
/// whole. The boards have no line for a lordship bonus of gold or diamonds, so it pays none.
/// Returns the experience with its bonuses.
GameRewardAssembleInfo payWinner(const Exchange& exchange, Account& account,
                                 const BattleReward& reward, const WinnersPay& pay, Line& line,
                                 ArrayList<GameSingleHeroGotExpInfo>& heroGains) {
    const BattleBonus bonus(exchange.tables(),
                            lordshipOf(exchange.tables(), account.lordshipPoints).level, account,
                            exchange.now());
    const std::uint32_t eventGold = pay.paysDoubleGold ? reward.gold : 0;
    const std::uint32_t boostGold = bonus.gold(reward.gold).boostBonus;
    const GameRewardAssembleInfo experience = bonus.experience(reward.experience);
    account.gold = balanceAfterReward(
        account.gold, static_cast<std::int32_t>(reward.gold + eventGold + boostGold));
    account.diamonds =
        balanceAfterReward(account.diamonds, static_cast<std::int32_t>(reward.diamonds));
    for (const auto& [id, amount] :
         {std::pair{pay.ids.gold, reward.gold}, std::pair{pay.ids.eventGold, eventGold},
          std::pair{pay.ids.boostGold, boostGold}}) {
        if (amount != 0) {
            line.goldRewards.add({id, narrow(amount)});
        }
    }
    if (reward.experience != 0) {
        line.otherRewards.add({pay.ids.experience, narrow(reward.experience)});
    }
    if (reward.diamonds != 0) {
        line.diamondRewards.add({pay.ids.diamonds, narrow(reward.diamonds)});
    }
    if (const auto gain = trainHero(exchange.tables(), account, pay.hero,
                                    static_cast<std::uint32_t>(experience.total()))) {
        heroGains.add(*gain);
    }
    return experience;
}

} // namespace

void settleGame(Exchange& exchange, const SettledGame& game) {
    readyLadder(exchange);
    Ladder& ladder = exchange.service<Hall>().ladder();
    const auto people =
        std::ranges::count_if(game.seats, [](const SeatResult& seat) { return seat.player != 0; });
    const bool isDuel = game.mode == GameRoomMode::OneVersusOne;
    // A match that found nobody but the computer pays nothing and leaves the ladder alone.
    const bool isPractice = !isDuel && people < 2;
    // Nor does a duel against the computer; and a rank duel's end tells no reward, only the run's
    // lives, so it pays none either.
    const bool isRankDuel = isDuel && game.level == PVPModeSelectRoomType::OneVersusOneRank;
    const bool paysWinners = people >= 2 && !isRankDuel;
    const RewardIds ids = isDuel ? kDuelRewards : kRoomRewards;
    // The duels' or the multiplayer games' offer, as it runs when the game ends: each winner's
    // gold once more, on a line of its own.
    const bool paysDoubleGold =
        paysWinners && offerIsOpen(exchange, isDuel ? FirstChargeCommodityEnum::OneVersusOne
                                                    : FirstChargeCommodityEnum::MultiPlayer);
    const int seatCount = static_cast<int>(game.seats.size());

    std::vector<Line> lines;
    std::vector<PlayerId> settled;
    // Per seat: what the hero played gained, and the experience with its bonuses, for that
    // player's own message.
    std::vector<ArrayList<GameSingleHeroGotExpInfo>> heroGains(game.seats.size());
    std::vector<GameRewardAssembleInfo> experience(game.seats.size());
    for (const SeatResult& seat : game.seats) {
        Line line{.playerID = seat.player != 0 ? seat.player : kComputerPlayerId,
                  .result = resultOf(seat)};
        if (seat.player == 0) {
            lines.push_back(line);
            continue;
        }
        Account& account = exchange.edit(seat.player);
        PvpStanding& standing = account.part<PvpStanding>();
        if (standing.lastSettledGame == game.id) {
            lines.push_back(line);
            continue;
        }
        standing.lastSettledGame = game.id;
        settled.push_back(seat.player);
        line.score = countGame(standing, isPractice ? GameRoomMode::None : game.mode,
                               outcomeOf(seat), seat.role);
        if (isRankDuel) {
            countRankDuel(standing, seat.won && !seat.escaped);
        }
        // Only games at a table with other people put a player on the ladder.
        if (standing.tableGames > 0) {
            ladder.update(seat.player, standing.score);
        }
        if (seat.won && !seat.escaped && paysWinners) {
            experience[lines.size()] = payWinner(
                exchange, account, exchange.tables().dojo().winReward(seatCount, seat.role),
                {.ids = ids, .paysDoubleGold = paysDoubleGold, .hero = seat.hero}, line,
                heroGains[lines.size()]);
        }
        lines.push_back(line);
    }
    // Ranks once every score of the game is in.
    for (Line& line : lines) {
        if (line.playerID == kComputerPlayerId) {
            continue;
        }
        line.rank = ladder.rankOf(line.playerID); // 0 for one who is not on the ladder
        if (std::ranges::find(settled, line.playerID) != settled.end()) {
            noteRank(exchange.edit(line.playerID).part<PvpStanding>(), line.rank);
        }
    }

    for (std::size_t index = 0; index < game.seats.size(); ++index) {
        const SeatResult& seat = game.seats[index];
        if (seat.player == 0 || std::ranges::find(settled, seat.player) == settled.end()) {
            continue;
        }
        const Account& account = exchange.edit(seat.player);
        const PvpStanding& standing = account.part<PvpStanding>();
        const LordshipProgress lordship = lordshipOf(exchange.tables(), account.lordshipPoints);
        if (seat.leftDead) {
            PlayerDeadQuitGameSetleAccountInfo after{
                .gold = static_cast<std::uint32_t>(std::max(account.gold, 0)),
                .diamonds = static_cast<std::uint32_t>(std::max(account.diamonds, 0)),
                .rank = lines[index].rank,
                .score = standing.score,
                .lordship = lordship,
                .heroResults = heroGains[index]};
            exchange.push(seat.player, ServerPushPVPMultiPlayModeSetleAccountInfoResponse(after));
            continue;
        }
        if (!seat.isPresent) {
            continue; // Escaped: the escape is counted, and nobody is at the table to hear.
        }
        if (isPractice) {
            exchange.push(seat.player, GamePVPCustomModeOverResponse(resultOf(seat)));
        } else if (isRankDuel) {
            ServerPVP1V1RankModeGameOverInfo outcome{.result = std::uint8_t(seat.won ? 1 : 0),
                                                     .livesLeft = standing.runLives};
            exchange.push(seat.player,
                          ServerNoticeClientPVPStandard1V1RankModeGameOverResponse(outcome));
        } else if (isDuel) {
            ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse over;
            for (Line line : lines) {
                line.rank = 0;
                line.score = 0;
                over.players.add(line);
            }
            over.experience = experience[index];
            over.heroResults = heroGains[index];
            over.lordship = lordship;
            over.winningStreak = standing.duelStreak;
            exchange.push(seat.player, over);
        } else {
            GamePVPStandardModeOverResponse over;
            for (const Line& line : lines) {
                over.players.add(line);
            }
            over.experience = experience[index];
            over.heroResults = heroGains[index];
            over.lordship = lordship;
            exchange.push(seat.player, over);
        }
    }
    // Each person's achievements and tasks, once, as their part of the game is newly settled,
    // heard after the game's end.
    for (const SeatResult& seat : game.seats) {
        if (seat.player == 0 || std::ranges::find(settled, seat.player) == settled.end()) {
            continue;
        }
        const bool won = seat.won && !seat.escaped;
        std::vector<ProgressEvent> events{{ProgressCounter::GamesPlayed}};
        if (!isDuel && !isPractice) {
            events.push_back({ProgressCounter::MultiplayerGames});
        }
        if (won) {
            events.push_back({ProgressCounter::GamesWon});
            if (isDuel) {
                events.push_back({ProgressCounter::DuelWins});
            } else if (!isPractice) {
                events.push_back({ProgressCounter::MultiplayerWins});
            }
        }
        recordProgress(exchange, seat.player, events);
    }
}

} // namespace grumbleton::server
