/*
 * Plays the academy by touch, from its button in the lobby to the collected lesson, against a
 * server whose stored account is compared with what the client shows. The helpers form a chain:
 * enterWith opens the row of rooms, practise goes from a free seat through the hero choice and the
 * dialog to the purchase, collect takes the result and passes a level-up, and backToTheRow and
 * leave undo the way in. Derived fixtures reuse the chain for the tutorial's finger, a wider
 * window and French. The view enum of the screen tells at each step which helper may be called
 * next.
 */
#include <gmock/gmock.h>

#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "lobby/LobbyTest.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/ManualFlow.h"
#include "meta/manual/ManualScreens.h"
#include "meta/shop/ShopFlow.h"
#include "modes/academy/AcademyFlow.h"
#include "modes/academy/AcademyGuide.h"
#include "modes/academy/GameAcademyHeroLevelUpLayer.h"
#include "modes/academy/GameAcademyHeroPracticeCompleteGotExpInfoLayer.h"
#include "modes/academy/GameAcademyHeroPracticeDetailInfoLayer.h"
#include "modes/academy/GameAcademyHeroPracticeLayer.h"
#include "modes/academy/GameAcademyHeroSprite.h"
#include "modes/academy/GameAcademyLevelInfoSprite.h"
#include "net/AcademyMessages.h"
#include "server/Exchange.h"
#include "widgets/GameCurrencyLackInfoLayer.h"
#include "widgets/SkinPictures.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"
#include "widgets/upgrade/VarezoHeroCardSprite.h"

namespace grumbleton {
namespace {

using namespace std::chrono_literals;
using Slot = GameAcademySingleHeroSlotInfo;

const std::string kEveryStar(30, '7');

/// The academy entered by its button and played by touches, against the real server.
class AcademyScreenTest : public LobbyTest {
protected:
    using Layer = GameAcademyHeroPracticeLayer;

    // The options are handed through so that derived fixtures can change the window's width or the
    // language before anything is built.
    explicit AcademyScreenTest(const HarnessOptions& options = {}) : LobbyTest(options) {
        LobbyFlows::shared().add<ShopFlow>();
        LobbyFlows::shared().add<AcademyFlow>();
        // The tutorial ends by pointing at the story, so the probe has to offer that button in the
        // lobby.
        ProbeFlow::plan.entries = {LobbyEntry::Story};
    }

