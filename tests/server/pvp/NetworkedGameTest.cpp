#include <gmock/gmock.h>

#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <map>
#include <numeric>
#include <optional>
#include <thread>

#include "net/RoomMessages.h"
#include "server/topics/pvp/Ladder.h"
#include "server/topics/ranking/ComputerPlayers.h"
#include "tests/server/ServerTest.h"
#include "tests/server/pvp/TableHarness.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;

/// The role that the seat heard named for each seat that fell, by seat: none when the death did
/// not come right after a role list of that seat alone.
std::map<int, GameRole> rolesOfTheFallen(const SeatLog& log) {
    std::map<int, GameRole> told;
    const TelegramBase* before = nullptr;
    for (const auto& message : log.messages) {
        const auto* status = message->as<PlayerEnterCertainStatusResponse>();
        if (status != nullptr && status->m_PlayStatusID == PlayerStatusDead) {
            const auto* roles = before != nullptr ? before->as<GameRolesGotResponse>() : nullptr;
            const bool named = roles != nullptr && roles->roles.count() == 1 &&
                               roles->roles[0].seat == status->m_SeatNumber;
            told.emplace(status->m_SeatNumber, named ? roles->roles[0].role : GameRoleNone);
        }
        before = message.get();
    }
    return told;
}

GameRole dealtRole(const SeatLog& log) {
    const auto* roles = log.first<GameRolesGotResponse>();
    if (roles != nullptr) {
        for (const auto& entry : roles->roles) {
            if (entry.seat == log.seat) {
                return entry.role;
            }
        }
    }
    return GameRoleNone;
}

class NetworkedGameTest : public ServerTest {
protected:
    NetworkedGameTest() {
        settings_.matchWait = 200ms;
        settings_.heartbeat = 100ms;
        settings_.loadingWait = 20s;
        settings_.gameClock = &racing_;
        settings_.gameSeed = 5;
        restart();
    }

    std::vector<std::unique_ptr<TestPeer>> players(int count) {
        std::vector<std::unique_ptr<TestPeer>> peers;
        for (int player = 0; player < count; ++player) {
            peers.push_back(std::make_unique<TestPeer>(server_->port()));
            logins_.push_back(peers.back()
                                  ->logInAsGuest("device-" + std::to_string(++devices_))
                                  .account.playerID);
        }
        return peers;
    }

    /// Joins them all to one room of the mode, and waits for its start.
    static void match(const std::vector<std::unique_ptr<TestPeer>>& peers, GameRoomMode mode,
                      PVPModeSelectRoomType level = PVPModeSelectRoomType::MultiPlayer) {
        for (const auto& peer : peers) {
            ASSERT_FALSE(
                peer->ask<QuickJoinRoomResponse>(QuickJoinRoomRequest(mode, level)).failed());
        }
        for (const auto& peer : peers) {
            while (true) {
                const auto message = peer->receive();
                ASSERT_NE(message, nullptr);
                if (message->as<StartedGameFromRoomGotResponse>() != nullptr ||
                    message->as<StartGaneFromRoomResponse>() != nullptr) {
                    break;
                }
            }
        }
    }

    /// A free duel of one person against the computer, on the real clock at a duel's answer pace,
    /// with the person's table loaded.
    std::unique_ptr<TestPeer> startPacedDuel() {
        settings_.gameClock = nullptr;
        settings_.gamePace = 20;
        settings_.answerPace = 30;
        restart();
        auto peers = players(1);
        match(peers, GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree);
        peers[0]->send(ClientNoticeServerLoadingEndAndGameStartRequest());
        return std::move(peers[0]);
    }

    static int ownSeat(const GameStartGotResponse& start) {
        return start.players.at(0).playerID == kPlayer ? start.players.at(0).seat
                                                       : start.players.at(1).seat;
    }

    using HeroQuestion = BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse;
    using HeroesChosen = BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse;

    /// Reads the person's messages until the heroes chosen for its seat, after `asked` has heard
    /// the table ask it for them; none if the game ended first.
    static std::optional<HeroesChosen> heroesChosenFor(
        TestPeer& person, const std::function<void(const HeroQuestion&)>& asked) {
        int seat = -1;
        bool wasAsked = false;
        while (const auto message = person.receive()) {
            if (const auto* start = message->as<GameStartGotResponse>()) {
                seat = ownSeat(*start);
            }
            const auto* ask = message->as<HeroQuestion>();
            if (ask != nullptr && ask->seat == seat && !wasAsked) {
                wasAsked = true;
                asked(*ask);
            }
            const auto* chosen = message->as<HeroesChosen>();
            if (chosen != nullptr && chosen->seat == seat && wasAsked) {
                return *chosen;
            }
            if (isGameEnd(*message)) {
                break;
            }
        }
        return std::nullopt;
    }

