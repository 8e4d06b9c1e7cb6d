/*
 * Taps through the panels where a player picks a hero, a rage skill or a card, and compares the
 * callbacks they make with the state their getters then report. Tests register their callbacks on
 * a popup, tap its icons and read the counters kept in the fixture. A first tap on an icon gives
 * it focus and a second one confirms it, so a test must know which icon its earlier taps left in
 * focus. The counters run on through a test, so a later expectation includes the earlier answers.
 */
#include "battle/panels/SelectItem.h"
#include "battle/panels/choices/ChoiceParts.h"
#include "battle/panels/choices/DataProcess.h"
#include "battle/panels/choices/HeroInterface.h"
#include "battle/panels/choices/HeroInterface1V1.h"
#include "battle/panels/choices/HeroSelectedList.h"
#include "battle/panels/choices/RageSkInterface.h"
#include "battle/panels/choices/SpecialCardPopup.h"
#include "data/CardTable.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "harness/StagedTable.h"
#include "support/GameTest.h"
#include "widgets/GamePlayExplainLayer.h"

namespace grumbleton {
namespace {

using Picks = std::vector<std::pair<int, CardId>>;

class ChoicePopupsTest : public GameTest {
protected:
    // The pause follows the pair, so nothing is waited for between the tap that gives focus and
    // the one that confirms.
    void tapTwice(const Node* node) {
        tap(node);
        tap(node);
        wait(0.5F);
    }
    bool isHinting() const { return find<ChoiceHint>()->isShowing(); }

    // What the first callback means depends on the popup: with a seat's cards it comes when the
    // last pick is made, with special cards when a tap lands outside them. The second callback
    // counts as an answer.
    CardSelectInterface* listenTo(CardSelectInterface* popup) {
        popup->registTouchEventListener([this] { ++firstCalls_; }, countAnswer(), {});
        popup->setOnConfirmable([this](bool confirmable, bool) { confirmable_ = confirmable; });
        return add(popup);
    }
    NodeCallback countAnswer() {
        return [this] { ++answers_; };
    }
    // Pairs have an equality operator, so a whole list of picks is compared at once, including the
    // order in which they were made.
    static Picks picksOf(const CardSelectInterface* popup) {
        Picks picks;
        for (const auto& pick : popup->getSelectedCards()) {
            picks.emplace_back(pick.position, pick.cardID);
        }
        return picks;
    }