    void enterWith(const AccountEdit& prepare) {
        logIn([&](server::Account& account) {
            account.storyProgress = kEveryStar;
            prepare(account);
        });
        enter();
        openAcademy();
    }
    // The screen opens only after the server's reply. The wait is over once it is visible and
    // holds a dialog layer; the extra second lets it come to rest before the first touch.
    void openAcademy() {
        tap(menu().getButton(LobbyEntry::Academy));
        ASSERT_TRUE(waitUntil([this] {
            Layer* shown = screen();
            return shown != nullptr && shown->isVisible() && find<DialogLayer>(shown) != nullptr;
        }));
        wait(1);
    }
    // Null whenever the academy is not open, which the tests also use to check that it has closed
    // or never opened.
    Layer* screen() { return lobby_->flow<AcademyFlow>()->screen(); }
    GameAcademyHeroSlotSprite* room(std::uint8_t id) {
        return screen()->getGameAcademyHeroSlotSpriteBySpecifiedHeroSlotID(id);
    }
    // Looks among the screen's direct children and gives null for a dialog that is not open, so it
    // serves for both presence and absence.
    Node* dialog(int tag) { return screen()->getChildByTag(tag); }
    // Waits for the reply and then for the movement that the reply sets off; a touch during that
    // movement could miss its target.
    void settleDown() {
        ASSERT_TRUE(waitUntil([this] { return !isWaitingForServer(); }));
        wait(1.5F);
    }
    // The flow's record of the room, whereas room() gives the sprite that draws it. Both are
    // checked after an action, because either could lag behind.
    const Slot& slot(std::uint8_t id) { return *lobby_->flow<AcademyFlow>()->state().slot(id); }
    // Works from the row of rooms only: in the inner views the same button leads back to the row,
    // which is what backToTheRow uses.
    void leave() {
        tap(findByPicture("ui_button_return_normal.png", screen()));
        ASSERT_TRUE(waitUntil([this] { return screen() == nullptr; }));
        wait(1.5F);
    }
    HeroCardInfo& hero(std::uint16_t id) {
        return *gameData().heroes().getSingleHeroDetailInfo(id);
    }
    /// Confirms the open confirmation by its buy button.
    void confirm() {
        Node* shown = dialog(Layer::kConfirmTag);
        ASSERT_NE(shown, nullptr);
        tap(findByPicture("ui_button_shop_PopUpBox_buy_diamond.png", shown));
        settleDown();
    }
    /// Touches the seat of a room, away from its buttons.
    void touchSeat(std::uint8_t id) {
        // 90 points above the middle, since a touch on the room's button would start something
        // else.
        tap(Harness::centerOf(room(id)) + Point{0, 90});
        wait(1.5F);
    }
    /// Chooses, in the open hero choice, the first hero of the player's who is free to study.
    std::uint16_t chooseHero() {
        for (const HeroCardInfo* candidate :
             academyHeroRows(gameData().heroes().getAllHeroDetailInfo())) {
            // Heroes who study or have finished are passed over, so a second call after a practice
            // has begun returns a different hero. Owned heroes stand first in the list.
            if (candidate->getHeroBoughtStatus() &&
                candidate->getCurrentHeroWhetherPracticeStatusFlag() ==
                    HeroPracticeStatusInfo::Idle) {
                const auto id = static_cast<std::uint16_t>(candidate->getHeroCardID());
                GameAcademyHeroSprite* card =
                    screen()->getGameAcademyHeroSpriteBySpecifiedHeroID(id);
                EXPECT_NE(card, nullptr);
                tap(card->getPicture());
                wait(1);
                return id;
            }
        }
        // Reported as a failure without stopping, because ASSERT cannot be used in a function that
        // returns a value; callers see 0, which is no hero.
        ADD_FAILURE() << "no hero is free to study";
        return 0;
    }
    /// From a free room: choose a hero, open the practice dialog, pick the length and buy.
    std::uint16_t practise(std::uint8_t id, std::string_view length) {
        touchSeat(id);
        // The seat of a free room leads to the hero choice. Any other view here means that the
        // room was not free.
        EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
                  GameAcademyInterfaceEnum::HeroChoice);
        const std::uint16_t chosen = chooseHero();
        tap(findByPicture("ui_button_mail_g.png", room(id)));
        wait(1);
        Node* practice = dialog(Layer::kPracticeDialogTag);
        EXPECT_NE(practice, nullptr);
        if (practice == nullptr) {
            return 0;
        }
        // Searched within the dialog, because the same words, such as "1h", also stand on the
        // speed-up item of the screen.
        tap(findByText(length, practice));
        wait(0.5F);
        // The cast relies on the tag, which belongs to the practice dialog. The buy button is a
        // child of its paper and not of the dialog itself.
        tap(static_cast<GameAcademyHeroPracticeDetailInfoLayer*>(practice)
                ->getPaper()
                ->getChildByTag(GameAcademyHeroPracticeDetailInfoLayer::kBuyButtonTag));
        settleDown();
        return chosen;
    }
    /// Collects the open completion, the normal way, and goes on past a level-up.
    void collect() {
        Node* completion = dialog(Layer::kCompletionDialogTag);
        ASSERT_NE(completion, nullptr);
        tap(findByText("Collect", completion));
        settleDown();
        // A lesson need not bring a new level, so the level-up layer is optional. Where it appears
        // it covers the academy and must be left first; its button shows up only after a while.
        if (find<GameAcademyHeroLevelUpLayer>() != nullptr) {
            ASSERT_TRUE(waitUntil([this] {
                return findByPicture("ui_button_mail_g.png", find<GameAcademyHeroLevelUpLayer>()) !=
                       nullptr;
            }));
            wait(1);
            tap(findByPicture("ui_button_mail_g.png", find<GameAcademyHeroLevelUpLayer>()));
            ASSERT_TRUE(
                waitUntil([this] { return find<GameAcademyHeroLevelUpLayer>() == nullptr; }));
            // Reached only once the level-up has closed, so the number counts level-ups that were
            // played to their end.
            ++levelUps_;
        }
        wait(1.5F);
    }
    // Checks the view it arrives in, since touchSeat expects the row and would act on something
    // else in an inner view.
    void backToTheRow() {
        tap(findByPicture("ui_button_return_normal.png", screen()));
        wait(1.5F);
        ASSERT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
                  GameAcademyInterfaceEnum::SlotRow);
    }
    int levelUps_ = 0;
};