    /// In a paced duel, the person picks the first hero offered once `beforePicking` is done, and
    /// the server takes that pick as theirs.
    void expectOwnPickAfter(const std::function<void(TestPeer&)>& beforePicking) {
        const auto person = startPacedDuel();
        std::uint16_t picked = 0;
        const auto chosen = heroesChosenFor(*person, [&](const HeroQuestion& ask) {
            beforePicking(*person);
            picked = ask.heroIDs.front();
            person->send(GamePlayerSelectPreselectionHeroWhen1V1SelectHeroRequest({picked}));
        });
        ASSERT_TRUE(chosen.has_value()) << "the person was never asked";
        EXPECT_THAT(chosen->heroIDs, testing::ElementsAre(picked));
        person->send(ClientNoticeServerCurrentPlayerQuitGameRequest());
    }

    /// Plays every seat on a thread of its own; `quitter` quits after a few messages.
    static std::vector<SeatLog> play(const std::vector<std::unique_ptr<TestPeer>>& peers,
                                     int quitter = -1) {
        std::vector<std::future<SeatLog>> seats;
        for (std::size_t index = 0; index < peers.size(); ++index) {
            const auto quitAfter =
                static_cast<int>(index) == quitter ? std::optional<std::size_t>(40) : std::nullopt;
            seats.push_back(std::async(std::launch::async, [&, index, quitAfter] {
                return playSeat(*peers[index], static_cast<PlayerId>(index + 1), quitAfter);
            }));
        }
        std::vector<SeatLog> logs;
        for (auto& seat : seats) {
            logs.push_back(seat.get());
        }
        return logs;
    }

    RacingClock racing_;
    int devices_ = 0;
    /// The player ids of the logins, in order: after the first game, a new one's id comes after
    /// those of the boards' players.
    std::vector<PlayerId> logins_;
};

TEST_F(NetworkedGameTest, AMatchIsPlayedToItsEndSettledOnceAndNobodyHearsWhatIsHidden) {
    const auto peers = players(2);
    match(peers, GameRoomMode::FivePlayers);
    // The server speaks up while the tables load.
    peers[0]->expect<ServerSendClientHeartbeatInfoResponse>();
    const std::vector<SeatLog> logs = play(peers);

    for (const SeatLog& log : logs) {
        SCOPED_TRACE(log.player);
        const auto* start = log.first<GameStartGotResponse>();
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(start->players.size(), 5U);
        EXPECT_GE(log.seat, 0);
        EXPECT_THAT(hiddenThingsHeard(log, false), testing::IsEmpty());
        ASSERT_NE(log.end, nullptr);
        const auto* over = log.end->as<GamePVPStandardModeOverResponse>();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->players.size(), 5U);

        const PvpStanding standing = server_->account(log.player).part<PvpStanding>();
        EXPECT_EQ(standing.gamesSettled, 1U);
        EXPECT_EQ(standing.wins + standing.losses, 1);
        // The second number of a line is the change of score, which the stored score holds.
        const auto line = std::ranges::find(over->players, log.player,
                                            &SinglePlayerGamePVPModeWinOrLoseInfo::playerID);
        ASSERT_NE(line, over->players.end());
        EXPECT_EQ(line->score, standing.score);
        EXPECT_EQ(line->result == SinglePlayerGamePVPModeWinOrLoseInfo::kWon, standing.wins == 1);
    }

    // Whoever falls shows the whole table the role they were dealt, as they fall.
    const std::map<int, GameRole> fallen = rolesOfTheFallen(logs[0]);
    EXPECT_TRUE(std::ranges::any_of(fallen, [](const auto& seat) {
        return seat.second != GameRoleLord && seat.second != GameRoleNone;
    })) << "nobody but the Boss fell";
    for (const SeatLog& log : logs) {
        EXPECT_EQ(rolesOfTheFallen(log), fallen);
        if (fallen.contains(log.seat)) {
            EXPECT_EQ(fallen.at(log.seat), dealtRole(log));
        }
    }
    EXPECT_EQ(std::ranges::count(fallen, GameRoleNone, &std::pair<const int, GameRole>::second), 0);

    // What was settled outlives the server, and puts its player on the ladder at the login: behind
    // the boards' computer players, whom the first game made, and ahead of the other person.
    restart();
    const PvpStanding standing = server_->account(1).part<PvpStanding>();
    EXPECT_EQ(standing.gamesSettled, 1U);
    const AccountInfo profile = TestPeer(server_->port()).logInAsGuest("device-1").account;
    EXPECT_EQ(profile.standardRank, kComputerPlayers + 1U);
    EXPECT_EQ(profile.standardScore, standing.score);
    EXPECT_EQ(profile.multiplayerBestScore, static_cast<std::uint32_t>(standing.bestScore));
}

