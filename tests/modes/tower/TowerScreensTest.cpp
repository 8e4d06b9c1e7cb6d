/*
 * Drives the tower mode's screens as a player would: each test sets the player's progress, adds
 * one layer to the scene, waits for its entrance, then taps, looks up and measures what is drawn.
 * Sprites are found by picture name and labels by their exact wording. The climb helper builds the
 * progress that the result and progress layers read, so it must be stored in playerInfo before the
 * layer is created. Tests that loop over cases or languages take each layer away before the next
 * one is built.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "engine/text/BitmapFont.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/labels/SharedScale.h"
#include "modes/tower/GameVarezoHeroSelectLayer.h"
#include "modes/tower/GameVarezoProgressInfoLayer.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
#include "modes/tower/PVCVarezoResultLayer.h"
#include "modes/tower/TowerTexts.h"
#include "modes/tower/VarezoReliveHeroLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

// The fixture keeps the texts of the last revival popup, because its labels are gone once the
// helper has removed it.
class TowerScreensTest : public GameTest {
protected:
    /// The tags of the price buttons pressed.
    std::vector<int> pressRevivalButtons(std::uint8_t floor, std::uint8_t vipGrade) {
        // The level is set before the popup is built, so that the popup finds it when deciding
        // which buttons answer.
        playerInfo().setPlayerCurrentVIPGradeValue(vipGrade);
        std::vector<int> pressed;
        auto* popup = add(VarezoReliveHeroLayer::create(floor));
        // The delegate holds a reference to the local list, which is sound because the popup is
        // removed before the helper returns.
        popup->registerRelivebtnClickResponseDelegate(
            [&pressed](Node* button) { pressed.push_back(button->getTag()); });
        wait(1);
        for (Sprite* button : findAll<Sprite>()) {
            // Both price buttons carry this picture, so each match is tapped and the tags tell
            // which of them answered. A button that is shown but closed to the player adds nothing
            // to the list.
            if (button->getPictureName() == "ui_button_shop_PopUpBox_buy_diamond.png") {
                tap(button);
            }
        }
        texts_ = visibleTexts();
        popup->removeFromParent();
        return pressed;
    }

    std::vector<std::string> texts_;
};

// The level is tried on both sides of its limit: at level 3 only the revive-all button answers and
// VIP4 is written, while at level 4 restructuring answers too. The two floors differ as well, so
// the prices are shown to follow the floor.
TEST_F(TowerScreensTest, RevivalOffersTheFloorsPricesAndRestructuresOnlyFromItsVipLevel) {
    EXPECT_THAT(pressRevivalButtons(4, 3),
                testing::ElementsAre(VarezoReliveHeroLayer::kReviveAllTag));
    // A superset match leaves room for the popup's other labels, so only the floor, the price and
    // the required level are pinned.
    EXPECT_THAT(texts_, testing::IsSupersetOf({"Floor 4", "15", "VIP4"}));

    // The order of the tags is left open, since it follows the order in which the sprites are
    // found.
    EXPECT_THAT(pressRevivalButtons(11, 4),
                testing::UnorderedElementsAre(VarezoReliveHeroLayer::kReviveAllTag,
                                              VarezoReliveHeroLayer::kRestructureTag));
    EXPECT_THAT(texts_, testing::IsSupersetOf({"35", "50"})) << "the prices of floor 11";
}

// Hero ID 0 stands for an empty slot. The buttons only report the tap: the slot changes its face
// when the test calls showPlayerCurrentSelectHeroImageSprite, as the owner of the slot would.
TEST_F(TowerScreensTest, ASlotTakesAHeroAndGivesItBackByItsButtons) {
    auto* slot = add(GameVarezoSelfHeroSprite::create(std::uint16_t{0}), winCenter());
    std::vector<std::string> calls;
    slot->registerGameVarezoSelfHeroSpriteClickResponseDelegate(
        [&calls](Node*) { calls.emplace_back("choose"); },
        [&calls](Node*) { calls.emplace_back("replace"); }, {});
    slot->showHeroCanSelectStatusParticleSystem();
    tap(findByPicture("u_button_devilstower_heroadd.png"));
    slot->showPlayerCurrentSelectHeroImageSprite(2);
    // With hero 2 shown the add button is gone and the subtract button has taken over; showing 0
    // turns this round again.
    EXPECT_EQ(findByPicture("u_button_devilstower_heroadd.png"), nullptr);
    tap(findByPicture("u_button_devilstower_herosubtract.png"));
    slot->showPlayerCurrentSelectHeroImageSprite(0);
    EXPECT_EQ(findByPicture("u_button_devilstower_herosubtract.png"), nullptr);
    EXPECT_EQ(slot->getCurrentSelectHeroID(), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"choose", "replace"}));
}

// Hero 2 starts with one life in the player's record, and the slot must be built after that record
// is written. Lowering the count to 0 on the living slot has to change its frame at once, with no
// wait between.
TEST_F(TowerScreensTest, AFallenHeroIsGreyAndOnlyThenVeiled) {
    playerInfo().updateCurrentGameVarezoAllHeroInfo({{2, 1}});
    auto* slot = add(GameVarezoSelfHeroSprite::create(std::uint16_t{2}), winCenter());
    EXPECT_EQ(findByPicture("u_devilstower_heroframe_05.png"), nullptr) << "one life left";
    slot->updateCurrentGameVarezoSelfHeroSpriteBloodDisplay(0);
    EXPECT_NE(findByPicture("u_devilstower_heroframe_05.png"), nullptr);
    slot->deleteCurrentHeroBloodDisplayWhenGameUseCurrentHero();
    EXPECT_EQ(findByPicture("u_devilstower_heroframe_04.png"), nullptr);
}

/// Twelve floors, `passed` of them passed; floor 2 offers a heal of 1 and `cards` of a special
/// card, Hidden Bash.
GameVarezoProgressInfo climb(std::uint8_t passed, std::uint8_t cards = 1) {
    GameVarezoProgressInfo progress;
    progress.passedFloorCount = passed;
    for (std::uint8_t floor = 1; floor <= 12; ++floor) {
        progress.floorBossInfo[floor] = {floor, static_cast<std::uint16_t>(1000 + floor), {}};
    }
    // The supplies go in after the loop, which assigns whole floor entries and would otherwise
    // overwrite them with an empty list. No other floor has supplies, so a card found on a result
    // screen comes from this entry.
    progress.floorBossInfo[2].supplies = {{.supplyID = 1, .amount = 1},
                                          {.supplyID = 30, .amount = cards}};
    return progress;
}

// The first tap on a card chooses it and a tap on the card already chosen takes it. Heal, card,
// heal therefore only moves the choice, and the fourth tap, again on the heal, reports tag 1,
// equal to its supply ID. Afterwards the other card no longer answers.
TEST_F(TowerScreensTest, AWonFloorOffersItsSuppliesAndTakesOneOnlyOnASecondTap) {
    playerInfo().setCurrentPlayerGameVarezoProgressInfo(climb(1));
    std::vector<int> taken;
    add(PVCVarezoResultLayer::create(
        true, std::uint8_t{1}, std::uint16_t{1},
        PVCVarezoResultLayer::Callbacks{
            .supply = [&taken](Node* item) { taken.push_back(item->getTag()); }}));
    wait(1);
    Node* heal = findByPicture("cards_supply_01.png");
    Node* card = findByPicture("cards_01_Cheat.png");
    // Both cards are asserted before any tap, because the taps would otherwise be sent to a null
    // node.
    ASSERT_NE(heal, nullptr);
    ASSERT_NE(card, nullptr);
    tap(heal);
    tap(card);
    tap(heal);
    wait(1);
    EXPECT_TRUE(taken.empty()) << "each tap moved the choice";
    tap(heal);
    wait(1);
    EXPECT_EQ(taken, std::vector<int>{1});
    tap(card);
    wait(1);
    EXPECT_EQ(taken.size(), 1U) << "once taken, the choice is made";
}

// Floor indexes count from 0, so index 11 is the twelfth and last floor of climb, and the passed
// count is the index plus 1. The empty rewards of the first case check that the buttons still come
// when there is nothing to count up.
TEST_F(TowerScreensTest, TheRewardsAlwaysLeadOnAndTheTopFloorOnlyOut) {
    const struct {
        std::uint8_t floorIndex;
        GameRewardAssembleInfo experience;
        GameRewardAssembleInfo gold;
        GameRewardAssembleInfo diamonds;
        bool hasNext;
    } cases[] = {
        {0, {}, {}, {}, true},             // no base reward at all
        {3, {35}, {85}, {2}, true},        // all three
        {11, {75, 1}, {205}, {10}, false}, // the top
    };
    for (const auto& each : cases) {
        playerInfo().setCurrentPlayerGameVarezoProgressInfo(climb(each.floorIndex + 1));
        auto* result = add(PVCVarezoResultLayer::create(true, each.floorIndex, std::uint16_t{1},
                                                        PVCVarezoResultLayer::Callbacks{}));
        result->showGamePagodaRewardAnimationOnPVCVarezoResultLayer({}, each.experience, each.gold,
                                                                    each.diamonds);
        // The reward animation has to finish before the buttons are looked for.
        wait(10);
        EXPECT_NE(findByPicture("ui_button_Scoreboard_return.png"), nullptr)
            << int{each.floorIndex};
        EXPECT_EQ(findByPicture("ui_button_Scoreboard_next.png") != nullptr, each.hasNext)
            << int{each.floorIndex};
        // The lookups above name no root, so a result left in the scene could lend its next button
        // to the top floor's case, which expects none.
        result->removeFromParent();
        wait(0.1F);
    }
}
// The line that floats up from a taken card says how many, with the card's name in the form the
// language gives it after that count.
TEST_F(TowerScreensTest, ATakenCardIsCountedInItsNamesPluralForm) {
    const struct {
        const char* language;
        std::uint8_t cards;
        std::string_view line;
    } cases[] = {
        {"en", 1, "+1 Hidden Bash"},      {"en", 2, "+2 Hidden Bashes"},
        {"de", 3, "+3 Versteckte Hiebe"}, {"fra", 2, "+2 Baffes cachées"},
        {"ru", 1, "+1 Скрытый удар"},     {"ru", 3, "+3 Скрытых удара"},
        {"ru", 5, "+5 Скрытых ударов"},   {"ch", 2, "+2张暗击"},
    };
    for (const auto& each : cases) {
        // The language changes before the layer is created, so the layer is built from that
        // language's texts.
        switchLanguage(each.language);
        playerInfo().setCurrentPlayerGameVarezoProgressInfo(climb(1, each.cards));
        auto* result = add(PVCVarezoResultLayer::create(true, std::uint8_t{1}, std::uint16_t{1},
                                                        PVCVarezoResultLayer::Callbacks{}));
        wait(1);
        Node* card = findByPicture("cards_01_Cheat.png", result);
        ASSERT_NE(card, nullptr) << each.language;
        // The first tap chooses the card and the second takes it, which starts the floating line.
        // The callbacks are empty, so the line does not depend on a supply handler.
        tap(card);
        tap(card);
        // The wait is kept short because the line floats up and is looked for while it is still
        // there.
        wait(0.1F);
        EXPECT_NE(findByText(each.line, result), nullptr) << each.language << " " << each.line;
        result->removeFromParent();
        wait(0.1F);
    }
}

// The advice of a lost floor stands inside the rims of the board it is written on, in every
// language, however long its words; words that fit keep their full size.
TEST_F(TowerScreensTest, TheLossAdviceKeepsInsideItsBoard) {
    // The margin in points that the words must leave free at the left and right edges of the
    // board.
    constexpr float kRim = 12;
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        auto* result = add(PVCVarezoResultLayer::create(false, 3, std::uint16_t{1},
                                                        PVCVarezoResultLayer::Callbacks{}));
        wait(3);
        const Node* board = findByPicture("ui_background_Scoreboard.png", result);
        // The text is fetched after the language switch and must match the label exactly, so the
        // same table entry serves as both the wording and the search key.
        const Node* advice = findByText(towerTexts()[10], result);
        ASSERT_NE(board, nullptr) << language;
        ASSERT_NE(advice, nullptr) << language;
        const engine::Rect frame = board->getWorldBoundingBox();
        const engine::Rect words = advice->getWorldBoundingBox();
        EXPECT_GE(words.minX(), frame.minX() + kRim) << language;
        EXPECT_LE(words.maxX(), frame.maxX() - kRim) << language;
        // English is the case whose words fit. Its label must be as high as a fresh one at the
        // full scale of 1.7, within half a point, which catches code that shrinks every text and
        // would still pass the rim checks.
        if (std::string_view(language) == "en") {
            auto* whole = ExLabelBMFont::create(towerTexts()[10], kFontCaption);
            whole->setScale(1.7F);
            EXPECT_NEAR(words.size.height, whole->getDrawnSize().height, 0.5F);
        }
        result->removeFromParent();
        wait(0.1F);
    }
}

// What a heal does fits its card in every language at most of its size: a long word would shrink
// the whole line to small letters.
TEST_F(TowerScreensTest, AHealsWordsKeepMostOfTheirSizeOnItsCard) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        playerInfo().setCurrentPlayerGameVarezoProgressInfo(climb(1));
        auto* result = add(PVCVarezoResultLayer::create(true, std::uint8_t{1}, std::uint16_t{1},
                                                        PVCVarezoResultLayer::Callbacks{}));
        wait(1);
        // The 1 is the amount that climb gives the heal, so it must change together with that
        // helper. The cast yields null both for a missing text and for another kind of label, and
        // the assertion below covers both.
        const auto* words =
            dynamic_cast<const ExLabelBMFont*>(findByText(formatText(towerTexts()[14], 1), result));
        ASSERT_NE(words, nullptr) << language;
        EXPECT_GE(heightKept(*words), 0.8F) << language << ' ' << words->getString();
        result->removeFromParent();
        wait(0.1F);
    }
}

// A locked slot says how many heroes open it in every language at most of its size: a wording of
// three lines would shrink to small letters in the slot.
TEST_F(TowerScreensTest, ALockedSlotsWordsKeepMostOfTheirSize) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        auto* slot = add(GameVarezoSelfHeroSprite::create(std::uint16_t{0}));
        slot->setGameVarezoSelfHeroLockSprite(true, 10);
        const auto* words = dynamic_cast<const LabelBMFont*>(
            findByText(formatText(towerTexts()[6], 10), slot->getLockSprite()));
        ASSERT_NE(words, nullptr) << language;
        EXPECT_GE(heightKept(*words), 0.75F) << language << ' ' << words->getString();
        slot->removeFromParent();
    }
}

// The won floor's button on to the next floor and the hero choice's manual button keep their
// captions at most of their size in every language.
TEST_F(TowerScreensTest, TheNextFloorAndTheManualCaptionsKeepMostOfTheirSize) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        playerInfo().setCurrentPlayerGameVarezoProgressInfo(climb(2));
        auto* result = add(PVCVarezoResultLayer::create(true, std::uint8_t{1}, std::uint16_t{1},
                                                        PVCVarezoResultLayer::Callbacks{}));
        result->showGamePagodaRewardAnimationOnPVCVarezoResultLayer({}, {25}, {55}, {});
        // The next button comes in only after the rewards, so its caption is measured once the
        // animation is over.
        wait(10);
        const auto* next = dynamic_cast<const LabelBMFont*>(findByText(towerTexts()[11], result));
        ASSERT_NE(next, nullptr) << language;
        EXPECT_GE(drawnScale(*next), 0.8F * 1.7F) << language << ' ' << next->getString();
        result->removeFromParent();

        auto* choice = add(GameVarezoHeroSelectLayer::create());
        const auto* manual = dynamic_cast<const LabelBMFont*>(findByText(towerTexts()[51], choice));
        ASSERT_NE(manual, nullptr) << language;
        EXPECT_GE(drawnScale(*manual), 0.8F * 1.45F) << language << ' ' << manual->getString();
        choice->removeFromParent();
        wait(0.1F);
    }
}

// The banner of an ended climb stands on the panel's rim above the buttons, never under them:
// with the buttons out of the way, every pixel that it draws lies above their tops.
TEST_F(TowerScreensTest, AnEndedClimbsBannerStandsAboveItsButtons) {
    const struct {
        std::uint8_t passed;
        const char* banner;
    } cases[] = {{5, "ui_devilstower_txtbg_allwin.png"}, {12, "ui_devilstower_txtbg_die.png"}};
    // With 5 floors passed the screen shows the first banner, with all 12 the second.
    for (const auto& each : cases) {
        GameVarezoProgressInfo progress = climb(each.passed);
        // The three heroes have no life left, so the climb is over although the run is still
        // marked as in progress. The list goes into both the progress and the player's hero
        // record, which have to agree.
        progress.towerHeroList = {{1, 0}, {2, 0}, {3, 0}};
        progress.progressTail3 = GameVarezoProgressInfo::kRunInProgress;
        playerInfo().setCurrentPlayerGameVarezoProgressInfo(progress);
        playerInfo().updateCurrentGameVarezoAllHeroInfo(progress.towerHeroList);
        auto* screen = add(GameVarezoProgressInfoLayer::create(progress));
        wait(1);
        Node* banner = findByPicture(each.banner, screen);
        ASSERT_NE(banner, nullptr) << each.banner;
        float buttonsTop = 0;
        for (const char* picture :
             {"ui_button_shop_PopUpBox_buy_gold.png", "ui_button_shop_PopUpBox_buy_diamond.png"}) {
            Node* button = findByPicture(picture, screen);
            ASSERT_NE(button, nullptr) << picture;
            // The tops are measured before the buttons are hidden. Hiding them keeps them from
            // covering the banner, where its pixels would not show up as a difference.
            buttonsTop = std::max(buttonsTop, button->getWorldBoundingBox().maxY());
            button->setVisible(false);
        }
        // No frame is stepped between the two captures, so that moving parts of the screen do not
        // count as the banner's.
        const engine::Image with = capture();
        banner->setVisible(false);
        const engine::Image without = capture();
        // Captures are in pixels but button tops are in points. For example, an image 768 pixels
        // high for a window of 384 points gives 2 pixels per point.
        const float pixelsPerPoint = static_cast<float>(with.height()) / winHeight();
        int drawn = 0;
        int low = 0;
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                const engine::Rgba one = with.at(x, y);
                const engine::Rgba other = without.at(x, y);
                if (one.r != other.r || one.g != other.g || one.b != other.b) {
                    ++drawn;
                    // Image rows count from the top and world heights from the bottom, hence the
                    // subtraction. With the numbers above, row 700 lies at (768 - 700) / 2 = 34
                    // points and counts as low if the buttons reach higher than that.
                    low += static_cast<float>(with.height() - y) / pixelsPerPoint < buttonsTop;
                }
            }
        }
        // Without this a banner that draws nothing would pass, since it would have no low pixels
        // either.
        EXPECT_GT(drawn, 0) << each.banner;
        EXPECT_EQ(low, 0) << each.banner << " draws under the buttons' tops";
        screen->removeFromParent();
        wait(0.1F);
    }
}

} // namespace
} // namespace grumbleton
