#include <gmock/gmock.h>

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

} // namespace
} // namespace grumbleton