TEST(WireCheckTest, ARoleToldToOthersMustBeFollowedByThatSeatsDeath) {
    const GameRolesGotResponse told({{.seat = 2, .role = GameRoleGuard}});
    const PlayerEnterCertainStatusResponse dying(2, PlayerStatusDying, kNoSeatNumber);
    const PlayerEnterCertainStatusResponse dead(2, PlayerStatusDead, kNoSeatNumber);
    const PlayerEnterCertainStatusResponse otherDead(3, PlayerStatusDead, kNoSeatNumber);
    // The server's own, which may come between any two messages of the game.
    const ServerSendClientHeartbeatInfoResponse heartbeat;
    const OtherPlayerChatInputInfoGotResponse typed(4, "gg");
    const struct {
        std::vector<const TelegramBase*> heard;
        bool leaks;
    } cases[] = {
        {{&told, &dead}, false},
        {{&dying, &told, &dead}, false},
        {{&told, &heartbeat, &typed, &dead}, false},
        {{&told}, true},
        {{&told, &dying, &dead}, true},
        {{&told, &otherDead}, true},
    };
    for (const auto& [heard, leaks] : cases) {
        WireCheck check(false);
        check.setSeat(0);
        for (const TelegramBase* message : heard) {
            check.hear(*message);
        }
        EXPECT_EQ(!check.leaks().empty(), leaks) << heard.size();
    }
}

