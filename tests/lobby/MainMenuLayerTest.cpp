#include <gmock/gmock.h>

#include "data/HeroTable.h"
#include "data/MissionTable.h"
#include "foundation/CountBadge.h"
#include "lobby/LobbyTest.h"
#include "widgets/GameCurrencySprite.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

const std::string kEveryStar(30, '7');
const std::vector kButtons{LobbyEntry::Shop,       LobbyEntry::DailyTasks,   LobbyEntry::Ranking,
                           LobbyEntry::Academy,    LobbyEntry::Achievements, LobbyEntry::Manual,
                           LobbyEntry::Promotions, LobbyEntry::DailySignIn};

TEST_F(LobbyTest, EveryButtonOpensItsOwnEntry) {
    ProbeFlow::plan.entries = kButtons;
    ProbeFlow::plan.entries.insert(ProbeFlow::plan.entries.end(),
                                   {LobbyEntry::Settings, LobbyEntry::Mail, LobbyEntry::Lordship,
                                    LobbyEntry::Profile, LobbyEntry::Money});
    logInWith(kEveryStar);
    enter();
    for (const LobbyEntry entry : kButtons) {
        tap(menu().getButton(entry));
    }
    tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png"));
    tap(findByPicture("ui_button_message.png"));
    tap(findByPicture("ui_buttonbg_mainmenu_lordship.png"));
    tap(findByPicture(playerInfo().getImagePath()));
    tap(findByTag(GameCurrencySprite::kDiamondButtonTag, lobby_->getCommonUILayer()));
    EXPECT_EQ(probe().opened, ProbeFlow::plan.entries);
}

TEST_F(LobbyTest, ALockedButtonSaysWhyWhileItIsHeld) {
    ProbeFlow::plan.entries = {LobbyEntry::Academy, LobbyEntry::DailyTasks};
    logInWith("1");
    StoryTable& story = gameData().story();
    const auto [needed, milestone] = *story.getAllRPGUnlockRewardInfo(GameType::Story).begin();
    milestone->setRewardUnlockOrFlag(false);
    milestone->setUnLockModeEnumValueArrayList(
        {RPGUnlockGameModeEnum::Academy, RPGUnlockGameModeEnum::DailyTasks});
    story.checkCurrentGameModeBtnSpriteUnLockStatus();
    enter();
    const std::string stars = fmt::format("(1/{})", needed);
    const std::pair<LobbyEntry, std::string> cases[] = {
        {LobbyEntry::Academy, stars},
        {LobbyEntry::DailyTasks, stars},
        {LobbyEntry::Shop, "Shop"},
        {LobbyEntry::DailySignIn, "Sign In"},
    };
    for (const auto& [entry, text] : cases) {
        press(centerOf(menu().getButton(entry)));
        ASSERT_NE(find<GameUiTip>(), nullptr) << text;
        EXPECT_THAT(visibleTexts(find<GameUiTip>()), testing::Contains(text));
        release();
        EXPECT_EQ(find<GameUiTip>(), nullptr);
    }
    wait(12); // With every icon locked, the idle animation has nothing to pick.
    EXPECT_TRUE(probe().opened.empty());
}

TEST_F(LobbyTest, TheTaskBadgeCountsOnlyRewardsThatAreWaiting) {
    ProbeFlow::plan.entries = {LobbyEntry::DailyTasks};
    logInWith(kEveryStar);
    enter();
    const auto task = [](int index, std::uint8_t complete, std::uint8_t submitted) {
        const GameMissionInfo& mission = gameData().missions().all().at(index);
        return ServerSingleTaskInfo{mission.getMissionType(), mission.getMissionID(), 0, complete,
                                    submitted};
    };
    Node* button = menu().getButton(LobbyEntry::DailyTasks);
    const auto badge = [&] { return find<CountBadge>(button); };

    playerInfo().setServerAllTaskInfoList(
        {task(0, 2, 1), task(1, 2, 2), task(2, 1, 1), task(3, 2, 1)});
    lobby_->updatePlayerPortraitShowLayerAndMoneyShowLayer();
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->getCount(), 2);

    playerInfo().setServerAllTaskInfoList({task(0, 2, 2)});
    lobby_->updatePlayerPortraitShowLayerAndMoneyShowLayer();
    EXPECT_EQ(badge(), nullptr);
}

TEST_F(LobbyTest, PractisingHeroesReplaceTheAcademysCall) {
    ProbeFlow::plan.entries = {LobbyEntry::Academy};
    logInWith(kEveryStar);
    enter();
    const auto figures = [&] {
        return std::ranges::count(findAll(menu().getButton(LobbyEntry::Academy)),
                                  MainMenuLayer::kAcademyFigureTag, &Node::getTag);
    };
    menu().updateAcademyHeroPracticeStatus();
    EXPECT_EQ(figures(), 1);

    const auto send = [](int hero, HeroPracticeStatusInfo status) {
        gameData().heroes().getSingleHeroDetailInfo(hero)->setCurrentHeroWhetherPracticeStatusFlag(
            status);
    };
    send(2, HeroPracticeStatusInfo::Practising);
    send(4, HeroPracticeStatusInfo::Finished);
    send(20, HeroPracticeStatusInfo::Finished); // Not the player's.
    menu().updateAcademyHeroPracticeStatus();
    EXPECT_EQ(figures(), 0);
    EXPECT_EQ(findAll<ClippingNode>(&menu()).size(), 2U);
    EXPECT_LT(centerOf(findByText("Studying")).y, centerOf(findByText("Finished!")).y);
}

} // namespace
} // namespace grumbleton
