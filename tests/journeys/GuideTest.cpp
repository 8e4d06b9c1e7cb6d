// A newcomer is led through the forced tutorial of the lobby, by touches at the buttons that each
// step points at, as the stars come in.

#include <fmt/format.h>

#include "app/StoredAccount.h"
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "foundation/dialogs/PlayerGuideLayer.h"
#include "foundation/touch/TouchSprite.h"
#include "lobby/MainMenuScene.h"
#include "lobby/ModeCarousel.h"
#include "lobby/choosers/PVPModeSelectLayer.h"
#include "lobby/guide/GuideFlow.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "meta/manual/GameManualLayer.h"
#include "meta/manual/GameManualSingleHeroInfoLayer.h"
#include "meta/manual/HeroGallery.h"
#include "meta/signin/GameRegisterDetailInfoLayer.h"
#include "modes/academy/AcademyFlow.h"
#include "modes/academy/GameAcademyHeroPracticeLayer.h"
#include "modes/dojo/PVCPracticeDojoModeSelectlayer.h"
#include "modes/story/battle/RPGGameScene.h"
#include "modes/story/map/RPGMapLayer.h"
#include "modes/tower/GameVarezoProgressInfoLayer.h"
#include "modes/tower/TowerFlow.h"
#include "support/JourneyTest.h"
#include "widgets/ConfirmBuylayer.h"
#include "widgets/GamePlayExplainLayer.h"

namespace grumbleton {
namespace {

using Mode = RPGUnlockGameModeEnum;

/// Three stars a task: the progress of a player with that many stars.
std::string progressOf(int stars) {
    return std::string(static_cast<std::size_t>(stars / 3), '7');
}

class GuideTest : public JourneyTest {
protected:
    using JourneyTest::JourneyTest;

    /// The packaged milestones open the tower with the special cards and the 3v3 late; here they
    /// come at star counts of their own, as a content update may bring them, so that each has its
    /// moment. The manual and the academy come as packaged. The rewards of those milestones are
    /// not the concern of this test.
    static void introduceModesByStars() {
        const std::map<int, Mode> introductions{{24, Mode::Tower}, {30, Mode::Asynchronous3V3}};
        for (auto& [key, row] : gameData().story().getAllRPGUnlockRewardInfo(GameType::Story)) {
            const auto found = introductions.find(row->getRPGStarNumber());
            if (found != introductions.end() && !row->opens(found->second)) {
                ArrayList<Mode> modes = row->getUnLockModeEnumValueArrayList();
                modes.add(found->second);
                row->setUnLockModeEnumValueArrayList(modes);
                row->setRewardUnlockOrFlag(false);
            }
        }
    }

    /// King Leo comes with the stars that the story gives him for, as a game of the story would.
    void enterWithStars(int stars, const AccountEdit& prepare = {}) {
        logIn();
        const int kingLeo = gameData().story().getHeroUnlockNeedStarNumberByHeroID(1);
        enterMainMenu([&](server::Account& account) {
            account.storyProgress = progressOf(stars);
            if (stars >= kingLeo) {
                account.heroes.try_emplace(1);
            }
            if (prepare) {
                prepare(account);
            }
            account.gold = 100000;
            account.diamonds = 1000;
        });
        introduceModesByStars();
        // The stars came in during this visit, by a game of the story, not before its login.
        for (const char* key : {AccountKeys::kTowerVisited, AccountKeys::k3V3Visited,
                                AccountKeys::kMultiplayerVisited}) {
            SettingsStore::shared().setBoolForKey(key, false);
        }
        comeBack();
    }
    /// A new lobby, as after a game.
    void comeBack() {
        goToMainMenu();
        step();
        ASSERT_TRUE(waitUntil([this] { return find<LoadingLayer>() == nullptr; }, 30));
        wait(0.5F);
    }

