#include <gmock/gmock.h>

#include "data/HeroTable.h"
#include "lobby/LobbyTest.h"
#include "widgets/GameCurrencySprite.h"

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
