/*
 * Tests how a scene starts, loads and takes in server notices, how an account is imported, and how
 * the loading screen and the nickname dialog behave. Many of the checks read the shared game data
 * and player info, which the scenes, notices and imports write to. Notices are posted to a queue
 * and have no effect until a running scene has had time to take them, so the tests wait before
 * they look.
 */
#include "app/BaseScene.h"

#include "app/AccountImport.h"
#include "app/SceneRouter.h"
#include "app/dialogs/GamePlayerNickNameLayer.h"
#include "app/loading/GameLoGoLayer.h"
#include "app/loading/LoadingLayer.h"
#include "base/SearchPaths.h"
#include "base/SettingsStore.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/Settings.h"
#include "data/StoryTable.h"
#include "engine/text/EditBox.h"
#include "engine/text/LabelTTF.h"
#include "model/AccountInfo.h"
#include "net/ProfileMessages.h"
#include "net/ProgressionMessages.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

// A minimal scene with three things to load, which counts how often its interface is built.
class PlainScene : public BaseScene {
public:
    CREATABLE(PlainScene);

    bool init() override {
        // The list is filled before the base class's init runs.
        loadList() = {.images = {"startup", "login"}, .armatures = {"ui_game_prompt"}};
        return BaseScene::init();
    }

    int timesShown = 0;

protected:
    void InitAllDisplayInterface() override { ++timesShown; }
};

using BaseSceneTest = GameTest;

TEST_F(BaseSceneTest, DownloadsAreSearchedFirstInTheStoredLanguage) {
    // Each setting is stored before its scene starts. The second pass also shows that the search
    // paths are replaced and not added to, as their number stays 24. Index 8 lies in the data
    // folder, ahead of the android folders at 12 and 23.
    for (const auto& [stored, folder] : {std::pair{"14:", "it"}, {"39:", "en"}}) {
        SettingsStore::shared().setStringForKey(SettingInfo::kStoreKey, stored);
        runScene(PlainScene::create());
        const auto& paths = SearchPaths::shared().getSearchPaths();
        ASSERT_EQ(paths.size(), 24U);
        EXPECT_EQ(paths[8], dataFolder() / "Tallowfen" / folder / "font");
        EXPECT_EQ(paths[12], "android/common/animation");
        EXPECT_EQ(paths[23], std::filesystem::path("android") / folder / "plistFile");
    }
}

TEST_F(BaseSceneTest, LoadsOneItemEverySecondFrameAndOnAColdStartOnlyAfterTheSplash) {
    PlainScene* warm = runScene(PlainScene::create());
    EXPECT_EQ(find<GameLoGoLayer>(), nullptr);
    // Three items at one every second frame need about six frames, so the interface is not up
    // after seven steps but is after twelve.
    step(7);
    EXPECT_EQ(warm->timesShown, 0);
    step(5);
    EXPECT_EQ(warm->timesShown, 1);

    // Clearing the flag is what makes the next start a cold one.
    gameData().setMarkCurrentWhetherLoadResourcesFlag(false);
    PlainScene* cold = runScene(PlainScene::create());
    // Had loading run during the splash, the interface would be up by the end of this wait. It
    // takes the further second.
    wait(GameLoGoLayer::kSeconds);
    EXPECT_EQ(cold->timesShown, 0);
    wait(1);
    EXPECT_EQ(cold->timesShown, 1);
}

TEST_F(BaseSceneTest, ANoticeWaitsForTheNextSceneAndAFailedOneChangesNothing) {
    runScene(PlainScene::create());
    const auto levelUp = [](int level, bool failed) {
        auto notice = std::make_shared<LevelUpdateGotResponse>();
        notice->level = static_cast<std::uint8_t>(level);
        if (failed) {
            notice->setError(1);
        }
        NotificationQueue::sharedNotificationQueue().post(notice);
    };
    // The failed notice is posted last. If it were applied, the level would end at 9 and not at 8.
    levelUp(8, false);
    levelUp(9, true);
    // A bare Scene is not a BaseScene and leaves the notices in the queue, so the level is still 7
    // after a second.
    goToScene(Scene::create());
    wait(1);
    EXPECT_EQ(playerInfo().getLevel(), 7);
    runScene(PlainScene::create());
    wait(0.2F);
    EXPECT_EQ(playerInfo().getLevel(), 8);
}