TEST_F(AcademyScreenTest, TwoHeroesPractiseAndTheirLevelsMatchAFreshLogin) {
    enterWith([](server::Account& account) {
        account.gold = 2000;
        account.diamonds = 400;
    });
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Academy);

    // Room 3 is bought and comes at level 5; room 1 is upgraded once.
    tap(findByPicture("ui_button_mail_b.png", room(3)));
    wait(1);
    confirm();
    EXPECT_EQ(slot(3).slotLevel, 5);
    EXPECT_EQ(room(3)->getGameAcademyHeroSlotStatusEnumInfo(),
              GameAcademyHeroSlotStatusEnumInfo::Free);
    tap(findByPicture("ui_button_mail_b.png", room(1)));
    wait(1);
    confirm();
    // The record is checked first, then the sprite's copy of it on the next line.
    EXPECT_EQ(slot(1).slotLevel, 2);
    EXPECT_EQ(room(1)->getCurrentGameAcademySingleHeroSlotInfo().slotLevel, 2);

    // The first hero for two hours in room 1; the running view follows. The next for an hour in
    // room 3.
    const std::uint16_t first = practise(1, "2h");
    EXPECT_EQ(slot(1).practiceHours, 2);
    EXPECT_EQ(slot(1).heroID, first);
    EXPECT_EQ(dialog(Layer::kPracticeDialogTag), nullptr);
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::Practising);
    backToTheRow();
    const std::uint16_t second = practise(3, "1h");
    ASSERT_NE(second, 0);
    // The first hero is still studying, so the choice must have passed over him.
    EXPECT_NE(second, first);
    backToTheRow();

    // Speed the first up with the hour's scroll, then finish it now; the collection follows.
    touchSeat(1);
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::Practising);
    tap(findByText("1h", screen()));
    settleDown();
    // Two hours less the scroll's one leave 3600 seconds. The lower bound allows up to 100 seconds
    // for the screens in between.
    EXPECT_THAT(slot(1).secondsLeft, testing::AllOf(testing::Le(3600U), testing::Gt(3500U)));
    // Its caption fits the button at the size of every other caption: it shrinks only when the
    // button is too narrow for it.
    const auto* caption = dynamic_cast<ExLabelBMFont*>(findByText("Finish now", screen()));
    ASSERT_NE(caption, nullptr);
    // A yardstick that is never added to the scene: the same words in the same font at the full
    // scale of 1.5. A caption shrunk to fit its button would be lower than this by more than half
    // a point.
    auto* whole = ExLabelBMFont::create("Finish now", kFontCaption);
    whole->setScale(1.5F);
    EXPECT_NEAR(caption->getDrawnSize().height, whole->getDrawnSize().height, 0.5F);
    tap(findByText("Finish now", screen()));
    wait(1);
    confirm();
    EXPECT_EQ(slot(1).state(), Slot::State::Finished);
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::Completion);
    collect();
    EXPECT_EQ(slot(1).heroID, 0);
    // Exactly one level-up has been played by now, as the second hero has not been collected yet.
    EXPECT_EQ(levelUps_, 1);
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::HeroChoice)
        << "the free room asks for its next hero";
    backToTheRow();

    // The client never ends a practice itself; the academy, opened again, says it is over.
    clock().setCalendarTime(clock().calendarTime() + 2h);
    // The calendar is two hours on and room 3's lesson took one, yet the running screen must keep
    // saying that it is practising.
    wait(2);
    EXPECT_EQ(slot(3).state(), Slot::State::Practising);
    leave();
    openAcademy();
    EXPECT_EQ(slot(3).state(), Slot::State::Finished);
    EXPECT_EQ(room(3)->getGameAcademyHeroSlotStatusEnumInfo(),
              GameAcademyHeroSlotStatusEnumInfo::Complete);
    touchSeat(3);
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::Completion);
    collect();
    backToTheRow();

    const server::Account stored = account();
    // Plain copies, not references: resetClient below discards the client's tables, and these are
    // the values that the new login has to reproduce.
    const int gold = playerInfo().getGold();
    const int diamonds = playerInfo().getDiamond();
    const std::uint8_t firstLevel = hero(first).getCurrentHeroPracticeLevel();
    const std::uint8_t secondLevel = hero(second).getCurrentHeroPracticeLevel();
    const std::uint32_t secondExperience = hero(second).getCurrentHeroPracticeExperience();
    // Guards the comparison after the login, which would prove little if the lesson had not
    // changed the level.
    EXPECT_GT(firstLevel, 1);
    EXPECT_EQ(gold, stored.gold);
    EXPECT_EQ(diamonds, stored.diamonds);

    resetClient();
    logIn();
    EXPECT_EQ(hero(first).getCurrentHeroPracticeLevel(), firstLevel);
    EXPECT_EQ(hero(second).getCurrentHeroPracticeLevel(), secondLevel);
    EXPECT_EQ(hero(second).getCurrentHeroPracticeExperience(), secondExperience);
    EXPECT_EQ(playerInfo().getGold(), gold);
    EXPECT_EQ(playerInfo().getDiamond(), diamonds);
}

