/*
 * Exercises the rows of hero cards, the opponent's panel and the search button through what they
 * show and report. The own row keeps a saved team beside the cards being edited:
 * updateCurrentHeroDisplayInfo changes a card and tells whether a whole and different team now
 * stands there. After that, updateLocalHeroConfigInfoWhenHeroSelectSucceed makes the cards the
 * saved team, or updateAsynchronous3V3GameHeroSlotStatus brings the saved one back. The opponent's
 * row rolls pictures until showOpponent stops it and fills its cards.
 */
#include <gmock/gmock.h>

#include "data/PlayerInfo.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"
#include "modes/threev3/Asynchronous3V3OpponentPanel.h"
#include "modes/threev3/Asynchronous3V3SearchButton.h"
#include "modes/threev3/Asynchronous3V3TeamRows.h"
#include "support/GameTest.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using Team = ArrayList<Game3V3ModeSingleHeroInfo>;

/// Heroes by slot, in the order the server sends them.
Team savedTeam(std::uint16_t first, std::uint16_t second, std::uint16_t third) {
    return {
        {.heroID = first, .slot = 1}, {.heroID = second, .slot = 2}, {.heroID = third, .slot = 3}};
}

// The index counts cards, not slots: in the own row cards 0, 1 and 2 hold slots 2, 1 and 3.
std::uint16_t heroOn(const Asynchronous3V3OwnTeamRow& row, int index) {
    return row.card(index)->getCurrentGame3V3ModeSingleHeroInfo().heroID;
}

using TeamRowsTest = GameTest;

TEST_F(TeamRowsTest, TheOwnRowStandsInSlotsTwoOneThreeAndSavesOnlyARealChange) {
    auto* row = add(Asynchronous3V3OwnTeamRow::create(savedTeam(2, 3, 4)));
    EXPECT_EQ(heroOn(*row, 0), 3);
    EXPECT_EQ(heroOn(*row, 1), 2);
    EXPECT_EQ(heroOn(*row, 2), 4);
    // Card 0 stands in the middle with card 1 to its left and card 2 to its right, so from left to
    // right the slots read 1, 2, 3.
    EXPECT_LT(row->card(1)->getPositionX(), row->card(0)->getPositionX());
    EXPECT_GT(row->card(2)->getPositionX(), row->card(0)->getPositionX());
    // The cards' order differs from the saved one's, yet the team is the same slot by slot.
    EXPECT_FALSE(row->judgeCurrentWhetherIsHeroSlectCompleteTime());
    EXPECT_FALSE(row->updateCurrentHeroDisplayInfo(0, 3, 0)) << "the same hero again";

    // Slot 1 takes the middle's hero: the middle empties and nothing is saved.
    EXPECT_FALSE(row->updateCurrentHeroDisplayInfo(1, 3, 0));
    EXPECT_EQ(heroOn(*row, 0), 0);
    // The emptied card keeps its slot number, so a hero chosen for it later still belongs to slot
    // 2.
    EXPECT_EQ(row->card(0)->getCurrentGame3V3ModeSingleHeroInfo().slot, 2);
    // The answer is false while a card stands empty.
    EXPECT_FALSE(row->judgeCurrentWhetherEmptyHeroSlect());

    // The middle takes slot 1's old hero: slots 1 and 2 are swapped, which is a change.
    EXPECT_TRUE(row->updateCurrentHeroDisplayInfo(0, 2, 0));

    // The server refused it: the saved team comes back.
    row->updateAsynchronous3V3GameHeroSlotStatus();
    // Both moves are undone at once, and the team counts as unchanged again.
    EXPECT_EQ(heroOn(*row, 0), 3);
    EXPECT_EQ(heroOn(*row, 1), 2);
    EXPECT_FALSE(row->judgeCurrentWhetherIsHeroSlectCompleteTime());

    // Confirmed this time: the swapped team is the saved one.
    EXPECT_FALSE(row->updateCurrentHeroDisplayInfo(1, 3, 0));
    EXPECT_TRUE(row->updateCurrentHeroDisplayInfo(0, 2, 0));
    row->updateLocalHeroConfigInfoWhenHeroSelectSucceed();
    EXPECT_FALSE(row->judgeCurrentWhetherIsHeroSlectCompleteTime());
    // savedEntry takes a slot number, not a card index: slot 1 now holds hero 3, the one card 1
    // shows.
    EXPECT_EQ(row->savedEntry(1).heroID, 3);
    EXPECT_EQ(row->savedEntry(2).heroID, 2);
}

TEST_F(TeamRowsTest, AnIncompleteSavedTeamShowsEmptySlots) {
    auto* row = add(Asynchronous3V3OwnTeamRow::create({{.heroID = 4, .slot = 3}}));
    // A saved hero is placed by its slot, not by its place in the list: the only entry names slot
    // 3 and lands on card 2.
    EXPECT_EQ(heroOn(*row, 2), 4);
    EXPECT_EQ(heroOn(*row, 0), 0);
    EXPECT_EQ(row->card(0)->getHeroSkinSprite()->getPictureName(), "ui_3v3_heroframe_choice.png");
    // A slot without a saved hero gives a default entry instead of failing.
    EXPECT_EQ(row->savedEntry(1), Game3V3ModeSingleHeroInfo{});
}

