/*
 * Checks the tower's rules as plain functions and values, with no lobby or server. The tower()
 * helper builds the progress records that go into the floor, panel, slot and supply rules, while
 * the visit tests walk a TowerVisit from a hero's entry to the report and the next floor. The slot
 * and visit checks depend on their order, since calls such as fill() and goUp() change the object
 * that later lines read.
 */
#include <gtest/gtest.h>

#include "modes/tower/TowerRules.h"
#include "modes/tower/TowerVisit.h"

namespace grumbleton {
namespace {

using Look = TowerSlots::Look;

/// `floors` floors, those in `withSupplies` offering two.
GameVarezoProgressInfo tower(int floors, std::uint8_t passed,
                             ArrayList<SingleGameVarezoHeroInfo> heroes = {},
                             std::vector<std::uint8_t> withSupplies = {}) {
    GameVarezoProgressInfo progress;
    progress.passedFloorCount = passed;
    for (int number = 1; number <= floors; ++number) {
        const auto floor = static_cast<std::uint8_t>(number);
        progress.floorBossInfo[floor] = {floor, static_cast<std::uint16_t>(1000 + number), {}};
    }
    for (const std::uint8_t floor : withSupplies) {
        progress.floorBossInfo[floor].supplies = {{.supplyID = 1, .amount = 1},
                                                  {.supplyID = 30, .amount = 1}};
    }
    progress.towerHeroList = std::move(heroes);
    return progress;
}

// The floor is the one after those passed, held at the top: 3 gives 4, while 12 and 40 both give
// 12. No heroes asks for a selection, one living hero is enough to start, and all fallen or the
// top passed leaves a restart. Revival needs a fallen hero and at least one floor passed.
TEST(TowerRulesTest, TheFloorAndPanelFollowTheRun) {
    const struct {
        std::uint8_t passed;
        ArrayList<SingleGameVarezoHeroInfo> heroes;
        std::uint8_t floor;
        TowerPanelView view;
        bool revival;
    } cases[] = {
        {0, {}, 1, TowerPanelView::NeedSelect, false},
        {0, {{5, 3}}, 1, TowerPanelView::Start, false},
        {3, {{5, 0}, {6, 1}}, 4, TowerPanelView::Start, true},
        {3, {{5, 0}, {6, 0}}, 4, TowerPanelView::Restart, true},
        {0, {{5, 0}}, 1, TowerPanelView::Restart, false},
        {12, {{5, 2}}, 12, TowerPanelView::Restart, false},
        {40, {{5, 2}}, 12, TowerPanelView::Restart, false},
    };
    for (const auto& each : cases) {
        const GameVarezoProgressInfo progress = tower(12, each.passed, each.heroes);
        // The cast makes a failure print the count as a number; a std::uint8_t would print as a
        // character.
        EXPECT_EQ(currentTowerFloor(progress), each.floor) << int{each.passed};
        EXPECT_EQ(towerPanelViewOf(progress), each.view) << int{each.passed};
        EXPECT_EQ(isTowerRevivalOffered(progress), each.revival) << int{each.passed};
    }
}

TEST(TowerRulesTest, SlotsOpenForHeroesBoughtAndFillFromTheTop) {
    // Three slots are open from the start, and slots 3, 4 and 5 ask for 6, 10 and 15 heroes. Nine
    // heroes open slot 3 but not slot 4, which makes four to fill.
    TowerSlots before(tower(12, 0), {6, 10, 15}, 9);
    EXPECT_EQ(before.needCount(), 4);
    EXPECT_EQ(before.look(3), Look::Free) << "exactly enough heroes";
    EXPECT_EQ(before.look(4), Look::Locked);
    EXPECT_EQ(before.required(5), 15);
    EXPECT_EQ(before.fill(11), 0);
    EXPECT_EQ(before.fill(12), 1);
    before.empty(0);
    EXPECT_EQ(before.fill(13), 0) << "the top free slot first";

    // Two slots opened at once are both kept, each under its own index.
    TowerSlots shopping(tower(12, 0), {6, 10, 15}, 3);
    EXPECT_EQ(shopping.needCount(), 3);
    EXPECT_EQ(shopping.fill(1), 0);
    // Going from 3 heroes to 10 passes the marks 6 and 10 together. Five slots are then open, one
    // of them filled, so four are free. Only newly opened slots are returned, so the same count
    // again gives none.
    EXPECT_EQ(shopping.unlockFor(10), (std::vector<int>{3, 4}));
    EXPECT_EQ(shopping.needCount(), 5);
    EXPECT_EQ(shopping.freeSlots().size(), 4U);
    EXPECT_EQ(shopping.look(5), Look::Locked);
    EXPECT_TRUE(shopping.unlockFor(10).empty());

    // With heroes already in the run nothing can be filled, and fill() answers -1. A fallen hero
    // keeps its slot, and the others wait for the next run, even slot 3, whose mark of 6 is met.
    TowerSlots during(tower(12, 2, {{7, 3}, {8, 0}}), {6, 10, 15}, 6);
    EXPECT_EQ(during.needCount(), 0);
    EXPECT_EQ(during.look(1), Look::Hero);
    EXPECT_EQ(during.look(2), Look::NextRun);
    EXPECT_EQ(during.look(3), Look::NextRun);
    EXPECT_EQ(during.fill(9), -1);
}

TEST(TowerRulesTest, BossesAndSuppliesAheadAreAnnouncedByTheirRules) {
    EXPECT_TRUE(isTowerBossKnown(7, 0));
    EXPECT_FALSE(isTowerBossKnown(8, 0));
    EXPECT_TRUE(isTowerBossKnown(14, 4));
    EXPECT_FALSE(isTowerBossKnown(22, 4));

    const GameVarezoProgressInfo progress = tower(12, 0, {}, {2, 4, 12});
    // The search starts above the given floor, so 2 finds 4 and not itself. From 4 only floor 12
    // is left, the top one, and 0 stands for none.
    EXPECT_EQ(nextSupplyFloor(2, progress), 4);
    EXPECT_EQ(nextSupplyFloor(4, progress), 0) << "the top floor is never announced";
}

TEST(TowerRulesTest, SupplyPicturesFollowTheCardKind) {
    EXPECT_EQ(supplyCardPicture(2), "cards_supply_01.png");
    EXPECT_EQ(supplyCardPicture(30), "cards_01_Cheat.png");
    EXPECT_EQ(supplyCardPicture(286), "cards_03_Cheat.png");
    EXPECT_EQ(supplyCardPicture(12318), "cards_33_Cheat.png");
    // The shifts give 4608 and 4864: the first has a picture and the second has none, so callers
    // must be ready for an empty result.
    EXPECT_EQ(supplyCardPicture(36 << 7), "cards_17_Cheat.png");
    EXPECT_EQ(supplyCardPicture(38 << 7), std::nullopt);
    EXPECT_EQ(supplyHealIcon(3), "u_icon_devilstower_hpadd_03.png");
    EXPECT_EQ(supplyHealIcon(30), std::nullopt);
}

TEST(TowerRulesTest, TheWeakestHeroIsTheFirstWithLeastLifeUnlessItIsUnhurt) {
    // Full life differs by hero: 2 for hero 9, 4 for the others. Heroes 6 and 7 tie at 2 and the
    // earlier one is taken; hero 9 has the least life in the next list, but 2 is its full life, so
    // none is named.
    const auto most = [](std::uint16_t hero) { return hero == 9 ? 2 : 4; };
    EXPECT_EQ(weakestTowerHero({{5, 3}, {6, 2}, {7, 2}}, most)->heroID, 6);
    EXPECT_FALSE(weakestTowerHero({{9, 2}, {5, 4}}, most));
    EXPECT_FALSE(weakestTowerHero({}, most));
    EXPECT_EQ(towerLifeTextOf(1, 4), TowerLifeText::NearlyDead);
    EXPECT_EQ(towerLifeTextOf(3, 4), TowerLifeText::Wounded);
    EXPECT_EQ(towerLifeTextOf(4, 4), TowerLifeText::Unhurt);
}

TEST(TowerRulesTest, BonusRowsComeInTheirOrderAndCountOnFromTheBase) {
    // Each list starts with its base, and the extras add up in the order event, lordship, goods.
    // Gold runs 40 + 8 = 48, then 48 + 4 = 52; the first list runs 20 + 2 = 22, then 22 + 3 = 25.
    // Extras of zero get no row, which leaves five.
    const auto rows = towerBonusRows({20, 2, 3, 0}, {40, 4, 0, 8}, {0, 1, 0, 0});
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[0].kind, TowerBonusRow::Kind::Gold);
    EXPECT_EQ(rows[0].countTo, 48);
    EXPECT_EQ(rows[1].countTo, 52) << "gold lordship on top of the event";
    EXPECT_TRUE(rows[1].pausesLonger);
    EXPECT_EQ(rows[2].kind, TowerBonusRow::Kind::Diamonds);
    EXPECT_EQ(rows[3].countTo, 22);
    EXPECT_EQ(rows[4].source, TowerBonusRow::Source::Goods);
    EXPECT_EQ(rows[4].countTo, 25);
    EXPECT_TRUE(towerBonusRows({20}, {40}, {}).empty());