/// The tutorial's finger: it must point at what it stands for, and its touch does the rest.
class AcademyGuideTest : public AcademyScreenTest {
protected:
    // The rage skill that the guided hero can buy at level 2, looked for on the client and on the
    // server after the purchase.
    static constexpr std::uint16_t kGuideRageSkill = 116;

    explicit AcademyGuideTest(const HarnessOptions& options = {}) : AcademyScreenTest(options) {
        LobbyFlows::shared().add<ManualFlow>();
        installManualPages();
    }
    // The flag and the factory outlive the test. They are reset here and not at the end of the
    // lesson, because a failing ASSERT would return before reaching that point.
    ~AcademyGuideTest() override {
        gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(false);
        HeroPage::factory() = {};
    }

    PlayerGuideLayer* guide() { return find<PlayerGuideLayer>(); }
    // One step of the tutorial: wait for the finger, check that its rectangle covers the middle of
    // the target, and tap the rectangle. The tap goes to the rectangle and not to the target, so a
    // finger in the wrong place also fails to move things on. A null target skips the position
    // check.
    void follow(const Node* target, std::string_view what) {
        // Up to two seconds for the finger to appear, since it waits for the screen behind it.
        // Without one the step ends here and there is no rectangle to read.
        ASSERT_TRUE(waitUntil([this] { return guide() != nullptr; }, 2)) << what;
        if (target != nullptr) {
            EXPECT_TRUE(guide()->getResponseRect().contains(Harness::centerOf(target))) << what;
        }
        const Rect rect = guide()->getResponseRect();
        tap(rect.center());
        wait(1.5F);
    }
    void leadKingLeoThroughHisFirstLessonAndRageSkillThenMurasaki();
};