TEST_F(NetworkedGameTest, AGameRepeatsFromTheSeed) {
    std::vector<std::vector<TELE_DETAIL_TYPE>> runs;
    for (int run = 0; run < 2; ++run) {
        restart(); // The game's numbers, and so its chance, start again.
        devices_ = 0;
        const auto peers = players(2);
        match(peers, GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree);
        const std::vector<SeatLog> logs = play(peers);
        ASSERT_NE(logs[0].end, nullptr);
        EXPECT_NE(logs[0].end->as<ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>(),
                  nullptr);
        for (const SeatLog& log : logs) {
            EXPECT_THAT(hiddenThingsHeard(log, true), testing::IsEmpty());
        }
        runs.push_back(logs[0].types);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(NetworkedGameTest, ASeatThatQuitsIsPlayedOnAndCountedAsAnEscape) {
    const auto peers = players(3);
    match(peers, GameRoomMode::FivePlayers);
    const std::vector<SeatLog> logs = play(peers, 0);
    EXPECT_EQ(logs[0].end, nullptr);
    for (std::size_t others = 1; others < logs.size(); ++others) {
        ASSERT_NE(logs[others].end, nullptr);
        EXPECT_NE(logs[others].end->as<GamePVPStandardModeOverResponse>(), nullptr);
    }
    // The others' settlements are stored with the game's end, which has come by now.
    const PvpStanding leaver = server_->account(1).part<PvpStanding>();
    EXPECT_EQ(leaver.gamesSettled, 1U);
    EXPECT_EQ(leaver.escapes + leaver.losses, 1); // Dead already, or escaped.
    EXPECT_EQ(server_->account(2).part<PvpStanding>().gamesSettled, 1U);

    // The leaver may play again at once, once the game's last words have come.
    peers[0]->send(
        QuickJoinRoomRequest(GameRoomMode::FivePlayers, PVPModeSelectRoomType::MultiPlayer));
    EXPECT_FALSE(awaitAmongOthers<QuickJoinRoomResponse>(*peers[0]).failed());
}

// A duel's seat that has lost a hero plays on with its next one, so its player is alive when
// leaving: an escape, whatever the computer then makes of the seat, which earns it nothing.
TEST_F(NetworkedGameTest, LeavingADuelAfterLosingAHeroIsAnEscapeThatEarnsNothing) {
    // On the real clock, paced, so that the leaver is gone before its next hero can fall too.
    settings_.gameClock = nullptr;
    settings_.gamePace = 100;
    restart();
    const auto peers = players(2);
    match(peers, GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree);
    const std::array goldBefore{server_->account(logins_[0]).gold,
                                server_->account(logins_[1]).gold};
    std::atomic<int> leaver = -1;
    // The first seat to fall quits once play goes on with its next hero.
    const auto quitsOnceItsNextHeroPlays = [&leaver](int index) {
        return [&leaver, index, fell = false, replaced = false](const SeatLog& log) mutable {
            const TelegramBase& last = *log.messages.back();
            const auto* status = last.as<PlayerEnterCertainStatusResponse>();
            fell = fell || (status != nullptr && status->m_PlayStatusID == PlayerStatusDead &&
                            status->m_SeatNumber == log.seat);
            const auto* next = last.as<GameBossSelectedHeroGotResponse>();
            replaced = replaced || (fell && next != nullptr && next->hero.seat == log.seat);
            int nobody = -1;
            return replaced && last.as<PlayerEnterCertainStageResponse>() != nullptr &&
                   leaver.compare_exchange_strong(nobody, index);
        };
    };
    std::vector<std::future<SeatLog>> seats;
    for (int index = 0; index < 2; ++index) {
        seats.push_back(std::async(std::launch::async, [&, index] {
            return playSeatUntil(*peers[static_cast<std::size_t>(index)], logins_[index],
                                 quitsOnceItsNextHeroPlays(index));
        }));
    }
    std::vector<SeatLog> logs;
    for (auto& seat : seats) {
        logs.push_back(seat.get());
    }
    ASSERT_NE(leaver, -1) << "no seat lost a hero before the duel ended";
    const auto index = static_cast<std::size_t>(leaver.load());
    EXPECT_EQ(logs[index].end, nullptr);
    ASSERT_NE(logs[1 - index].end, nullptr);
    EXPECT_NE(logs[1 - index].end->as<ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>(),
              nullptr);

    const Account account = server_->account(logins_[index]);
    const PvpStanding& standing = account.part<PvpStanding>();
    EXPECT_EQ(standing.gamesSettled, 1U);
    EXPECT_EQ(standing.escapes, 1);
    EXPECT_EQ(standing.wins + standing.losses, 0);
    const auto sum = [](const std::vector<std::uint16_t>& counts) {
        return std::accumulate(counts.begin(), counts.end(), 0);
    };
    EXPECT_EQ(sum(standing.duelEscapes), 1);
    EXPECT_EQ(sum(standing.duelWins) + sum(standing.duelLosses), 0);
    EXPECT_EQ(standing.duelStreak, 0);
    EXPECT_EQ(account.gold, goldBefore.at(index));
}

TEST_F(NetworkedGameTest, PeopleWhoOwnTheSameHeroesAreOfferedDifferentOnesAndNoHeroSitsTwice) {
    const auto peers = players(3);
    match(peers, GameRoomMode::FivePlayers);
    const std::vector<SeatLog> logs = play(peers);

    std::vector<std::uint16_t> offered;
    for (const SeatLog& log : logs) {
        const auto* offer = log.first<GameHerosGotResponse>();
        ASSERT_NE(offer, nullptr) << log.player << " was offered no heroes";
        for (const auto& slot : offer->heroes) {
            if (slot.offered) {
                offered.push_back(slot.heroID);
            }
        }
    }
    std::vector<std::uint16_t> seated;
    const auto* boss = logs[0].first<GameBossSelectedHeroGotResponse>();
    const auto* others = logs[0].first<GamePlayerSelectedHeroGotResponse>();
    ASSERT_NE(boss, nullptr);
    ASSERT_NE(others, nullptr);
    seated.push_back(boss->hero.heroID);
    for (const auto& seat : others->heroes) {
        seated.push_back(seat.heroID);
    }
    EXPECT_EQ(seated.size(), 5U);
    for (auto* heroes : {&offered, &seated}) {
        std::ranges::sort(*heroes);
        EXPECT_TRUE(std::ranges::adjacent_find(*heroes) == heroes->end())
            << testing::PrintToString(*heroes);
    }
}

TEST_F(NetworkedGameTest, APlayerAloneGetsAGameThatEndsAsItsModeSays) {
    {
        const auto peers = players(1);
        match(peers, GameRoomMode::SevenPlayers);
        const SeatLog log = play(peers).at(0);
        ASSERT_NE(log.end, nullptr);
        EXPECT_NE(log.end->as<GamePVPCustomModeOverResponse>(), nullptr)
            << "nobody but the computer: settled without rewards";
        const PvpStanding standing = server_->account(1).part<PvpStanding>();
        EXPECT_EQ(standing.gamesSettled, 1U);
        EXPECT_EQ(standing.score, 0);
    }
    {
        const auto peers = players(1);
        match(peers, GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneRank);
        const SeatLog log = play(peers).at(0);
        ASSERT_NE(log.end, nullptr);
        const auto* over = log.end->as<ServerNoticeClientPVPStandard1V1RankModeGameOverResponse>();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->outcome.livesLeft, over->outcome.result == 1 ? 3 : 2);
        EXPECT_EQ(server_->account(logins_.back()).part<PvpStanding>().runLives,
                  over->outcome.livesLeft);
    }
}

TEST_F(NetworkedGameTest, AGameThatEveryPersonLeavesEndsAtOnceAsTheirEscape) {
    const auto sum = [](const std::vector<std::uint16_t>& counts) {
        return std::accumulate(counts.begin(), counts.end(), 0);
    };
    const std::pair<GameRoomMode, PVPModeSelectRoomType> games[] = {
        {GameRoomMode::FivePlayers, PVPModeSelectRoomType::MultiPlayer},
        {GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree}};
    for (const auto& [mode, level] : games) {
        SCOPED_TRACE(static_cast<int>(mode));
        const auto peers = players(1);
        match(peers, mode, level);
        play(peers, 0);
        // Once the server has answered a later request, it has handled the quit.
        peers[0]->send(GetAccountInfoTeleRequest());
        awaitAmongOthers<GetAccountInfoTeleResponse>(*peers[0]);
        const PvpStanding standing = server_->account(logins_.back()).part<PvpStanding>();
        EXPECT_EQ(standing.gamesSettled, 1U);
        EXPECT_EQ(standing.escapes + standing.losses, 1);
        // The record by role, which the choosers show, counts the game as well.
        const bool isDuel = mode == GameRoomMode::OneVersusOne;
        EXPECT_EQ(sum(isDuel ? standing.duelEscapes : standing.roomEscapes), standing.escapes);
        EXPECT_EQ(sum(isDuel ? standing.duelLosses : standing.roomLosses), standing.losses);
    }
}

TEST_F(NetworkedGameTest, ARoomWithAHostPlaysWithTheComputerInItsOpenSeatsAndTheTableHearsChat) {
    const auto peers = players(2);
    for (const auto& peer : peers) {
        peer->ask<QuickJoinRoomResponse>(
            QuickJoinRoomRequest(GameRoomMode::Custom, PVPModeSelectRoomType::MultiPlayer));
    }
    peers[0]->expect<JoinedRoomGotResponse>();
    for (std::uint8_t seat = 4; seat <= 7; ++seat) {
        peers[0]->ask<ChangeSeatStatusResponse>(ChangeSeatStatusRepuest(seat));
        peers[1]->expect<RoomSeatStatusChangeGotResponse>();
    }
    peers[1]->ask<ReadyInRoomResponse>(ReadyInRoomRequest());
    peers[0]->expect<ReadyInRoomGotResponse>();
    peers[0]->send(StartGaneFromRoomRequest());
    peers[0]->expect<JoinedRoomGotResponse>();
    EXPECT_FALSE(peers[0]->expect<StartGaneFromRoomResponse>().failed());
    peers[1]->expect<JoinedRoomGotResponse>();
    peers[1]->expect<StartedGameFromRoomGotResponse>();

    auto guest = std::async(std::launch::async, [&] { return playSeat(*peers[1], 2); });
    const SeatLog host = playSeat(*peers[0], 1, std::nullopt, "well played");
    const SeatLog guestLog = guest.get();
    for (const SeatLog* log : {&host, &guestLog}) {
        ASSERT_NE(log->end, nullptr);
        const auto* over = log->end->as<GamePVPStandardModeOverResponse>();
        ASSERT_NE(over, nullptr);
        EXPECT_EQ(over->players.size(), 3U);
        EXPECT_THAT(hiddenThingsHeard(*log, false), testing::IsEmpty());
        const auto* line = log->first<OtherPlayerChatInputInfoGotResponse>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->playerID, 1);
        EXPECT_EQ(line->message, "well played");
    }
}

