/*
 * Plays the tower through requests in the order that the server demands: choose heroes, start a
 * run, send a hero in, report the fight. Helpers wrap one request each, and tests check the reply,
 * the progress and the stored account after them. Much of the code repeats a request as a client
 * would after a lost reply, where the same answer must come back without a second charge or
 * payment. Some tests edit the account or move the clock to reach a state quickly.
 */
#include "data/GameTables.h"
#include "data/ShopTable.h"
#include "net/TowerMessages.h"
#include "server/Energy.h"
#include "server/topics/shop/Boosts.h"
#include "server/topics/tower/TowerRun.h"
#include "tests/server/topics/TopicTest.h"

namespace grumbleton::server {
namespace {

using namespace std::chrono_literals;
using Action = ClientGotServerGameVarezoPlayerProgressInfoRequest::Action;
using Report = ClientSendServerRemoteVarezoGameOverInfoRequest;
using Settlement = ClientSendServerRemoteVarezoGameOverInfoResponse;

constexpr std::uint16_t kRewardHero = 41; ///< Earned on floor 12.
constexpr std::uint16_t kCardSupply = 30; ///< Offered on floor 2 beside a heal of 1.

class TowerTest : public TopicTest {
protected:
    TowerTest() {
        // Takes three heroes because three is the smallest number of slots in the cases below, so
        // the whole list fits into a run.
        for (const auto& [id, hero] : account().heroes) {
            if (owned_.size() < 3) {
                owned_.push_back(id);
            }
        }
    }

    void edit(const std::function<void(Account&)>& change) {
        server_->editAccount(kPlayer, change);
    }

    // The default only reads. The two restart actions drop the run and its heroes, after which a
    // new list is accepted.
    GameVarezoProgressInfo progress(Action action = Action::Fetch) {
        return ask<ClientGotServerGameVarezoPlayerProgressInfoResponse>(
                   ClientGotServerGameVarezoPlayerProgressInfoRequest(action))
            .progress;
    }
    // Tells whether the list was accepted. The life of 99 sent with each hero is a false claim
    // that must not reach the run.
    bool takeHeroes(const std::vector<std::uint16_t>& ids) {
        ArrayList<SingleGameVarezoHeroInfo> heroes;
        for (const std::uint16_t id : ids) {
            heroes.add({id, 99}); // The server knows better.
        }
        return !ask<ClientSendServerPlayerSelectedHeroListInfoResponse>(
                    ClientSendServerPlayerSelectedHeroListInfoRequest(heroes))
                    .failed();
    }
    ClientSendStartVarezoGameInfoResponse start() {
        return ask<ClientSendStartVarezoGameInfoResponse>(ClientSendStartVarezoGameInfoRequest());
    }
    bool sendIn(std::uint16_t hero) {
        return !ask<ClientSendServerPlayerSelectedHeroIDInfoResponse>(
                    ClientSendServerPlayerSelectedHeroIDInfoRequest(hero))
                    .failed();
    }
    // The life is what the hero has left after the fight and is kept for the next floor. The
    // message takes the result last, but here it comes second so that life and supply can be left
    // out.
    Settlement report(std::uint16_t hero, std::uint8_t result, std::uint8_t life = 2,
                      std::uint16_t supply = 0) {
        return ask<Settlement>(Report(hero, life, supply, result));
    }
    // The list decides what is asked for: all heroes of the run revives them, an empty one gives
    // up the set for a new one, and a part of the run is refused.
    bool revive(ArrayList<std::uint16_t> heroes) {
        return !ask<ClientSendGameVarezoHeroReliveInfoResponse>(
                    ClientSendGameVarezoHeroReliveInfoRequest(std::move(heroes)))
                    .failed();
    }
    // 0xFF marks a hero who is not in the run. 0 would not do, as it is the life of one who is
    // fighting or has fallen.
    std::uint8_t lifeOf(std::uint16_t hero) {
        for (const SingleGameVarezoHeroInfo& entry : progress().towerHeroList) {
            if (entry.heroID == hero) {
                return entry.remainingLife;
            }
        }
        return 0xFF;
    }
    ArrayList<std::uint16_t> everyHero() const {
        ArrayList<std::uint16_t> ids;
        for (const std::uint16_t id : owned_) {
            ids.add(id);
        }
        return ids;
    }
    /// Heroes taken and a run started.
    void beginRun() {
        // A failed ASSERT leaves only this helper, which must therefore return void; the calling
        // test goes on.
        ASSERT_TRUE(takeHeroes(owned_));
        ASSERT_FALSE(start().failed());
    }