// Shared by the fixtures for the normal and the wide window. Each step depends on the one before,
// as the finger for the next appears only once the last touch has done its work.
void AcademyGuideTest::leadKingLeoThroughHisFirstLessonAndRageSkillThenMurasaki() {
    logIn([](server::Account& account) {
        account.storyProgress = kEveryStar;
        // Indexing the map creates the missing entry with its defaults, which is enough to make
        // the hero the player's.
        account.heroes[kAcademyGuideHero];
        account.gold = 1000;
    });
    // Raised before the lobby is entered, so that the guide is already wanted when the academy
    // opens.
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(true);
    enter();
    openAcademy();
    follow(room(1), "the free room");
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::HeroChoice);
    follow(screen()->getGameAcademyHeroSpriteBySpecifiedHeroID(kAcademyGuideHero), "King Leo");
    EXPECT_EQ(screen()->getPlayerTemporarySelectNeedPracticeHeroID(), kAcademyGuideHero);
    follow(findByPicture("ui_button_mail_g.png", room(1)), "the start button");
    auto* practice =
        static_cast<GameAcademyHeroPracticeDetailInfoLayer*>(dialog(Layer::kPracticeDialogTag));
    ASSERT_NE(practice, nullptr);
    // One hour must be chosen beforehand: the finger goes straight to the buy button, and the
    // scroll used later takes off just one hour.
    EXPECT_EQ(practice->getSelectedHour(), 1);
    follow(
        practice->getPaper()->getChildByTag(GameAcademyHeroPracticeDetailInfoLayer::kBuyButtonTag),
        "the practice's buy button");
    settleDown();
    ASSERT_EQ(slot(1).heroID, kAcademyGuideHero);
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::Practising);

    // The hour's scroll ends the hour's lesson; the server says so and the collection opens.
    follow(findByText("1h", screen()), "the scroll");
    settleDown();
    // The collection opens by itself after the server's word that the lesson is over, so the view
    // is polled rather than a seat touched.
    ASSERT_TRUE(waitUntil(
        [this] {
            return screen()->getPlayerGameAcademyCurrentInterfaceEnumValue() ==
                   GameAcademyInterfaceEnum::Completion;
        },
        3));
    auto* completion = screen()->getCompletionDialog();
    ASSERT_NE(completion, nullptr);
    follow(findByText("Collect", completion), "the collect button");
    settleDown();
    EXPECT_EQ(hero(kAcademyGuideHero).getCurrentHeroPracticeLevel(), 2);

    // His new level brings his first rage skill: his portrait opens his page, whose rage skill is
    // then bought.
    auto* levelUp = find<GameAcademyHeroLevelUpLayer>();
    ASSERT_NE(levelUp, nullptr);
    follow(levelUp->getHeroUpgradeAnimationLayer()
               ->getVarezoHeroCardSpriteBySpecifiedHeroID(kAcademyGuideHero)
               ->getHeroCardImageSprite(),
           "King Leo's portrait");
    // Searched below the level-up layer, because the page opened from the portrait belongs to it
    // and closes back onto it.
    auto* page = find<GameManualSingleHeroInfoLayer>(levelUp);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->heroId(), kAcademyGuideHero);
    follow(findByPicture("ui_button_buytalent_normal.png", page->infoBox()),
           "the rage skill's buy button");
    settleDown();
    // With the skill bought the finger rests; the way back to the academy is made by ordinary taps
    // until the next hero is due.
    EXPECT_EQ(guide(), nullptr);
    EXPECT_TRUE(gameData().heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(
        kAcademyGuideHero, kGuideRageSkill));
    EXPECT_TRUE(std::ranges::any_of(
        account().heroes.at(kAcademyGuideHero).rageSkills.elements(),
        [](const SingelRageSkillInfo& skill) { return skill.rageSkillID == kGuideRageSkill; }))
        << "the server has it too";
    tap(findByPicture("ui_button_return_normal.png", page));
    wait(1);
    EXPECT_EQ(find<GameManualSingleHeroInfoLayer>(), nullptr);

    // The level-up's button appears only after a while, and the page had covered the layer until
    // now.
    ASSERT_TRUE(waitUntil(
        [this] {
            return findByPicture("ui_button_mail_g.png", find<GameAcademyHeroLevelUpLayer>()) !=
                   nullptr;
        },
        5));
    wait(1);
    tap(findByPicture("ui_button_mail_g.png", find<GameAcademyHeroLevelUpLayer>()));
    wait(2);

    // Then Murasaki, who goes to the same room; the finger then points back.
    follow(screen()->getGameAcademyHeroSpriteBySpecifiedHeroID(kAcademySecondGuideHero),
           "Murasaki");
    EXPECT_EQ(screen()->getPlayerTemporarySelectNeedPracticeHeroID(), kAcademySecondGuideHero);
    follow(findByPicture("ui_button_mail_g.png", room(1)), "the start button");
    // Fetched again, since the dialog of the first lesson has been closed and the old pointer must
    // not be used.
    practice =
        static_cast<GameAcademyHeroPracticeDetailInfoLayer*>(dialog(Layer::kPracticeDialogTag));
    ASSERT_NE(practice, nullptr);
    follow(
        practice->getPaper()->getChildByTag(GameAcademyHeroPracticeDetailInfoLayer::kBuyButtonTag),
        "the practice's buy button");
    settleDown();
    EXPECT_EQ(slot(1).heroID, kAcademySecondGuideHero);
    // Two returns in a row: the first leaves the running lesson for the row of rooms, the second
    // leaves the academy.
    follow(findByPicture("ui_button_return_normal.png", screen()), "back to the row");
    follow(findByPicture("ui_button_return_normal.png", screen()), "out of the academy");
    ASSERT_TRUE(waitUntil([this] { return screen() == nullptr; }));
    // The story's button belongs to the lobby, so no target is passed; that the finger stood on it
    // shows in what the probe records below.
    follow(nullptr, "the story");
    // The guide back to the story is used up by that touch and must not appear again on a later
    // visit.
    EXPECT_FALSE(AcademyFlow::isReturnGuidePending());
    // Exactly one opening, and by touch: the tutorial must not open the story on its own.
    EXPECT_EQ(probe().opened, std::vector{LobbyEntry::Story});
    EXPECT_EQ(probe().openedByTouch, std::vector{true});
}