    int answers_ = 0;
    int firstCalls_ = 0;
    // Holds the latest report alone, so it shows whether the picks made so far could be confirmed
    // now.
    bool confirmable_ = false;
};

TEST_F(ChoicePopupsTest, AHeroIsChosenOnlyByTwoTapsInARow) {
    const HeroInterface::Candidates offer{{2, true}, {3, true}, {9999, true}, {0, false}};
    auto* popup = add(
        HeroInterface::create(offer, GameRoleLord, GameType::PracticeDojo, ModeType::FiveSeats));
    popup->registTouchEventListener(countAnswer());
    const auto icons = popup->getHeroSelectIconList();
    // Four candidates give two icons, heroes 2 and 3. Stopping here also protects the indexes 0
    // and 1 used below.
    ASSERT_EQ(icons.count(), 2);

    tapTwice(findByPicture("ui_frame_heroframebackground_heroselection_lock.png"));
    EXPECT_FALSE(isHinting());
    // No tap here repeats the one before it, so none confirms. The last leaves icon 0 in focus,
    // which is why a single tap on it answers further down.
    for (const int index : {0, 1, 0}) {
        tap(icons[index]);
    }
    EXPECT_EQ(answers_, 0);
    EXPECT_TRUE(isHinting());

    tap(icons[0]);
    EXPECT_EQ(answers_, 1);
    EXPECT_EQ(popup->getHeroId(), 2);
}

TEST_F(ChoicePopupsTest, OnlyARageSkillThatIsUnlockedAndOwnedCanBeChosen) {
    auto skills = gameData().heroLevels().getSpecifiedHeroAllPossibleSelectRageAbilityInfo(3, 1);
    ASSERT_GE(skills.count(), 3);
    // The first three skills become owned but locked, unlocked but not owned, and both. Each keeps
    // its own id, which is read before the entry is overwritten. The third is filled by position,
    // so it depends on the order of the fields.
    skills[0] = {.unlocked = false, .rageSkillID = skills[0].rageSkillID, .bought = true};
    skills[1] = {.unlocked = true, .rageSkillID = skills[1].rageSkillID, .bought = false};
    skills[2] = {true, skills[2].rageSkillID, true, true};
    auto* popup = add(RageSkInterface::create(skills, 3, false));
    popup->registTouchEventListener(countAnswer(), {});

    tapTwice(popup->getIcons()[0]);
    tapTwice(popup->getIcons()[1]);
    EXPECT_EQ(answers_, 0);

    tapTwice(popup->getIcons()[2]);
    EXPECT_EQ(answers_, 1);
    EXPECT_EQ(popup->getCurrentRageAbilityId(), skills[2].rageSkillID);
    EXPECT_TRUE(popup->getRageSkillWhetherEnhancedFlag());
}

TEST_F(ChoicePopupsTest, AServersRageOfferIsCompletedFromWhatThePlayerOwns) {
    const auto all = gameData().heroLevels().getSpecifiedHeroAllPossibleSelectRageAbilityInfo(3, 1);
    const std::uint16_t skill = all.back().rageSkillID;
    // The offer below does not say that the skill is bought, so ownership has to come from the
    // hero's record.
    gameData().heroes().getSingleHeroDetailInfo(3)->setCurrentHeroRageSkillArrayList({{skill}});

    const RageSkInterface::Skills offer{{.unlocked = true, .rageSkillID = skill}};
    const auto* popup = add(RageSkInterface::create(offer, 3, true));
    // One skill was offered, yet there is an icon for every skill of the hero. The offered one is
    // last in the table, so an open icon at the front is not due to the table's order.
    EXPECT_EQ(popup->getIcons().count(), all.count());
    EXPECT_TRUE(popup->getIcons().front()->getIsOpen());
}

TEST_F(ChoicePopupsTest, ADraftPickNeedsTheTurnAndIsSentOncePerTurn) {
    const HeroInterface1V1::Candidates own{{2, 1, true, 4, 1}, {3, 1, true, 4, 1}};
    auto* popup = add(HeroInterface1V1::create(GameRoleIntruder, own, own));
    popup->registTouchEventListener(countAnswer());
    // Hero 2 stands on both sides, so an icon is identified by its side as well as its hero.
    const auto icon = [popup](bool ownSide, int hero) {
        return popup->getCurrentSelectedHeroSelectIcon(ownSide, hero);
    };

    // During the opponent's turn the taps send nothing, but they still move the focus to hero 3.
    popup->othSelect(nullptr);
    tapTwice(icon(true, 3));
    EXPECT_EQ(answers_, 0);

    popup->selfSelect(nullptr);
    tap(icon(true, 3));
    EXPECT_EQ(answers_, 1) << "the hero was in focus already";
    // The turn's pick has gone out with hero 3, so even a full pair of taps on another free hero
    // adds no answer.
    tapTwice(icon(true, 2));
    EXPECT_EQ(answers_, 1);

    // Marks hero 3 as taken on the player's own side. The new turn then allows one more answer,
    // which hero 2 uses.
    popup->drawOKSign(true, 3);
    popup->selfSelect(nullptr);
    tapTwice(icon(true, 3));
    tapTwice(icon(false, 2));
    EXPECT_EQ(answers_, 1) << "one is taken and the other is the opponent's";
    tapTwice(icon(true, 2));
    EXPECT_EQ(answers_, 2);
    EXPECT_EQ(popup->getHeroId(), 2);
}

// A duel offers each side eight slots. The row whose turn it is grows, but keeps its heroes, their
// names and the captions of its locked slots inside the window.
TEST_F(ChoicePopupsTest, TheDraftRowWhoseTurnItIsStaysInsideTheWindow) {
    HeroInterface1V1::Candidates eight;
    // Heroes 2 to 6 fill five slots, and the three empty candidates after them bring the row to
    // eight.
    for (std::uint16_t hero = 2; hero <= 6; ++hero) {
        eight.add({hero, 1, true, 4, 1});
    }
    for (int locked = 0; locked < 3; ++locked) {
        eight.add({});
    }
    auto* popup = add(HeroInterface1V1::create(GameRoleIntruder, eight, eight));
    for (const bool ownTurn : {true, false}) {
        SCOPED_TRACE(ownTurn ? "own turn" : "the opponent's turn");
        ownTurn ? popup->selfSelect(nullptr) : popup->othSelect(nullptr);
        wait(1);
        std::vector<Node*> shown;
        for (Node* icon : findAll<HeroSelectIcon>(popup)) {
            shown.push_back(icon);
        }
        for (Node* label : findAll<engine::Label>(popup)) {
            shown.push_back(label);
        }
        // Two rows of eight slots make 16, so the checks on the edges cannot pass merely because
        // too few nodes were found.
        ASSERT_GE(shown.size(), 16U);
        for (const Node* node : shown) {
            const Rect box = node->getWorldBoundingBox();
            EXPECT_GE(box.minX(), 0) << describe(const_cast<Node*>(node));
            EXPECT_LE(box.maxX(), winWidth()) << describe(const_cast<Node*>(node));
        }
    }
}

// Candidates from the rules on the device carry no life: the description gives the hero's own.
TEST_F(ChoicePopupsTest, ADraftHeroIsDescribedWithItsLifeEvenWhenNoneCameWithIt) {
    const HeroInterface1V1::Candidates sent{{2, 1, true, 6, 2}};
    const HeroInterface1V1::Candidates bare{{2, 1, true}};
    const HeroLevelTable& levels = gameData().heroLevels();
    // For this role the second list is the player's own side: the life of 6 from sent is read
    // there, and the bare candidate is the opponent's.
    auto* popup = add(HeroInterface1V1::create(GameRoleIntruder, bare, sent));
    EXPECT_EQ(popup->getCurrentSelectedHeroSelectIcon(true, 2)->getplayerHeroMaxBlood(), 6);
    const HeroSelectIcon* theirs = popup->getCurrentSelectedHeroSelectIcon(false, 2);
    EXPECT_EQ(theirs->getplayerHeroMaxBlood(),
              levels.getSpecifiedAIHeroAlreadyUnlockMaxLimitBloodValue(2, 1));
    // Without this, the comparison above would also hold if the table and the icon both gave zero.
    EXPECT_GT(theirs->getplayerHeroMaxBlood(), 0);
}

TEST_F(ChoicePopupsTest, AColumnHoldsFourHeroesAndCountsThreeDeaths) {
    auto* column = add(HeroSelectedList::create(true));
    for (const int hero : {9, 2, 7, 4, 5}) {
        column->showHero(hero);
    }
    // The column was full with 9, 2, 7 and 4, so hero 5 got no place and its death is not counted.
    column->setGray(5);
    EXPECT_EQ(column->getCurrentSpecifiedPlayerDeadHeroCountNumber(), 0);
    // Hero 9 was shown first and has the greater height, so places follow the order of showing and
    // not the hero's number.
    EXPECT_GT(findByTag(9)->getPositionY(), findByTag(2)->getPositionY());

    // All four heroes in the column die, but the count stays at 3.
    for (const int hero : {9, 2, 7, 4}) {
        column->setGray(hero);
    }
    EXPECT_EQ(column->getCurrentSpecifiedPlayerDeadHeroCountNumber(), 3);
}

TEST_F(ChoicePopupsTest, TheCountdownStopsAtZero) {
    add(DataProcess::create(12, GameRoleLord, false));
    // Three whole seconds take 12 down to 9, and the extra tenth keeps the check clear of the tick
    // itself. The next wait is far longer than the 9 seconds left.
    wait(3.1F);
    EXPECT_EQ(visibleTexts().back(), "9");
    wait(20);
    EXPECT_EQ(visibleTexts().back(), "0");
}

TEST_F(ChoicePopupsTest, SharedCardsGiveOnePickForEachUnlocking) {
    auto* popup = listenTo(CardSelectInterface::create("", {deckCard(BASH), deckCard(BEER)}));
    const auto cards = popup->getCardSelectIconList();
    // The popup starts locked, so this pair gives no answer.
    tapTwice(cards[0]);
    EXPECT_EQ(answers_, 0);

    popup->setLock(false);
    tapTwice(cards[1]);
    // The pick of the Beer locked the popup again, so this pair changes neither the count nor the
    // chosen card.
    tapTwice(cards[0]);
    EXPECT_EQ(answers_, 1);
    EXPECT_EQ(popup->getCardId(), deckCard(BEER));

    // Marks the Beer as taken. After the next unlocking it is refused without using up the pick,
    // which then goes to the Bash.
    popup->CardSelect(cards[1]);
    popup->setLock(false);
    tapTwice(cards[1]);
    tapTwice(cards[0]);
    EXPECT_EQ(answers_, 2);
    EXPECT_EQ(popup->getCardId(), deckCard(BASH));
}

TEST_F(ChoicePopupsTest, PicksOfASeatsCardsCanBeTakenBackUntilTheLast) {
    // The Dart lies in the judge zone, as a skill can put it there.
    auto* popup =
        listenTo(CardSelectInterface::create("", 2, {deckCard(CRUISER)}, {deckCard(DART)}, 3, {}));
    const auto hand = popup->getHandCardSelectIconList();
    const auto others = popup->getCardSelectIconList();

    tapTwice(hand[0]);
    EXPECT_TRUE(confirmable_);
    // One tap on a picked card takes it back, and with no picks left there is nothing to confirm.
    tap(hand[0]);
    EXPECT_FALSE(confirmable_);

    tapTwice(others[0]);
    tapTwice(hand[1]);
    tap(others[0]);
    // The open card was taken back and the hand card stayed. A hidden hand card is reported with
    // position 0 and card id 0, whichever of them was tapped.
    EXPECT_EQ(picksOf(popup), (Picks{{0, 0}}));

    tapTwice(others[1]);
    EXPECT_EQ(firstCalls_, 0);
    tapTwice(others[0]);
    // The third pick has completed the choice, so a further card neither joins the list nor calls
    // back again.
    tapTwice(hand[0]);
    EXPECT_EQ(firstCalls_, 1);
    EXPECT_EQ(picksOf(popup), (Picks{{0, 0}, {5, deckCard(DART)}, {4, deckCard(CRUISER)}}));
}

TEST_F(ChoicePopupsTest, ATapOnOverlappingCardsGoesToTheTopOne) {
    CardIds hand;
    for (int index = 0; index < 20; ++index) {
        // Every card gets its own id, index 12 being the Bash of rank 3 for example, so the pick
        // tells exactly which card took the tap.
        hand.add(deckCard(index < 10 ? DART : BASH, CardSuitDark, 1 + index % 10));
    }
    auto* popup = listenTo(CardSelectInterface::create("", 20, {}, {}, 1, hand));
    const Rect card = popup->getHandCardSelectIconList()[5]->getBoundingBox();
    // Just inside its left edge card 5 lies over the cards before it, while its centre may be
    // covered by a later one. A plain tap on the node could therefore reach another card.
    tap({card.minX() + 10, card.center().y});
    tap({card.minX() + 10, card.center().y});
    EXPECT_EQ(picksOf(popup), (Picks{{0, hand[5]}}));
}

TEST_F(ChoicePopupsTest, ASpecialCardNeedsACopyAndAUse) {
    // A reference into the game data, so the changes made here are what the popup works from.
    SpecialCardInfo& record = *gameData().cards().getAllSpecialCardInfo().front();
    record.setSpecialCardUnLockStatus(true);
    record.currentPossessNumber = 0;
    playerInfo().setPlayerSpecifiedCardCanUseTimes(1);
    auto* popup = listenTo(CardSelectInterface::createSpecial(false));
    int purchases = 0;
    popup->registSpecifiedCardTouchEventListener([&] { ++purchases; }, {}, {});
    const CardSprite* card = popup->getCardSelectIconList().front();

    tap(find<ClickableButtonSprite>());
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(firstCalls_, 0) << "the button does not count as outside";
    EXPECT_EQ(popup->getCardId(), record.getSpecialCardID());
    tapTwice(card);
    EXPECT_EQ(answers_, 0);

    record.currentPossessNumber = 2;
    // The record was changed directly, so the popup has to be told to show the new number of
    // copies and drop the purchase button.
    popup->UpExCardSepcified();
    EXPECT_NE(findByText("x2"), nullptr);
    EXPECT_EQ(find<ClickableButtonSprite>(), nullptr);

    playerInfo().setPlayerSpecifiedCardCanUseTimes(0);
    // The card kept its focus from the earlier pair, so one tap is enough to try to use it. The
    // refusal keeps the focus too, and the single tap after the uses return succeeds.
    tap(card);
    EXPECT_EQ(answers_, 0);
    EXPECT_NE(findByText("No special card uses left"), nullptr);

    playerInfo().setPlayerSpecifiedCardCanUseTimes(1);
    tap(card);
    EXPECT_EQ(answers_, 1);
}

TEST_F(ChoicePopupsTest, SpecialCardsAreExplainedOnce) {
    const auto explains = [this](bool mayExplain) {
        return find<GamePlayExplainLayer>(add(CardSelectInterface::createSpecial(mayExplain))) !=
               nullptr;
    };
    // A popup that may not explain leaves the explanation unspent for the next one. Once given, it
    // is remembered beyond the popup that showed it, so the third popup has none.
    EXPECT_FALSE(explains(false));
    EXPECT_TRUE(explains(true));
    EXPECT_FALSE(explains(true));
}

TEST_F(ChoicePopupsTest, ATapOutsideClosesTheSpecialCardsExceptInATutorial) {
    auto* popup = listenTo(CardSelectInterface::createSpecial(false));
    popup->setGuideLockFlag(true);
    tap({10, 100});
    EXPECT_EQ(firstCalls_, 0);

    popup->setGuideLockFlag(false);
    // A tap on a card is not a tap outside, even with the guide lock off.
    tap(popup->getCardSelectIconList().back());
    EXPECT_EQ(firstCalls_, 0);
    tap({10, 100});
    EXPECT_EQ(firstCalls_, 1);
}

class RageBackdropTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    // GetParam is static and gtest sets the parameter before it builds the fixture, so the value
    // is ready for the base class, which is constructed first.
    RageBackdropTest() : GameTest({.width = GetParam()}) {}
};

// However wide the window, the band behind the skills reaches both of its edges with the full
// shadow, its faded ends beyond them, and the skills stay in its middle.
TEST_P(RageBackdropTest, TheBandRunsAcrossTheWindowAroundTheSkills) {
    const auto skills =
        gameData().heroLevels().getSpecifiedHeroAllPossibleSelectRageAbilityInfo(3, 1);
    auto* popup = add(RageSkInterface::create(skills, 3, false));
    const Sprite* band = findByPicture("1v1_shadow00.png", popup);
    ASSERT_NE(band, nullptr);
    const Rect box = band->getBoundingBox();
    // The box is in the parent's coordinates, so its origin is converted to the window's. The
    // width is added as it is, which holds while the parent is not scaled.
    const float left = band->getParent()->convertToWorldSpace(box.origin).x;
    const float width = winWidth();
    EXPECT_NEAR(left, -kChoiceShadowFade, 1);
    EXPECT_NEAR(left + box.size.width, width + kChoiceShadowFade, 1);

    const float first = centerOf(popup->getIcons().front()).x;
    const float last = centerOf(popup->getIcons().back()).x;
    // In a window 1024 wide, the first and last icons must lie evenly about 512.
    EXPECT_NEAR((first + last) / 2, width / 2, 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, RageBackdropTest, testing::Values(1024, 1366, 1792));

} // namespace
} // namespace grumbleton