    MainMenuScene* lobby() { return find<MainMenuScene>(); }
    /// The stars that bring a mode, as the tables have it.
    int needOf(Mode mode) {
        logIn();
        introduceModesByStars();
        return gameData().story().getSpecifiedGameModeNeedRPGStarNumber(mode);
    }
    /// Turns a mode's first-visit pages to their end, whose button goes on.
    void readThePages() {
        for (int page = 0; page < 8; ++page) {
            Node* pages = find<GamePlayExplainLayer>();
            if (pages == nullptr) {
                return;
            }
            tap(findIf<TouchSprite>(
                [](const TouchSprite& button) { return centerOf(&button).x >= winWidth() / 2; },
                pages));
            wait(1);
        }
    }
    PlayerGuideLayer* guide() { return find<PlayerGuideLayer>(); }
    Node* carouselButton(Mode mode) {
        return lobby()->getCarousel()->getChildByTag(static_cast<int>(mode));
    }

    /// The step's spot lies over the button, and a touch there goes on as the button would.
    void touchGuided(const Node* button, const char* what) {
        ASSERT_NE(button, nullptr) << what;
        PlayerGuideLayer* shown = guide();
        ASSERT_NE(shown, nullptr) << what << ": no step";
        EXPECT_TRUE(shown->getResponseRect().contains(centerOf(button)))
            << what << " at " << centerOf(button).x << ", " << centerOf(button).y;
        const WeakRef<PlayerGuideLayer> touched = shown;
        tap(button);
        wait(0.1F);
        EXPECT_EQ(touched.get(), nullptr) << what << ": the step stays";
    }

    void sixStars() {
        enterWithStars(6);
        EXPECT_EQ(guide(), nullptr) << "the carousel turns first, and the lobby waits";
        EXPECT_FALSE(gameData().getMarkCurrentGameWhetherResponseClickEventFlag());
        wait(3.2F);
        EXPECT_EQ(lobby()->getCarousel()->getBtnType(), Mode::MultiPlayer);
        touchGuided(carouselButton(Mode::MultiPlayer), "the multiplayer button");
        wait(1);
        readThePages();
        ASSERT_NE(find<PVPModeSelectLayer>(), nullptr) << describe();
        wait(0.5F);
        touchGuided(findByPicture("ui_button_AI5player_normal.png"), "the five-seat practice");
        wait(2);
        EXPECT_NE(find<PVCPracticeDojoModeSelectlayer>(), nullptr) << describe();
        EXPECT_TRUE(SettingsStore::shared().getBoolForKey(AccountKeys::kMultiplayerVisited));

        comeBack();
        wait(3.5F);
        EXPECT_EQ(guide(), nullptr) << "once";
    }

    void manualStars() {
        const int stars = needOf(Mode::Manual);
        ASSERT_LT(stars, gameData().story().getHeroUnlockNeedStarNumberByHeroID(1))
            << "before the story brings King Leo";
        enterWithStars(stars);
        ASSERT_FALSE(gameData().heroes().getSingleHeroDetailInfo(1)->getHeroBoughtStatus());
        wait(1);
        touchGuided(lobby()->getMainMenuLayer()->getButton(LobbyEntry::Manual),
                    "the manual button");
        wait(3);
        auto* manual = find<GameManualLayer>();
        ASSERT_NE(manual, nullptr);
        touchGuided(
            manual->getHeroCardImageContentLayer()->getManualSceneHeroCardSpriteByHeroCardID(1),
            "King Leo's tile");
        wait(1);
        touchGuided(findByPicture("ui_button_manual_herobuy.png"), "the buy button");
        wait(1);
        wait(3);
        EXPECT_EQ(find<GameManualLayer>(), nullptr)
            << "King Leo is won in the story: the manual closes";
        EXPECT_EQ(find<GameManualLayer>(), nullptr);
        wait(1);
        touchGuided(carouselButton(Mode::Story), "the story button");
        wait(3);
        auto* map = find<RPGMapLayer>();
        ASSERT_NE(map, nullptr) << describe();
        wait(1);
        EXPECT_FALSE(lobby()->flow<GuideFlow>()->getReturnGuideMark());
    }