TEST_F(AcademyGuideTest,
       LeadsKingLeoThroughHisFirstLessonAndRageSkillThenMurasakiAndBackToTheStory) {
    leadKingLeoThroughHisFirstLessonAndRageSkillThenMurasaki();
}

/// Wider than 1024 points the rooms are larger, and their buttons lower.
class WideAcademyGuideTest : public AcademyGuideTest {
protected:
    // 1366 is past the 1024 points at which the layout changes, so the same lesson proves that the
    // finger follows the moved buttons.
    WideAcademyGuideTest() : AcademyGuideTest({.width = 1366}) {}
};

TEST_F(WideAcademyGuideTest, LeadsKingLeoThroughHisFirstLessonAndRageSkillThenMurasaki) {
    leadKingLeoThroughHisFirstLessonAndRageSkillThenMurasaki();
}

TEST_F(AcademyScreenTest, LeavingBringsTheLobbyBackWithThePractisingHero) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    practise(1, "1h");
    backToTheRow();
    leave();
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
    EXPECT_NE(findByText("Studying"), nullptr);
}

TEST_F(AcademyScreenTest, ComingBackLaterShowsTheCountdownWhereTheServerHasIt) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    const std::uint16_t studying = practise(1, "1h");
    ASSERT_NE(studying, 0);
    backToTheRow();

    // The game is closed, and opened again twenty minutes on.
    resetClient();
    // The clock moves while no client is connected, so the remaining time can come only from the
    // server.
    clock().setCalendarTime(clock().calendarTime() + 20min);
    logIn();
    enter();
    openAcademy();
    ASSERT_EQ(room(1)->getGameAcademyHeroSlotStatusEnumInfo(),
              GameAcademyHeroSlotStatusEnumInfo::Practising);
    EXPECT_EQ(room(1)->getCurrentGameAcademySingleHeroSlotInfo().heroID, studying);
    // 60 - 20 leaves 40 minutes, and the seconds spent on the screens bring the label just below
    // that, hence 39 minutes and any number of seconds.
    const std::string shown = room(1)->getHeroSlotHeroPracticeSurplusTimeLabel()->getString();
    // Twenty minutes of the hour are gone, and the few seconds that the screens took.
    EXPECT_THAT(shown, testing::StartsWith("00:39:"));
    EXPECT_EQ(hero(studying).getCurrentHeroWhetherPracticeStatusFlag(),
              HeroPracticeStatusInfo::Practising);
}

TEST_F(AcademyScreenTest, NewsOfRoomsAndHeroesThatTheScreenLacksIsSkipped) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    // A copy, so that it keeps the old rooms whatever the two messages do to the state.
    const std::vector<Slot> before = lobby_->flow<AcademyFlow>()->state().slots();
    // The academy has no room 9, and hero 40 sits in none of its rooms. Both messages must pass
    // without changing a slot or closing the screen.
    server().push(1, ServerSendClientBookRoomUpgradedResponse(9, 0));
    server().push(1, ServerSendClientHeroFinishedReadBookResponse(40));
    wait(1);
    EXPECT_EQ(lobby_->flow<AcademyFlow>()->state().slots(), before);
    ASSERT_NE(screen(), nullptr);
    EXPECT_EQ(room(1)->getGameAcademyHeroSlotStatusEnumInfo(),
              GameAcademyHeroSlotStatusEnumInfo::Free);
}