TEST_F(TeamRowsTest, TheOpponentRowRollsWhileSearchingAndThenShowsTheTeamInSlotsTwoThreeOne) {
    auto* row = add(Asynchronous3V3OpponentTeamRow::create());
    const auto picture = [&](int index) {
        return row->card(index)->getHeroSkinSprite()->getPictureName();
    };
    EXPECT_EQ(picture(0), "ui_3v3_heroframe_empty.png");
    row->showSearchNewOpponentAnimation();
    wait(0.1F);
    // The first roll comes some time after the start: the empty frame still stands after 0.1 and
    // is gone after 0.2.
    EXPECT_EQ(picture(0), "ui_3v3_heroframe_empty.png");
    wait(0.1F);
    EXPECT_NE(picture(0), "ui_3v3_heroframe_empty.png");
    EXPECT_TRUE(row->isRolling());

    Game3V3ModeCounterpartPlayerInfo opponent;
    opponent.lineUp = savedTeam(2, 3, 4);
    for (auto& hero : opponent.lineUp) {
        hero.skinID = 0;
    }
    row->showOpponent(opponent);
    EXPECT_FALSE(row->isRolling());
    // Noted right after the team is shown and compared half a second later, long enough for a
    // running roll to have changed it.
    const std::string before = picture(0);
    wait(0.5F);
    EXPECT_EQ(picture(0), before) << "the rolling has stopped";
    // Cards 0, 1 and 2 take slots 2, 3 and 1 here, unlike the own row, so heroes 2, 3 and 4 saved
    // in slots 1 to 3 appear as 3, 4 and 2.
    EXPECT_EQ(row->card(0)->getCurrentGame3V3ModeSingleHeroInfo().heroID, 3);
    EXPECT_EQ(row->card(1)->getCurrentGame3V3ModeSingleHeroInfo().heroID, 4);
    EXPECT_EQ(row->card(2)->getCurrentGame3V3ModeSingleHeroInfo().heroID, 2);
    // An opponent's card carries no button for choosing a hero.
    EXPECT_EQ(row->card(0)->getSelectHeroBtnSprite(), nullptr);
}

TEST_F(TeamRowsTest, TheOpponentPanelShowsTheWinRewardAndFollowsAnAttack) {
    auto* panel = add(Asynchronous3V3OpponentPanel::create());
    Game3V3ModeCounterpartPlayerInfo opponent;
    opponent.nickName = "Griselda";
    opponent.statistics.currentScore = 300;
    // The opponent's 300 credits against the player's 100 give 153, and 175 once an attack has
    // been made.
    panel->showCounterpartPlayerCreditAndGameRewardInfo(opponent, 100);
    wait(1);
    EXPECT_THAT(visibleTexts(), testing::IsSupersetOf({"Win:", "+153", "300", "Griselda"}));
    panel->updateCurrentPlayerCreditInfoAndWinGotGoldInfo(100);
    EXPECT_EQ(panel->getRewardLabel()->getString(), "+175");

    opponent.nickName = "Tobias";
    opponent.statistics.currentScore = 400;
    // The panel is used again for a second opponent: neither the reward after the attack nor the
    // first name may linger.
    panel->showCounterpartPlayerCreditAndGameRewardInfo(opponent, 480);
    wait(1);
    EXPECT_EQ(panel->getRewardLabel()->getString(), "+500");
    EXPECT_THAT(visibleTexts(), testing::Not(testing::Contains("Griselda")));
}

TEST_F(TeamRowsTest, TheSearchButtonShowsThePriceOfTheCreditAndWaitsForAWholeTeam) {
    auto* button = add(Asynchronous3V3SearchButton::create());
    button->setPosition(winCenter());
    int searches = 0;
    button->registSubButtonClickDelegate([&](Node*) { ++searches; });
    // The expected price comes from the player's data, so the test follows that calculation
    // instead of fixing a number.
    const auto price = [&](std::uint16_t credit) {
        return std::to_string(
            playerInfo().getGoldValueByPlayerAlreadyGotAsynchronous3V3Credit(credit));
    };

    // The second argument tells whether the team is whole. With false the price is shown all the
    // same, but a tap does not reach the delegate.
    button->showSearchOpponentSurplusTimesInfoLabel(0, false);
    EXPECT_THAT(visibleTexts(),
                testing::IsSupersetOf(std::vector<std::string>{"Search", price(0)}));
    tap(button);
    EXPECT_EQ(searches, 0) << "the team is not complete";

    button->showSearchOpponentSurplusTimesInfoLabel(900, true);
    EXPECT_THAT(visibleTexts(), testing::Contains(price(900)));
    tap(button);
    EXPECT_EQ(searches, 1);
}

} // namespace
} // namespace grumbleton