    /// King Leo has reached his rage skill's level, and the skill is still to be bought.
    void rageSkillLevel() {
        static constexpr std::uint16_t kKingLeo = GuideFlow::kGuideHero;
        static constexpr std::uint16_t kRageSkill = GuideFlow::kGuideRageSkill;
        logIn();
        const auto level = static_cast<std::uint8_t>(
            gameData().heroLevels().getRageSkillUnlockLevelByRageSkillID(kRageSkill, kKingLeo));
        ASSERT_GT(level, 1);
        // No mode's stars, so that nothing else is due.
        constexpr int kStars = 21;
        enterWithStars(kStars, [level](server::Account& account) {
            account.heroes[kKingLeo].level = level;
            account.gold = 100000;
        });
        ASSERT_FALSE(gameData().heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(
            kKingLeo, kRageSkill));
        wait(1);
        touchGuided(lobby()->getMainMenuLayer()->getButton(LobbyEntry::Manual),
                    "the manual button");
        EXPECT_TRUE(gameData().getMarkCurrentWhetherForcedGuidToSeeHeroFlag());
        wait(3);
        auto* manual = find<GameManualLayer>();
        ASSERT_NE(manual, nullptr);
        touchGuided(
            manual->getHeroCardImageContentLayer()->getManualSceneHeroCardSpriteByHeroCardID(
                kKingLeo),
            "King Leo's tile");
        wait(1);
        auto* page = find<GameManualSingleHeroInfoLayer>();
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->getCurrentHeroTalentsInfoSprite(), nullptr);
        touchGuided(findByPicture("ui_button_buytalent_normal.png", page),
                    "the rage skill's price");
        wait(2);
        EXPECT_TRUE(gameData().heroes().getSpecifiedHeroSepcifiedRageSkillIDWhetherBuy(kKingLeo,
                                                                                       kRageSkill));
        const server::Account stored = account();
        const auto& owned = stored.heroes.at(kKingLeo).rageSkills;
        EXPECT_TRUE(std::ranges::any_of(owned, [](const SingelRageSkillInfo& skill) {
            return skill.rageSkillID == kRageSkill;
        })) << "the server holds it";
        EXPECT_EQ(guide(), nullptr);

        tap(findByPicture("ui_button_return_normal.png", page));
        wait(1);
        tap(findByPicture("ui_button_return_normal.png", manual));
        wait(3);
        EXPECT_EQ(find<GameManualLayer>(), nullptr);
        touchGuided(carouselButton(Mode::Story), "the story button");
        wait(3);
        EXPECT_NE(find<RPGMapLayer>(), nullptr) << describe();