    std::vector<std::uint16_t> owned_;
};

TEST_F(TowerTest, ANewPlayerSeesEveryFloorWithItsBossAndNoRun) {
    const GameVarezoProgressInfo tower = progress();
    ASSERT_EQ(tower.floorBossInfo.size(), 12U);
    // Floors are counted from 1, so the keys run from 1 to 12.
    EXPECT_EQ(tower.floorBossInfo.at(1).bossHeroID, 1001);
    EXPECT_EQ(tower.floorBossInfo.at(12).bossHeroID, 1012);
    EXPECT_EQ(tower.floorBossInfo.at(2).supplies.count(), 2);
    EXPECT_EQ(tower.passedFloorCount, 0);
    EXPECT_TRUE(tower.towerHeroList.empty());
    EXPECT_EQ(tower.progressTail1, 3);
    EXPECT_EQ(tower.progressTail2, 3);
    EXPECT_EQ(tower.progressTail3, GameVarezoProgressInfo::kNewRun);
}

TEST_F(TowerTest, AFloorIsChargedOnceAndPaidOnceEvenWhenResentAfterTheServerRestarts) {
    ASSERT_TRUE(takeHeroes(owned_));
    const std::uint8_t fullLife = lifeOf(owned_[0]);
    // The report below leaves the hero with 2, so full life must be higher for that change to
    // show.
    ASSERT_GT(fullLife, 2);
    ASSERT_NE(fullLife, 99);
    // A run costs one of the three energy points: 3 before, 2 after.
    EXPECT_EQ(start().remainingEnergy, 2);
    EXPECT_EQ(start().remainingEnergy, 2) << "a run under way costs nothing more";

    const Account before = account();
    ASSERT_TRUE(sendIn(owned_[0]));
    EXPECT_EQ(lifeOf(owned_[0]), 0) << "in the fight";
    const Settlement first = report(owned_[0], Report::kWon);
    EXPECT_EQ(first.gold.base, 40);
    ASSERT_EQ(first.heroResults.count(), 1);

    peer_.reset();
    restart();
    logInAgain();
    // The whole encoded reply is compared, so the settlement has to survive the restart in the
    // database and be sent again rather than worked out anew for floor 2.
    EXPECT_EQ(encodeFrame(report(owned_[0], Report::kWon)), encodeFrame(first));
    EXPECT_EQ(account().gold, before.gold + first.gold.total());
    EXPECT_EQ(account().heroes.at(owned_[0]).experience, first.heroResults[0].experienceAfter);
    const GameVarezoProgressInfo after = progress();
    EXPECT_EQ(after.passedFloorCount, 1);
    EXPECT_EQ(after.progressTail3, GameVarezoProgressInfo::kRunInProgress);
    // The hero who fought keeps the reported life; the others stay at full life.
    EXPECT_EQ(lifeOf(owned_[0]), 2);
    EXPECT_EQ(lifeOf(owned_[1]), fullLife);
    const AccountInfo profile =
        ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest()).account;
    EXPECT_EQ(profile.towerFloor, 2) << "the floor to play next";
    EXPECT_EQ(profile.towerBestFloor, 1);
    EXPECT_EQ(profile.towerHeroes.size(), owned_.size());
}

// The offer and a double gold bought for a time each pay the floor's gold once more, on lines of
// their own.
TEST_F(TowerTest, WhileTheTowersOfferAndADoubleGoldRunAFloorPaysItsGoldOnceMoreForEachAndOnce) {
    // The test loads the tables itself to learn when the offer starts, instead of repeating a time
    // that the data may change.
    GameTables tables(GameTables::packagedLoader());
    tables.loadAllData();
    const auto& offers = tables.shop().offers();
    const auto offer = std::ranges::find(offers, FirstChargeCommodityEnum::Tower,
                                         &GameFirstChargeLocalDetailInfo::FirstChargeCommodityType);
    ASSERT_NE(offer, offers.end());
    // The clock has to be set before the boost is granted, because the boost is counted from the
    // current calendar time.
    clock_.setCalendarTime(std::chrono::seconds(offer->FirstChargeCommodityStartTime) + 1h);
    server_->editAccount(kPlayer, [this](Account& edited) {
        grantBoost(edited, GameBufferMarkEnumType::DoubleGoldTime, 24 * 3600,
                   clock_.calendarSeconds());
    });
    beginRun();
    const Account before = account();
    ASSERT_TRUE(sendIn(owned_[0]));
    const Settlement won = report(owned_[0], Report::kWon);
    // 40 is the floor's own gold; the offer and the boost add 40 each on separate lines, and the
    // remaining line stays 0.
    EXPECT_EQ(won.gold, (GameRewardAssembleInfo{40, 0, 40, 40}));
    EXPECT_EQ(account().gold, before.gold + won.gold.total());

    peer_.reset();
    restart();
    logInAgain();
    EXPECT_EQ(encodeFrame(report(owned_[0], Report::kWon)), encodeFrame(won));
    EXPECT_EQ(account().gold, before.gold + won.gold.total()) << "paid once";
}

// The steps build on one another, so each refusal is checked at the point of the run where that
// request does not belong. The accepted ones in between move the run on.
TEST_F(TowerTest, RequestsOutsideTheRunAreRefusedAndChangeNothing) {
    EXPECT_TRUE(start().failed()) << "no heroes yet";
    EXPECT_FALSE(takeHeroes({owned_[0], owned_[0]})) << "twice the same";
    EXPECT_FALSE(takeHeroes({owned_[0], 1001})) << "a boss";
    ASSERT_TRUE(takeHeroes(owned_));
    EXPECT_TRUE(takeHeroes(owned_)) << "the same list again, after a lost reply";
    EXPECT_FALSE(takeHeroes({owned_[0]})) << "another list before the run";
    ASSERT_FALSE(start().failed());
    EXPECT_FALSE(takeHeroes(owned_)) << "a run is under way";
    EXPECT_TRUE(report(owned_[0], Report::kWon).failed()) << "never sent in";
    EXPECT_FALSE(sendIn(kRewardHero)) << "not in the run";
    ASSERT_TRUE(sendIn(owned_[0]));
    EXPECT_TRUE(sendIn(owned_[0])) << "the same hero again, after a lost reply";
    // Neither this report nor the one with an unknown result settles the fight, so no floor counts
    // as passed at the end.
    EXPECT_TRUE(report(owned_[1], Report::kWon).failed()) << "another hero";
    EXPECT_TRUE(report(owned_[0], 7).failed()) << "no such result";
    EXPECT_EQ(progress().passedFloorCount, 0);
}

TEST_F(TowerTest, MoreHeroesOwnedOpenMoreSlots) {
    const struct {
        std::uint16_t owned;
        // The fourth slot opens at six heroes and the sixth at fifteen; thirty heroes open no
        // more.
        std::uint16_t slots;
    } cases[] = {{5, 3}, {6, 4}, {14, 5}, {15, 6}, {30, 6}};
    for (const auto& [owned, slots] : cases) {
        edit([owned](Account& player) {
            player.heroes.clear();
            for (std::uint16_t id = 1; id <= owned; ++id) {
                player.heroes[id] = {};
            }
        });
        std::vector<std::uint16_t> ids;
        // Asks for one hero more than there are slots, within what is owned. With 5 owned and 3
        // slots, ids 1 to 4 are refused, then 1 to 3 accepted. The type is spelled out because
        // slots + 1 is an int.
        for (std::uint16_t id = 1; id <= std::min<std::uint16_t>(owned, slots + 1); ++id) {
            ids.push_back(id);
        }
        if (ids.size() > slots) {
            EXPECT_FALSE(takeHeroes(ids)) << owned << " owned";
            ids.pop_back();
        }
        EXPECT_TRUE(takeHeroes(ids)) << owned << " owned";
        // Clears the list; otherwise the next case would be refused for naming other heroes before
        // the run.
        progress(Action::Restart);
    }
}

TEST_F(TowerTest, WithoutEnergyANewRunIsRefusedWithItsCodeUntilTheEnergyComesBack) {
    // Three runs use up the three energy points, and restarting gives none back.
    for (int run = 0; run < 3; ++run) {
        beginRun();
        progress(Action::Restart);
    }
    ASSERT_TRUE(takeHeroes(owned_));
    const auto refused = start();
    EXPECT_EQ(refused.getErrorCode(), kNoEnergy);
    EXPECT_EQ(progress().progressTail3, GameVarezoProgressInfo::kNewRun);
    clock_.advance(24h);
    // A day fills the energy up again to 3, and this run takes one.
    EXPECT_EQ(start().remainingEnergy, 2);
}

TEST_F(TowerTest, ASupplyIsTakenOnceFromThoseOfTheWonFloor) {
    beginRun();
    ASSERT_TRUE(sendIn(owned_[0]));
    // The floor still counts as won although the supply is not on offer there, so the next fight
    // is on floor 2.
    report(owned_[0], Report::kWon, 1, kCardSupply); // Floor 1 offers none.
    EXPECT_FALSE(account().specialCards.contains(kCardSupply));

    ASSERT_TRUE(sendIn(owned_[0]));
    // Supply 1 is the heal on floor 2: the hero reports a life of 1 and ends with 2. Only the
    // first supply is then marked as taken.
    report(owned_[0], Report::kWon, 1, 1);
    EXPECT_EQ(lifeOf(owned_[0]), 2) << "healed by 1";
    const GameVarezoProgressInfo tower = progress();
    EXPECT_TRUE(tower.floorBossInfo.at(2).supplies[0].taken);
    EXPECT_FALSE(tower.floorBossInfo.at(2).supplies[1].taken);

    ASSERT_TRUE(sendIn(owned_[1]));
    // A lost fight on floor 3 leaves the count of passed floors at 2.
    report(owned_[1], Report::kLost, 0);
    EXPECT_EQ(lifeOf(owned_[1]), 0);
    EXPECT_EQ(progress().passedFloorCount, 2);
}

TEST_F(TowerTest, RevivalChargesTheCurrentFloorsPriceAndRestructuringNeedsItsVipLevel) {
    beginRun();
    for (const std::uint16_t hero : owned_) {
        ASSERT_TRUE(sendIn(hero));
        report(hero, Report::kLost, 0);
    }
    // 22 pays for two revivals at 10. When the balance stays at 12 after the resend, that is
    // because nothing was charged, not because the money ran out.
    edit([](Account& player) { player.diamonds = 22; });
    EXPECT_FALSE(revive({owned_[0]})) << "not every hero of the run";
    ASSERT_TRUE(revive(everyHero()));
    EXPECT_EQ(account().diamonds, 12) << "floor 1 costs 10";
    EXPECT_GT(lifeOf(owned_[2]), 0);
    EXPECT_EQ(progress().progressTail3, GameVarezoProgressInfo::kNewRun);
    EXPECT_TRUE(revive(everyHero())) << "sent again after a lost reply: done already";
    EXPECT_EQ(account().diamonds, 12) << "and not charged again";
    // One hero has to be down again, or the request would count as done already and succeed
    // without a charge. 9 is one short of the price.
    edit([](Account& player) {
        player.diamonds = 9;
        player.part<TowerRun>().heroes[0].remainingLife = 0;
    });
    EXPECT_FALSE(revive(everyHero())) << "too few diamonds";

    edit([](Account& player) { player.diamonds = 100; });
    EXPECT_FALSE(revive({})) << "below the VIP level";
    // The account stores VIP points, not a level, and 2000 are enough here. The new set then costs
    // 50 of the 100 diamonds.
    edit([](Account& player) { player.vipValue = 2000; });
    ASSERT_TRUE(revive({}));
    EXPECT_EQ(account().diamonds, 50);
    EXPECT_TRUE(progress().towerHeroList.empty());
    EXPECT_TRUE(revive({})) << "a new set sent again after a lost reply: done already";
    EXPECT_EQ(account().diamonds, 50) << "and not charged again";
    EXPECT_FALSE(revive(everyHero())) << "no heroes of the run to revive";
    EXPECT_TRUE(takeHeroes({owned_[1]}));
}

TEST_F(TowerTest, TheTopFloorGivesTheRewardHeroAndEndsTheClimb) {
    beginRun();
    // Skips the climb, so the next fight is on floor 12, the last.
    edit([](Account& player) { player.part<TowerRun>().passedFloors = 11; });
    ASSERT_FALSE(account().heroes.contains(kRewardHero));
    ASSERT_TRUE(sendIn(owned_[0]));
    EXPECT_EQ(report(owned_[0], Report::kWon).gold.base, 205);
    EXPECT_TRUE(account().heroes.contains(kRewardHero));
    EXPECT_FALSE(sendIn(owned_[1])) << "nothing left to climb";
    EXPECT_TRUE(start().failed());

    // Restarting clears the floor count and the heroes, while the best floor stays with the
    // profile.
    EXPECT_EQ(progress(Action::RestartFromSecondButton).passedFloorCount, 0);
    EXPECT_TRUE(progress().towerHeroList.empty());
    EXPECT_EQ(ask<GetAccountInfoTeleResponse>(GetAccountInfoTeleRequest()).account.towerBestFloor,
              12)
        << "the best climb outlives the run";
}

} // namespace
} // namespace grumbleton::server