TEST_F(BaseSceneTest, LordshipPointsBeyondWhatTheProfileHoldsAreNotTakenAsNegative) {
    runScene(PlainScene::create());
    const auto levelUp = [this](std::uint32_t points, std::uint32_t levelPoints) {
        NotificationQueue::sharedNotificationQueue().post(
            std::make_shared<ServerSendClientLordShipLevelUpInfoResponse>(
                LordshipProgress{.level = 3, .points = points, .levelMaxPoints = levelPoints}));
        wait(0.2F);
        return std::pair{playerInfo().getPlayerLordShipNumber(),
                         playerInfo().getPlayerCurrentLevelLordShipMaxNumber()};
    };
    // Values above this are held at it. The last case below tries both sides of the edge:
    // 0x80000000 is one too many, while 0x7FFFFFFF is the limit itself and passes unchanged.
    constexpr int kMost = std::numeric_limits<int>::max();
    EXPECT_EQ(levelUp(120, 400), std::pair(120, 400));
    // What a lobby fuzz input pushed, and showed beside the lordship icon as -33554432.
    EXPECT_EQ(levelUp(0xFE00'0000, 0xFFFF'FFFF), std::pair(kMost, kMost));
    EXPECT_EQ(levelUp(0x8000'0000, 0x7FFF'FFFF), std::pair(kMost, kMost));
}