TEST_F(AcademyScreenTest, ASlotThatTheServerOpensUnlocksAtOnce) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    ASSERT_EQ(room(2)->getGameAcademyHeroSlotStatusEnumInfo(),
              GameAcademyHeroSlotStatusEnumInfo::Locked);
    // Lordship from elsewhere opens room 2; the server tells the screen while it is open.
    server().editAccount(1, [](server::Account& account) { account.lordshipPoints = 400; });
    // Upgrading room 1 gives the client something to send; room 2 then has to open without having
    // been touched itself.
    tap(findByPicture("ui_button_mail_b.png", room(1)));
    wait(1);
    confirm();
    EXPECT_EQ(slot(2).slotLevel, 1);
    EXPECT_EQ(room(2)->getGameAcademyHeroSlotStatusEnumInfo(),
              GameAcademyHeroSlotStatusEnumInfo::Free);
    EXPECT_NE(room(2)->getEffectArmature(), nullptr) << "the unlock plays";
}

TEST_F(AcademyScreenTest, AReplyWithoutRoomsOpensNothing) {
    logIn([](server::Account& account) { account.storyProgress = kEveryStar; });
    enter();
    // Replaced after the login and before the button is tapped, so just the academy's own request
    // gets the empty answer.
    server().replaceHandler(TELE_DETAIL_TYPE::ClientGotServerAcademyInfoRequest,
                            [](server::Exchange& exchange, const TelegramBase& /*request*/) {
                                exchange.reply(ClientGotServerAcademyInfoResponse());
                            });
    tap(menu().getButton(LobbyEntry::Academy));
    wait(3);
    EXPECT_EQ(screen(), nullptr);
    // The refusal must also end the wait for the server, or the lobby would stay blocked.
    EXPECT_FALSE(isWaitingForServer());
    EXPECT_EQ(lobby_->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby);
}

TEST_F(AcademyScreenTest, APriceThePurseCannotCoverOffersCurrencyAndSendsNothing) {
    enterWith([](server::Account& account) { account.gold = 49; });
    // The whole path up to the buy button is played with 49 gold, one less than the hour's price.
    // The helper's settling returns at once if nothing was sent.
    practise(1, "1h");
    EXPECT_NE(find<GameCurrencyLackInfoLayer>(), nullptr) << "in front of the academy";
    EXPECT_FALSE(isWaitingForServer());
    EXPECT_EQ(slot(1).heroID, 0);
    EXPECT_EQ(account().gold, 49);
}

TEST_F(AcademyScreenTest, APractisingHerosFaceOpensItsPageWhenTheLobbyHasAManual) {
    // Added before the lobby is entered, so that the manual is among the flows when the academy
    // looks for it.
    LobbyFlows::shared().add<ManualFlow>();
    enterWith([](server::Account& account) { account.gold = 1000; });
    practise(1, "1h");
    const HeroCardInfo& studying = hero(slot(1).heroID);
    // The face is found by the small picture of the hero's default skin, within the room, as the
    // same picture may stand elsewhere.
    tap(findByPicture(skinPicture(studying.getHeroDefaultSkinID(), SkinPicture::Small), room(1)));
    wait(1.5F);
    EXPECT_NE(find<GameManualSingleHeroInfoLayer>(), nullptr);
}

TEST_F(AcademyScreenTest, ALockedRoomsTipTellsHowItOpensAndHoldsTheRoomsForASecond) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    EXPECT_NE(screen()->getChildByTag(Layer::kTipTag), nullptr) << "the row's hint at the start";

    tap(Harness::centerOf(room(4)) + Point{0, 100});
    wait(0.3F);
    // The locked room's tip takes the place of the row's hint; the two are never up together here,
    // and the hint comes back afterwards.
    ASSERT_NE(screen()->getChildByTag(Layer::kBlockingTipTag), nullptr);
    EXPECT_EQ(screen()->getChildByTag(Layer::kTipTag), nullptr);
    // The same touch is made twice. Here it comes 0.3 seconds after the tip and must be ignored;
    // once the tip has gone it must open the hero choice.
    touchSeat(1);
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::SlotRow)
        << "held while the tip stands";

    wait(1);
    EXPECT_EQ(screen()->getChildByTag(Layer::kBlockingTipTag), nullptr);
    EXPECT_NE(screen()->getChildByTag(Layer::kTipTag), nullptr);
    touchSeat(1);
    EXPECT_EQ(screen()->getPlayerGameAcademyCurrentInterfaceEnumValue(),
              GameAcademyInterfaceEnum::HeroChoice);
}