TEST_F(NetworkedGameTest, ASeatWhoseConnectionDropsIsPlayedOnAndCountedAsAnEscape) {
    auto peers = players(2);
    match(peers, GameRoomMode::FivePlayers);
    auto other = std::async(std::launch::async, [&] { return playSeat(*peers[1], 2); });
    // This seat's table never says it has loaded, so the game waits on it until its connection
    // is gone. (Gone once the game runs, the seat could fall before the server hears of it, and
    // leaving after dying is no escape.)
    peers[0].reset();

    const SeatLog log = other.get();
    ASSERT_NE(log.end, nullptr);
    EXPECT_NE(log.end->as<GamePVPStandardModeOverResponse>(), nullptr);
    const PvpStanding dropped = server_->account(1).part<PvpStanding>();
    EXPECT_EQ(dropped.gamesSettled, 1U);
    EXPECT_EQ(dropped.escapes, 1);
    EXPECT_EQ(server_->account(2).part<PvpStanding>().gamesSettled, 1U);
}

// Once judgements have used up the deck, nobody may be able to hurt anybody any more, and a game
// would go on for ever: one still undecided after the most rounds ends, and nobody has won it.
TEST_F(NetworkedGameTest, AGameStillUndecidedAfterTheMostRoundsEndsWithNobodyWinning) {
    settings_.mostRounds = 1; // No duel is decided within a round.
    restart();
    const auto peers = players(2);
    match(peers, GameRoomMode::OneVersusOne, PVPModeSelectRoomType::OneVersusOneFree);
    const std::vector<SeatLog> logs = play(peers);
    for (const SeatLog& log : logs) {
        SCOPED_TRACE(log.player);
        ASSERT_NE(log.end, nullptr);
        const auto* over = log.end->as<ServerNoticeClientPVPStandard1V1FreeModeGameOverResponse>();
        ASSERT_NE(over, nullptr);
        ASSERT_EQ(over->players.size(), 2U);
        for (const auto& line : over->players) {
            EXPECT_EQ(line.result, SinglePlayerGamePVPModeWinOrLoseInfo::kLost);
        }
        const PvpStanding standing = server_->account(log.player).part<PvpStanding>();
        EXPECT_EQ(standing.gamesSettled, 1U);
        EXPECT_EQ(standing.losses, 1);
    }
    // The game is over for the server too: its players may join another at once.
    peers[0]->send(
        QuickJoinRoomRequest(GameRoomMode::FivePlayers, PVPModeSelectRoomType::MultiPlayer));
    EXPECT_FALSE(awaitAmongOthers<QuickJoinRoomResponse>(*peers[0]).failed());
}

