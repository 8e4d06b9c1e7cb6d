/*
 * Builds the academy's widgets in a running scene and checks what they show, together with the
 * free functions that give a slot its status, a clock its text and an option its labels. The tests
 * set up a slot or hero record first, create a widget from it, then drive it by taps, waits or
 * direct calls to its handlers. Results are read back from the node tree by text, picture or tag,
 * and from the widget's getters. Hero records, language texts and tables come from the shared game
 * data, so a value has to be in place before the widget that should show it is created or
 * refreshed.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "data/AcademyTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "modes/academy/GameAcademyConfirmLayerLayer.h"
#include "modes/academy/GameAcademyHeroPracticeCompleteGotExpInfoLayer.h"
#include "modes/academy/GameAcademyHeroPracticeDetailInfoLayer.h"
#include "modes/academy/GameAcademyHeroSlotSprite.h"
#include "modes/academy/GameAcademyHeroSprite.h"
#include "modes/academy/GameAcademyLevelInfoSprite.h"
#include "modes/academy/HoursTag.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using Slot = GameAcademySingleHeroSlotInfo;
using Status = GameAcademyHeroSlotStatusEnumInfo;

class AcademyWidgetsTest : public GameTest {
protected:
    // Returns the shared record, not a copy, so a setter called on it changes what the game data
    // holds. The ID must be in the hero table, because the lookup's result is dereferenced at
    // once.
    HeroCardInfo& hero(std::uint16_t id) {
        return *gameData().heroes().getSingleHeroDetailInfo(id);
    }
    // Puts a seat in the middle of the window. Seats made in one test therefore overlap, which
    // does no harm as long as they are searched by their own subtree and driven by direct calls,
    // not by taps.
    GameAcademyHeroSlotSprite* seat(Slot slot) {
        return add(GameAcademyHeroSlotSprite::create(slot), winCenter());
    }
};

// The rows fix which field wins. Level 0 gives Locked even with a hero and time left. Above level
// 0, a hero with time left is Practising and one without is Complete. No hero and no time is Free,
// and time without a hero falls through to Locked.
TEST(AcademySlotStatus, FollowsTheRecordInItsOrder) {
    const struct {
        Slot slot;
        Status status;
    } cases[] = {
        {{.slotID = 1, .slotLevel = 0, .heroID = 4, .secondsLeft = 60}, Status::Locked},
        {{.slotID = 1, .slotLevel = 2, .heroID = 4, .secondsLeft = 60}, Status::Practising},
        {{.slotID = 1, .slotLevel = 2, .heroID = 4}, Status::Complete},
        {{.slotID = 1, .slotLevel = 2}, Status::Free},
        {{.slotID = 1, .slotLevel = 2, .secondsLeft = 60}, Status::Locked},
    };
    for (const auto& [slot, status] : cases) {
        EXPECT_EQ(slotStatusOf(slot), status) << int(slot.slotLevel) << " " << slot.heroID;
    }
    // 3725 s is 1 × 3600 + 2 × 60 + 5, with every part padded to two digits.
    EXPECT_EQ(academyClock(3725), "01:02:05");
}

TEST_F(AcademyWidgetsTest, ASeatCountsDownOnlyWhilePractisingAndNeverToTheEndByItself) {
    GameAcademyHeroSlotSprite* practising =
        seat({.slotID = 1, .slotLevel = 1, .heroID = 2, .practiceHours = 1, .secondsLeft = 3725});
    practising->handleGameAcademyHeroPracticeCountdownLabelOnGameAcademyHeroSlotSprite(1);
    EXPECT_EQ(practising->getHeroSlotHeroPracticeSurplusTimeLabel()->getString(), "01:02:04");
    // The step is far larger than the 3724 s left, so the count must stop at 1 and not wrap below
    // zero. At 0 the record would read as Complete, as the status table above shows.
    practising->handleGameAcademyHeroPracticeCountdownLabelOnGameAcademyHeroSlotSprite(10000);
    EXPECT_EQ(practising->getCurrentGameAcademySingleHeroSlotInfo().secondsLeft, 1U)
        << "only the server ends a practice";

    GameAcademyHeroSlotSprite* free = seat({.slotID = 2, .slotLevel = 3});
    free->handleGameAcademyHeroPracticeCountdownLabelOnGameAcademyHeroSlotSprite(5);
    // The whole record is compared, so a tick on a free seat may not touch any compared field. The
    // extra parentheses are needed because the macro would otherwise split its arguments at the
    // comma inside the braces.
    EXPECT_EQ(free->getCurrentGameAcademySingleHeroSlotInfo(), (Slot{.slotID = 2, .slotLevel = 3}));
}

TEST_F(AcademyWidgetsTest, ALockedSeatShowsHowItOpens) {
    // Slot 2 opens by lordship; slot 3 is sold at level 5 and slot 4 at level 8.
    GameAcademyHeroSlotSprite* byLordship = seat({.slotID = 2});
    // The first seat is checked for the lordship picture, the amount 300 and the absence of an
    // action button: this kind of lock is not opened by a press on the seat.
    EXPECT_NE(findByPicture("ui_icon_lordship_13.png", byLordship), nullptr);
    EXPECT_NE(findByText("300", byLordship), nullptr);
    EXPECT_EQ(byLordship->getChildByTag(GameAcademyHeroSlotSprite::kActionButtonTag), nullptr);
    EXPECT_EQ(byLordship->getSeatArmature()->getCurrentMovement(), "locked");

    GameAcademyHeroSlotSprite* third = seat({.slotID = 3});
    EXPECT_NE(findByText("(5/8)", third), nullptr);
    EXPECT_NE(findByText("Library", third), nullptr);
    EXPECT_EQ(third->getSeatArmature()->getCurrentMovement(), "sold_middle");
    GameAcademyHeroSlotSprite* fourth = seat({.slotID = 4});
    EXPECT_NE(findByText("(8/8)", fourth), nullptr);
    EXPECT_EQ(fourth->getSeatArmature()->getCurrentMovement(), "sold_top");
}

TEST_F(AcademyWidgetsTest, AFreeSeatUpgradesUntilItsTopLevelAndTheSelectedLookLeavesTheRecord) {
    // Levels 7 and 8 are the two sides of the limit: one step is left at 7 of 8, so the button is
    // there, and none at 8.
    EXPECT_NE(seat({.slotID = 1, .slotLevel = 7})
                  ->getChildByTag(GameAcademyHeroSlotSprite::kActionButtonTag),
              nullptr);
    EXPECT_EQ(seat({.slotID = 1, .slotLevel = 8})
                  ->getChildByTag(GameAcademyHeroSlotSprite::kActionButtonTag),
              nullptr);

    GameAcademyHeroSlotSprite* free = seat({.slotID = 1, .slotLevel = 2});
    // The call raises the level held by the seat from 2 to 3, and the label follows with "(3/8)".
    // The hero ID stays 0, so the 4 passed in does not end up in the record.
    free->showGameAcademyHeroSelectHeroStatusInfo(4, true);
    EXPECT_EQ(free->getCurrentGameAcademySingleHeroSlotInfo().slotLevel, 3);
    EXPECT_EQ(free->getCurrentGameAcademySingleHeroSlotInfo().heroID, 0);
    EXPECT_NE(findByText("(3/8)", free), nullptr);

    // The two effects start back to back, with no wait between them, so the first is still the
    // current one when the second arrives.
    free->handleGameAcademyHeroSlotSpriteLevelUpCompletedAnimation();
    free->handleGameAcademyHeroSlotSpriteHeroSlotSpriteImmediatelyCompletedAnimation();
    wait(0.1F);
    EXPECT_EQ(free->getEffectArmature()->getName(), "magicacademy_practicecomplete");
    int effects = 0;
    for (Node* child : free->getChildren()) {
        // Adds 1 for a direct child that is both an armature and at z-order 255. Both conditions
        // count, so other nodes at that order and armatures at other orders are left out.
        effects += dynamic_cast<Armature*>(child) != nullptr && child->getZOrder() == 255;
    }
    EXPECT_EQ(effects, 1) << "a second effect replaces the first";
}

TEST_F(AcademyWidgetsTest, AHeroCardShowsItsPlatesOnceAndSelectsOnlyAFreeHero) {
    HeroCardInfo& studying = hero(2);
    studying.setHeroBoughtStatus(true);
    studying.setCurrentHeroWhetherPracticeStatusFlag(HeroPracticeStatusInfo::Practising);
    auto* card = add(GameAcademyHeroSprite::create(&studying), winCenter());
    // The record already says practising when the card is created. Telling the card again must
    // leave one plate on the frame, not stack a second.
    card->updateHeroPraticeStatus(true);
    int plates = 0;
    for (Node* child : card->getFrame()->getChildren()) {
        plates += child->getTag() == GameAcademyHeroSprite::kPractisingPlateTag;
    }
    EXPECT_EQ(plates, 1);
    int selected = 0;
    // The first callback reports a selection; the other two are left empty here. The counter runs
    // on through the test, so a later 1 also proves that the two refused taps added nothing.
    card->registPlayerImageClickDelegate({card, [&](Node*) { ++selected; }}, {}, {});
    tap(card->getPicture());
    EXPECT_EQ(selected, 0) << "a practising hero cannot be chosen";

    // The status goes back to Idle first, so that the level alone can be what refuses the next
    // tap.
    studying.setCurrentHeroWhetherPracticeStatusFlag(HeroPracticeStatusInfo::Idle);
    studying.setCurrentHeroPracticeLevel(30);
    // The setters change the record; the card is then told to take it up before its label is read
    // and its picture tapped.
    card->updateCurrentHero();
    EXPECT_NE(findByText("Lv:MAX", card), nullptr);
    tap(card->getPicture());
    EXPECT_EQ(selected, 0) << "nor one at the top level";

    studying.setCurrentHeroPracticeLevel(3);
    card->updateCurrentHero();
    int tips = 0;
    card->registPlayerImageClickDelegate({card, [&](Node*) { ++selected; }},
                                         {card, [&](Node*) { ++tips; }}, {});
    tap(card->getPicture());
    // Waits well past the 0.1 s mark, so a tip that was merely late would still be counted.
    wait(0.3F);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(tips, 0) << "a release within 0.1 s shows no tip";
}

TEST_F(AcademyWidgetsTest, TheLevelStripPlacesOneButtonPerUnlock) {
    // The middle part of the card's file name, "bash", is what carries over into the icon's name.
    EXPECT_EQ(strengthenIconOf("cardsname_bash_EN.png"), "ui_icon_card_strengthen_bash.png");
    // A wording as long as the longer translations: it must wrap clear of the first button.
    constexpr int kExplanation = 41;
    const TextList& shipped = languageText().getGameAcademyHeroPracticeLayerTextInfo();
    // The setter takes the complete list, so the shipped texts are copied, one entry is replaced
    // and the whole is put back. This comes before the strip is created, which then lays out the
    // long wording.
    std::vector<std::string> texts(shipped.begin(), shipped.end());
    texts.at(kExplanation) = "Erreiche diese Stufe und erhalte:";
    gameData().language().setGameAcademyHeroPracticeLayerTextInfo(texts);
    const ArrayList<GameSingleHeroSingleLevelUnlockInfo> unlocks{
        {.heroId = 4, .level = 2, .unlockValue = 20, .unlockKind = HERO_LEVEL_UNLOCK_MAX_HP},
        {.heroId = 4, .level = 2, .unlockValue = 1, .unlockKind = HERO_LEVEL_UNLOCK_RAGE_VALUE},
        {.heroId = 4, .level = 2, .unlockValue = 0, .unlockKind = HERO_LEVEL_UNLOCK_SKIN}};
    auto* strip = add(GameAcademyLevelInfoSprite::create(unlocks), winCenter());
    std::vector<Node*> buttons;
    for (Node* child : strip->getChildren()) {
        // The unlock buttons are recognised by their scale. 1.5 is exact in binary, so comparing
        // floats with == is reliable here. A strip that scales its buttons differently would leave
        // this list empty.
        if (child->getScale() == 1.5F) {
            buttons.push_back(child);
        }
    }
    // Stops the test here on a wrong count, since the lines below index up to the third button.
    ASSERT_EQ(buttons.size(), 3U);
    // The row starts 110 to the right of the strip's middle, and neighbouring buttons stand 85
    // apart.
    EXPECT_FLOAT_EQ(buttons[0]->getPositionX(), strip->getWidth() / 2 + 110);
    EXPECT_FLOAT_EQ(buttons[2]->getPositionX() - buttons[1]->getPositionX(), 85);
    auto* explanation = findByText(texts.at(kExplanation), strip);
    ASSERT_NE(explanation, nullptr);
    EXPECT_LE(explanation->getBoundingBox().maxX() + 8, buttons[0]->getBoundingBox().minX())
        << "the explanation keeps clear of the first button";
    // The handler is called directly with the button as its sender, so the tip can be checked
    // while the press lasts. The second call, for the skin, must also clear the tip that the first
    // one left.
    strip->onResponseHeroTalentsNodeCLickedBegin(buttons[0]);
    EXPECT_NE(strip->getTip(), nullptr);
    strip->onResponseHeroTalentsNodeCLickedBegin(buttons[2]);
    EXPECT_EQ(strip->getTip(), nullptr)
        << "a skin has nothing to explain, and the last tip is gone";
}

TEST_F(AcademyWidgetsTest, TheConfirmationGrowsWithItsTextAndPricesTheTimeLeft) {
    auto* finish = add(GameAcademyConfirmLayerLayer::create());
    finish->showCompletionConfirmLayer(GameRewardType::Gold, 0, 3725);
    EXPECT_NE(findByText("Time left:   01:02:05", finish), nullptr);
    EXPECT_NE(findByText("31", finish), nullptr);
    // This text fits, so the panel keeps exactly its base size. The unlock wording below may make
    // it taller, but not shorter.
    EXPECT_EQ(finish->getPanel()->getContentSize(), GameAcademyConfirmLayerLayer::kPanelSize);

    auto* open = add(GameAcademyConfirmLayerLayer::create());
    // Gold is passed as the reward type, yet the diamond picture is expected: the type does not
    // decide the currency of this confirmation. The price 29.9 shows as 30.
    open->showUnlockHeroRoomConfirmLayer(GameRewardType::Gold, 29.9F, 4);
    EXPECT_NE(findByText("30", open), nullptr) << "the price as it stands, rounded";
    EXPECT_NE(findByPicture("ui_icon_hardcurrencybig.png", open), nullptr) << "always in diamonds";
    EXPECT_GE(open->getPanel()->getContentSize().height,
              GameAcademyConfirmLayerLayer::kPanelSize.height);
}

TEST_F(AcademyWidgetsTest, ThePracticeDialogOpensTheLengthsOfTheSlotsLevel) {
    HeroCardInfo& pupil = hero(4);
    pupil.setHeroBoughtStatus(true);
    // Opens the dialog for hero 4 with slot level 3, which leaves the first three lengths open.
    // The longest of these is the one chosen at the start.
    auto* dialog = add(GameAcademyHeroPracticeDetailInfoLayer::create(4, 3));
    int locked = 0;
    // The third callback is the one for a press on a locked length; the first two are left empty.
    dialog->registerBtnClickedEndEventDelegate({}, {}, {dialog, [&](Node*) { ++locked; }});
    Sprite* paper = dialog->getPaper();
    // Lengths 1, 2 and 4 hours are open, 6 is locked and the rest unknown; the third is chosen.
    EXPECT_EQ(dialog->getSelectedHour(), 4);
    EXPECT_EQ(dialog->getRewardInfoType(), GameRewardType::Gold);
    // A length's node carries its hours as its tag, so tag 6 is the six-hour length, not the sixth
    // node.
    tap(paper->getChildByTag(6));
    EXPECT_EQ(locked, 1);
    EXPECT_NE(findByPicture("u_icon_magicacademy_timeunknow.png", paper), nullptr);
    EXPECT_EQ(paper->getChildByTag(8)->getChildByTag(1), nullptr);

    tap(paper->getChildByTag(2));
    EXPECT_EQ(dialog->getSelectedHour(), 2);
    // Reward options are tagged upwards from kFirstOptionTag, so adding 1 reaches the second one,
    // which switches the type from Gold to Diamonds.
    tap(paper->getChildByTag(GameAcademyHeroPracticeDetailInfoLayer::kFirstOptionTag + 1));
    wait(1);
    EXPECT_EQ(dialog->getRewardInfoType(), GameRewardType::Diamonds);
    EXPECT_NE(findByPicture("ui_icon_hardcurrencybig.png", paper), nullptr);
}

// A length's hours keep to the bottom right corner of its round icon in every language, as "12h"
// does, open or locked: "12小时" would otherwise run across the icon's foot.
TEST_F(AcademyWidgetsTest, ALengthsHoursKeepToTheCornerOfItsIconInEveryLanguage) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        // The hero and the lengths are fetched again after each switch, so no reference is carried
        // from one language to the next.
        hero(4).setHeroBoughtStatus(true);
        const ArrayList<std::uint8_t>& lengths =
            gameData().academy().getGameAcademyHeroPracticeDurationTimeArrayList();
        // All lengths open but the last, which is locked.
        auto* dialog = add(GameAcademyHeroPracticeDetailInfoLayer::create(
            4, static_cast<std::uint8_t>(lengths.size() - 1)));
        for (std::size_t index = 0; index < lengths.size(); ++index) {
            Node* icon = dialog->getPaper()->getChildByTag(lengths.at(index));
            // The unary plus turns the byte into an int; without it the stream would print a
            // character in place of the number.
            ASSERT_NE(icon, nullptr) << language << ' ' << +lengths.at(index);
            const std::string hours = shortTimeText(TimeUnit::Hours, lengths.at(index));
            const auto* tag = dynamic_cast<const ExLabelBMFont*>(findByText(hours, icon));
            ASSERT_NE(tag, nullptr) << language << ' ' << hours;
            const Rect box = icon->getWorldBoundingBox();
            const Rect letters = lettersOf(*tag);
            // The outline may stand a point past either side, as it always has on the right.
            EXPECT_GE(letters.minX(), box.maxX() - box.size.width * kHoursTagShare - 1)
                << language << ' ' << hours;
            EXPECT_LE(letters.maxX(), box.maxX() + 1) << language << ' ' << hours;
            EXPECT_GE(letters.size.height, 10) << language << ' ' << hours;
            // In English the two scales must match, so the letters are not squeezed in one
            // direction. Other languages may be narrowed to fit the corner.
            if (std::string_view(language) == "en") {
                EXPECT_EQ(tag->getScaleX(), tag->getScaleY())
                    << "the corner is as wide as " << hours;
            }
        }
        dialog->removeFromParent();
    }
}

// The experience still to go, over the bar of the practice and of the collection, keeps most of
// its size in every language: a long wording would shrink to small letters between the levels.
TEST_F(AcademyWidgetsTest, TheExperienceToGoKeepsMostOfItsSizeInEveryLanguage) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        HeroCardInfo& pupil = hero(4);
        pupil.setHeroBoughtStatus(true);
        // With 0 of 2500 gained, 2500 is still to go, which is the number the expected text is
        // formatted with.
        pupil.setCurrentHeroPracticeExperience(0);
        pupil.setCurrentHeroPracticeMaxExperience(2500);
        const std::string goal = formatText(languageText().getMainMenuLayerLabelInfo()[98], 2500);
        // A measure to compare with: the same words in the caption font at scale 1.3, not shrunk
        // to any bar. The label on the dialog must reach at least 85% of its height.
        auto* whole = ExLabelBMFont::create(goal, kFontCaption);
        whole->setScale(1.3F);
        // Both dialogs are created before the loop body first runs, so the search is kept to one
        // dialog at a time. The casts give the list a single element type, which its deduction
        // needs.
        for (Node* dialog :
             {static_cast<Node*>(add(GameAcademyHeroPracticeDetailInfoLayer::create(4, 3))),
              static_cast<Node*>(add(GameAcademyHeroPracticeCompleteGotExpInfoLayer::create(
                  4, 1, GameRewardType::Gold)))}) {
            const auto* words = dynamic_cast<const ExLabelBMFont*>(findByText(goal, dialog));
            ASSERT_NE(words, nullptr) << language << ' ' << goal;
            EXPECT_GE(words->getDrawnSize().height, 0.85F * whole->getDrawnSize().height)
                << language << ' ' << goal;
            dialog->removeFromParent();
        }
    }
}

TEST_F(AcademyWidgetsTest, AnOptionNamesItsExperienceTheVipShareOfItAndTheActivitysShare) {
    Node* rewarded = add(Sprite::create("u_icon_magicacademy_expadd_b02.png"));
    // The option's base is 400 XP, and a VIP share of 0.25 adds a label of its own for 400 × 0.25
    // = 100. The base label is not raised to 500.
    addOptionExperience(rewarded, 400, 0.25F);
    addExtraOptionFlag(rewarded, 0.5F, 0.85F);
    EXPECT_NE(findByText("+400XP", rewarded), nullptr);
    EXPECT_NE(findByText("+100XP", rewarded), nullptr) << "the VIP's quarter";
    EXPECT_NE(rewarded->getChildByTag(102), nullptr) << "beside the VIP badge";
    EXPECT_NE(findByText("+50% UP!", rewarded), nullptr);

    Node* plain = add(Sprite::create("u_icon_magicacademy_expadd_b02.png"));
    // With both shares at 0 the base label stays, while the VIP label and the event picture are
    // left out altogether, not shown as zero.
    addOptionExperience(plain, 400, 0);
    addExtraOptionFlag(plain, 0, 1);
    EXPECT_NE(findByText("+400XP", plain), nullptr);
    EXPECT_EQ(plain->getChildByTag(101), nullptr) << "no VIP bonus";
    EXPECT_NE(findByPicture("u_icon_magicacademy_expadd_50up.png", plain), nullptr);
    EXPECT_EQ(findByPicture("ui_icon_mode_event.png", plain), nullptr) << "no activity";
}

TEST_F(AcademyWidgetsTest, TheCollectionPricesTheExtraInDiamondsAndFloatsTheLordshipUp) {
    HeroCardInfo& pupil = hero(4);
    // Progress and limit are set here, so the outcome does not hang on what the hero's record held
    // before.
    pupil.setCurrentHeroPracticeExperience(0);
    pupil.setCurrentHeroPracticeMaxExperience(100000);
    auto* dialog =
        add(GameAcademyHeroPracticeCompleteGotExpInfoLayer::create(4, 1, GameRewardType::Gold));
    EXPECT_EQ(dialog->getRewardInfoType(), GameRewardType::Gold);
    using Dialog = GameAcademyHeroPracticeCompleteGotExpInfoLayer;
    Node* main = dialog->getChildByTag(Dialog::kMainPanelTag);
    // The dialog was created with Gold, but choosing the extra collection prices it in diamonds.
    // Tapping the normal option afterwards takes the choice back.
    tap(main->getChildByTag(Dialog::kExtraOptionTag));
    EXPECT_EQ(dialog->getChosenKind(), PracticeCollection::Extra);
    EXPECT_NE(findByPicture("ui_icon_hardcurrencybig.png", main), nullptr);
    tap(main->getChildByTag(Dialog::kNormalOptionTag));
    EXPECT_EQ(dialog->getChosenKind(), PracticeCollection::Normal);

    int closed = 0;
    dialog->registerBtnClickedEndEventDelegate({dialog, [&](Node*) { ++closed; }}, {}, {});
    dialog->playSuccessReceiveExpAnimation(1);
    // The floating label is looked for early, while the animation is still running; the request to
    // close is checked a second later.
    wait(0.2F);
    // One point of lordship per ten of experience, rounded up by integer division: a gain of 400
    // gives 409 / 10 = 40, and 401 gives 410 / 10 = 41.
    const unsigned lordship = (dialog->gainOf(PracticeCollection::Normal) + 9) / 10;
    EXPECT_NE(findByText("+" + std::to_string(lordship), dialog), nullptr);
    wait(1);
    EXPECT_EQ(closed, 1) << "the filled bar asks to close";
}

} // namespace
} // namespace grumbleton