TEST_F(AcademyScreenTest, TheNextLevelsStripStandsClearOfTheReturnButtonInTheCorner) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    touchSeat(1);
    chooseHero();
    const auto* strip = find<GameAcademyLevelInfoSprite>(screen());
    ASSERT_NE(strip, nullptr);
    wait(0.5F); // Past its pop.
    // World boxes are compared because the strip and the button may have different parents, whose
    // own coordinates would not match.
    EXPECT_FALSE(strip->getWorldBoundingBox().intersects(
        findByPicture("ui_button_return_normal.png", screen())->getWorldBoundingBox()));
}

// The halo around the chosen way of collecting stands in front of the options; the free option's
// caption stands in front of the halo, whose rim cut its top off.
TEST_F(AcademyScreenTest, TheFreeCollectionsCaptionStandsOverTheHaloOfTheChoice) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    practise(1, "1h");
    backToTheRow();
    // Two hours are more than the lesson's one. Leaving and opening again is what fetches the
    // finished state, as the client does not end a lesson itself.
    clock().setCalendarTime(clock().calendarTime() + 2h);
    leave();
    openAcademy();
    touchSeat(1);
    Node* completion = dialog(Layer::kCompletionDialogTag);
    ASSERT_NE(completion, nullptr);
    const Node* halo = findByPicture("u_icon_magicacademy_expadd_b_select.png", completion);
    const Node* caption = findByText("Free", completion);
    ASSERT_NE(halo, nullptr);
    ASSERT_NE(caption, nullptr);
    // Z-orders rank only children of the same parent, so the comparison below would mean nothing
    // without this.
    ASSERT_EQ(caption->getParent(), halo->getParent());
    EXPECT_GT(caption->getZOrder(), halo->getZOrder());
    // The two must really overlap, or their order would make no visible difference.
    EXPECT_TRUE(halo->getWorldBoundingBox().intersects(caption->getWorldBoundingBox()));
}

class AcademyScreenInFrenchTest : public AcademyScreenTest {
protected:
    // French is set through the harness options, so the texts are French from the login on, which
    // the search for the words below relies on.
    AcademyScreenInFrenchTest() : AcademyScreenTest({.language = "fra"}) {}
};

// The French words of the experience still to go end before the arrow: the level that a lesson
// reaches stands at the bar's right end with its arrow before it.
TEST_F(AcademyScreenInFrenchTest, TheExperienceToGoEndsBeforeTheArrowOfTheLevelReached) {
    enterWith([](server::Account& account) { account.gold = 1000; });
    touchSeat(1);
    chooseHero();
    tap(findByPicture("ui_button_mail_g.png", room(1)));
    wait(1);
    auto* practice =
        static_cast<GameAcademyHeroPracticeDetailInfoLayer*>(dialog(Layer::kPracticeDialogTag));
    ASSERT_NE(practice, nullptr);
    const Node* arrow =
        practice->getPaper()->getChildByTag(GameAcademyHeroPracticeDetailInfoLayer::kArrowTag);
    ASSERT_NE(arrow, nullptr);
    // A hidden arrow would still have a box, and the comparison at the end could then pass without
    // anything to collide with.
    ASSERT_TRUE(arrow->isVisible()) << "a lesson takes a new hero up a level";
    const Node* words = nullptr;
    for (const Node* child : practice->getPaper()->getChildren()) {
        // Matched by part of the text, because the label also holds the amount of experience,
        // which depends on the hero.
        if (child->getDisplayedText().find("Niveau suivant dans") != std::string::npos) {
            words = child;
        }
    }
    ASSERT_NE(words, nullptr);
    EXPECT_LE(words->getWorldBoundingBox().maxX(), arrow->getWorldBoundingBox().minX());
}

} // namespace
} // namespace grumbleton