// On the time of day: a person who lets a question go by is answered for once their time is up,
// which the answer pace shortens (a duel gives 30 s).
TEST_F(NetworkedGameTest, APersonsTimeToAnswerPassesAsFastAsTheAnswerPaceSays) {
    const auto person = startPacedDuel();
    std::chrono::steady_clock::time_point asked;
    const auto chosen = heroesChosenFor(
        *person, [&](const HeroQuestion&) { asked = std::chrono::steady_clock::now(); });
    ASSERT_TRUE(chosen.has_value()) << "the person was never asked";
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 10s) << "chosen for the person";
    person->send(ClientNoticeServerCurrentPlayerQuitGameRequest());
}

// The table counts twice the time to answer down for a choice before play, so a pick made after
// the time of an ordinary question, but within that, is the person's own.
TEST_F(NetworkedGameTest, APickOfTheDraftHasTwiceTheTimeOfAQuestionInPlay) {
    expectOwnPickAfter([](TestPeer&) {
        // A question in play waits 2 s here: the time to answer and its second of grace.
        std::this_thread::sleep_for(3s);
    });
}

// The wire does not number the questions: an answer of another kind, sent late to an earlier
// question, is not taken for the open one, which the person then answers themselves.
TEST_F(NetworkedGameTest, AnAnswerOfAnotherKindIsNotTakenForTheOpenQuestion) {
    expectOwnPickAfter([](TestPeer& person) {
        person.send(CurrentPlayerSelectOtherPlayerCardRequest({{.position = 0, .cardID = 0}}));
        std::this_thread::sleep_for(300ms);
    });
}

} // namespace
} // namespace grumbleton::server