    // Counters stand 80 apart around zero, so two sit at -40 and 40, and a count of zero gives no
    // offsets.
    for (int count = 0; count <= 3; ++count) {
        EXPECT_EQ(towerCounterOffsets(count).size(), static_cast<std::size_t>(count));
    }
    EXPECT_EQ(towerCounterOffsets(2), (std::vector<float>{-40, 40}));
    EXPECT_EQ(towerCounterOffsets(3), (std::vector<float>{-80, 0, 80}));
}

TEST(TowerVisitTest, EachFloorIsReportedOnceAndOnlyWithAHeroInTheFight) {
    // The argument is the number of floors passed, so this visit begins on floor 1 and goUp()
    // takes it to 2.
    TowerVisit visit(0);
    EXPECT_FALSE(visit.offersReturnOnHeroChoice());
    EXPECT_FALSE(visit.reportOnLeaving()) << "no hero has gone in";
    visit.onHeroSentIn(5);
    EXPECT_EQ(visit.reportOnLeaving()->result, TowerVisit::Report::kLeft);

    // The result, the life left and the supply are stored first, because report() gathers them.
    // Once it has run, leaving has nothing more to report for this floor.
    visit.onFloorOver(true, 3);
    visit.chooseSupply(30);
    const auto report = visit.report({});
    EXPECT_EQ(report.heroID, 5);
    EXPECT_EQ(report.remainingLife, 3);
    EXPECT_EQ(report.supplyID, 30);
    EXPECT_EQ(report.result, TowerVisit::Report::kWon);
    EXPECT_FALSE(visit.reportOnLeaving());

    visit.goUp();
    EXPECT_TRUE(visit.offersReturnOnHeroChoice());
    EXPECT_EQ(visit.floorNumber(), 2);
    EXPECT_FALSE(visit.reportOnLeaving()) << "a new floor, no hero yet";
    visit.onHeroSentIn(6);
    EXPECT_EQ(visit.reportOnLeaving()->heroID, 6) << "a later floor left early is reported";
}

// Each refusal after the win changes one condition of the accepted call on the last line. The
// visit stands on floor 12, eleven passed plus one, so 12 matches and 13 doesn't.
TEST(TowerVisitTest, TheRewardHeroComesOnlyWithASettledWin) {
    TowerVisit lost(11);
    lost.onHeroSentIn(5);
    lost.onFloorOver(false, 0);
    EXPECT_FALSE(lost.earnsRewardHero(true, 12, false));

    TowerVisit won(11);
    won.onHeroSentIn(5);
    won.onFloorOver(true, 1);
    EXPECT_FALSE(won.earnsRewardHero(false, 12, false)) << "the settlement failed";
    EXPECT_FALSE(won.earnsRewardHero(true, 12, true)) << "already owned";
    EXPECT_FALSE(won.earnsRewardHero(true, 13, false));
    EXPECT_TRUE(won.earnsRewardHero(true, 12, false));
}

} // namespace
} // namespace grumbleton