// The same for the player's experience and for the diamonds that the server pushes.
TEST_F(BaseSceneTest, ExperienceAndDiamondsPushedBeyondTheProfilesRangeAreNotTakenAsNegative) {
    runScene(PlainScene::create());
    auto& queue = NotificationQueue::sharedNotificationQueue();
    // Both experience figures are too large for a signed int and end at its maximum. The diamonds
    // end at the balance's own limit instead.
    queue.post(std::make_shared<LevelUpdateGotResponse>(4, 0xFFFF'FFFF, 0x8000'0000));
    queue.post(std::make_shared<ServerAsynchronousUpdateClientPlayerCurrencyInfo>(0xFFFF'FFFF));
    wait(0.2F);
    EXPECT_EQ(playerInfo().getCurrentExp(), std::numeric_limits<int>::max());
    EXPECT_EQ(playerInfo().getMaxExp(), std::numeric_limits<int>::max());
    EXPECT_EQ(playerInfo().getDiamond(), kBalanceLimit);
}

TEST_F(BaseSceneTest, AnAccountReplacesWhatTheLastOneLeft) {
    // Gold is above what the profile keeps, and comes out as 9,999,999. Portrait 3 is unlocked by
    // the list and portrait 2 by being the one in use, while portrait 1 is in neither place and
    // stays locked. Card 286 has no configured count, so only card 30 is reported, and once
    // despite its count of two.
    AccountInfo account{.playerID = 5, .portraitID = 2, .gold = 12'000'000};
    account.unlockedPortraits.add(3);
    account.heroes[7] = {.practiceLevel = 4, .boughtStatus = true};
    account.heroes[60'000] = {};
    account.ownedSkins[702] = {};
    account.specialCards.add({.specialCardID = 30, .configuredCount = 2});
    account.specialCards.add({.specialCardID = 286});
    importAccount(account, gameData());

    const auto isUnlocked = [](int id) {
        return gameData().portraits().getSinglePortraitInfoObject(id)->getUnClock();
    };
    HeroTable& heroes = gameData().heroes();
    EXPECT_EQ(playerInfo().getGold(), 9'999'999);
    EXPECT_EQ((std::array{isUnlocked(1), isUnlocked(2), isUnlocked(3)}),
              (std::array{false, true, true}));
    EXPECT_EQ(heroes.getSingleHeroDetailInfo(7)->getCurrentHeroPracticeLevel(), 4);
    EXPECT_TRUE(heroes.getHeroSingleSkinInfo(702)->getHeroSkinBoughtStatus());
    EXPECT_THAT(playerInfo().getCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList(),
                ::testing::ElementsAre(30));

    // The second account owns none of these things, so whatever is still unlocked, bought or
    // configured would be left over from the first.
    importAccount({.playerID = 6, .portraitID = 1}, gameData());
    EXPECT_FALSE(isUnlocked(3));
    EXPECT_FALSE(heroes.getHeroSingleSkinInfo(702)->getHeroSkinBoughtStatus());
    EXPECT_TRUE(playerInfo().getCurrentPlayerAlreadyConfigurationSpecifiedCardArrayList().empty());
}

TEST_F(BaseSceneTest, TheSecondRecoveryHourBeginsTheSecondPeriod) {
    gameData().modes().getLevelClockInfo()->setGameSpecifiedCardRecoveryTimeArrayList({6, 18});
    // The id is the date followed by two digits for the period, so 9 March 2026 gives 2026030901
    // or 2026030902. Months count from 0 and years from 1900 in std::tm, and a tm_isdst of -1
    // leaves daylight saving for mktime to work out.
    const auto idAt = [](int hour, std::uint8_t period) {
        std::tm local{.tm_hour = hour, .tm_mday = 9, .tm_mon = 2, .tm_year = 126, .tm_isdst = -1};
        return BaseScene::getGameSpecifiedCardUseTimesGotTimeID(std::mktime(&local), period);
    };
    EXPECT_EQ(idAt(5, 0), 2026030902);
    // The hour itself already belongs to the period that it begins. At 18 the second period's id
    // is returned for 0, and the first one's for 1.
    EXPECT_EQ(idAt(6, 0), 2026030901);
    EXPECT_EQ(idAt(18, 0), 2026030902);
    EXPECT_EQ(idAt(18, 1), 2026030901);
}

using LoadingLayerTest = GameTest;

TEST_F(LoadingLayerTest, ShowsTheChosenSkinAndReportsOneTouchOnceAskedTo) {
    // The skin's id sits in the upper sixteen bits and the hero's in the lower: skin 702 of hero
    // 7.
    useHeroLoadingScreen(702 << 16 | 7);
    auto* layer = add(LoadingLayer::create(gameData().getLoadingLayerInitializeNeedAllMaterial()));
    EXPECT_NE(findByPicture("hero_007_02_hdpic.png"), nullptr);

    int touches = 0;
    // This tap comes before the layer is asked to report and must not be counted later. Of the two
    // taps after that, only the first counts.
    tap(winCenter());
    layer->showClickScreenContinueLableWhenLoadingFinish();
    layer->registerLoadingLayerClickedResponseEventListener([&] { ++touches; });
    tap(winCenter());
    tap(winCenter());
    EXPECT_EQ(touches, 1);
}

TEST_F(LoadingLayerTest, DoesWithoutHeroesBeforeTheTablesAreRead) {
    // Drops the tables, so the layer has to be built without any hero data and shows no text.
    GameConfigDataManage::purgePlistDataManager();
    add(LoadingLayer::create(LoadingLayerInitializeMaterial{"loading_02.png"}));
    EXPECT_THAT(visibleTexts(), ::testing::IsEmpty());
}

using NicknameDialogTest = GameTest;

TEST_F(NicknameDialogTest, HandsOverTenWholeCharactersAndOnlyANameThatPasses) {
    auto* dialog = add(GamePlayerNickNameLayer::create());
    std::vector<std::string> registered;
    dialog->registerNickNameRegisterButtonClickedDelegate(
        [&] { registered.push_back(dialog->getCurrentPlayerInputNickName()); });
    const auto submit = [&](std::string_view name) {
        // The dialog stays open between attempts, so the last name is cleared before the next is
        // typed.
        find<EditBox>()->setText("");
        tap(find<EditBox>());
        type(name);
        tapText("OK");
    };

    submit("");
    submit("Al");
    EXPECT_NE(findByText("at least three"), nullptr);
    // Twelve characters of three bytes each in UTF-8. The first ten are kept whole, which a cut by
    // bytes could miss, and the earlier complaint disappears. The two short names never reach the
    // delegate, so the list holds one entry.
    submit("一二三四五六七八九十百千");
    EXPECT_EQ(findByText("at least three"), nullptr);
    EXPECT_THAT(registered, ::testing::ElementsAre("一二三四五六七八九十"));
}

// The name typed takes the hint's letters, not the box's smaller plain ones.
TEST_F(NicknameDialogTest, ANameTypedReadsAsLargeAsTheHint) {
    add(GamePlayerNickNameLayer::create());
    const std::string hint = languageText().getGamePlayerNickNameLayerInputUserNickname();
    const auto shown = [this](const std::string& text) {
        return findIf<LabelTTF>(
            [&text](const LabelTTF& label) { return label.getString() == text; });
    };
    ASSERT_NE(shown(hint), nullptr);
    // The size is read before anything is typed, while the hint is known to be on screen.
    const float hintSize = shown(hint)->getDrawnFontSize();
    tap(find<EditBox>());
    type("Rosie");
    ASSERT_NE(shown("Rosie"), nullptr);
    EXPECT_FLOAT_EQ(shown("Rosie")->getDrawnFontSize(), hintSize);
}

} // namespace
} // namespace grumbleton