        comeBack();
        wait(3.5F);
        EXPECT_EQ(guide(), nullptr) << "once";
    }
};

TEST_F(GuideTest, SixStarsLeadToTheLargerGamesAndThePracticeWithinThem) {
    sixStars();
}

TEST_F(GuideTest, TheManualsStarsLeadToKingLeoInTheManualAndOnIntoTheStory) {
    manualStars();
}

TEST_F(GuideTest, KingLeoAtHisRageSkillsLevelIsLedToItInTheManualAndOnIntoTheStory) {
    rageSkillLevel();
}

/// The steps' spots follow their buttons in a wide window too.
class WideGuideTest : public GuideTest {
protected:
    WideGuideTest() : GuideTest({.width = 2016, .height = 864}) {}
};

TEST_F(WideGuideTest, SixStars) {
    sixStars();
}

TEST_F(WideGuideTest, TheManualsStars) {
    manualStars();
}

TEST_F(WideGuideTest, KingLeoAtHisRageSkillsLevel) {
    rageSkillLevel();
}

TEST_F(GuideTest, TheAcademysStarsLeadToItWithKingLeo) {
    const int stars = needOf(Mode::Academy);
    ASSERT_GE(stars, gameData().story().getHeroUnlockNeedStarNumberByHeroID(1));
    enterWithStars(stars);
    ASSERT_TRUE(gameData().heroes().getSingleHeroDetailInfo(1)->getHeroBoughtStatus());
    wait(1);
    touchGuided(lobby()->getMainMenuLayer()->getButton(LobbyEntry::Academy), "the academy button");
    EXPECT_TRUE(gameData().getMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag());
    EXPECT_TRUE(waitUntil([this] { return find<GameAcademyHeroPracticeLayer>() != nullptr; }, 5))
        << describe();
}

/// A story game that brings the academy's stars goes back to the map: the step waits for the lobby,
/// and the map neither points at a task nor keeps its way back shut, game after game.
TEST_F(GuideTest, TheAcademysStarsWonInAStoryGameWaitOnTheMapForTheLobby) {
    const int stars = needOf(Mode::Academy);
    enterWithStars(stars);
    // The stars came in by that game, after this visit's lobby.
    lobby()->removeGuide();
    gameData().setMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag(false);
    gameData().setMarkCurrentGameWhetherResponseClickEventFlag(true);
    for (int game = 0; game < 2; ++game) {
        gameData().setGameDisplayerLayerEnumValue(GameDisplayerLayerEnum::StoryMap);
        comeBack();
        ASSERT_TRUE(waitUntil([this] { return find<RPGMapLayer>() != nullptr; }, 5)) << describe();
        wait(2);
        EXPECT_EQ(guide(), nullptr) << "after game " << game;
        EXPECT_FALSE(gameData().getMarkCurrentWhetherForcedGuidToGameAcademyPracticeHeroFlag());
    }
    tap(findByPicture("rpg_button_back.png"));
    ASSERT_TRUE(waitUntil([this] { return find<RPGMapLayer>() == nullptr; }, 5)) << describe();
    wait(1);
    touchGuided(lobby()->getMainMenuLayer()->getButton(LobbyEntry::Academy), "the academy button");
    EXPECT_TRUE(waitUntil([this] { return find<GameAcademyHeroPracticeLayer>() != nullptr; }, 5))
        << describe();
}

TEST_F(GuideTest, TheTowersStarsLeadToItAfterTheCarouselHasTurned) {
    enterWithStars(needOf(Mode::Tower));
    if (!lobby()->isOffered(LobbyEntry::Tower)) {
        wait(2);
        EXPECT_EQ(guide(), nullptr) << "no step points at a mode that cannot open yet";
        return;
    }
    wait(0.5F);
    EXPECT_EQ(guide(), nullptr);
    tap(lobby()->getMainMenuLayer()->getButton(LobbyEntry::Manual));
    wait(0.5F);
    EXPECT_EQ(find<GameManualLayer>(), nullptr) << "the lobby waits for the step";
    wait(0.5F);
    EXPECT_EQ(lobby()->getCarousel()->getBtnType(), Mode::Tower);
    touchGuided(carouselButton(Mode::Tower), "the tower button");
    readThePages();
    EXPECT_TRUE(waitUntil([this] { return find<GameVarezoProgressInfoLayer>() != nullptr; }, 5))
        << describe();
}

TEST_F(GuideTest, The3V3sStarsLeadToItOnce) {
    enterWithStars(needOf(Mode::Asynchronous3V3));
    if (!lobby()->isOffered(LobbyEntry::Asynchronous3V3)) {
        wait(3);
        EXPECT_EQ(guide(), nullptr) << "no step points at a mode that cannot open yet";
        return;
    }
    wait(2.5F);
    EXPECT_EQ(lobby()->getCarousel()->getBtnType(), Mode::Asynchronous3V3);
    touchGuided(carouselButton(Mode::Asynchronous3V3), "the 3v3 button");
    EXPECT_TRUE(SettingsStore::shared().getBoolForKey(AccountKeys::k3V3Visited));
    comeBack();
    wait(2.5F);
    EXPECT_EQ(guide(), nullptr) << "once";
}

// The day's first lobby, with a mode's step on its way while the carousel turns: the step comes
// alone, and the sign-in of the day waits for a lobby with no step due. Opened beneath the step,
// it would take the touches of the screen that the step leads into.
TEST_F(GuideTest, TheSignInOfTheDayWaitsForALobbyWithNoStepOnItsWay) {
    enterWithStars(needOf(Mode::Asynchronous3V3));
    const auto visitsSeen = [](bool seen) {
        for (const char* key : {AccountKeys::kTowerVisited, AccountKeys::k3V3Visited,
                                AccountKeys::kMultiplayerVisited}) {
            SettingsStore::shared().setBoolForKey(key, seen);
        }
    };
    const auto signIn = [this] { return find<GameRegisterDetailInfoLayer>(); };
    SettingsStore::shared().setIntegerForKey(AccountKeys::kLoginTime, 0);
    visitsSeen(false);
    comeBack();
    wait(3.5F);
    ASSERT_NE(guide(), nullptr) << describe();
    EXPECT_EQ(signIn(), nullptr) << "the sign-in opened beneath the step";

    visitsSeen(true);
    comeBack();
    EXPECT_TRUE(waitUntil([&] { return signIn() != nullptr; }, 5)) << describe();
}

} // namespace
} // namespace grumbleton
