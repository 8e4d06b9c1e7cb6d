/*
 * Visits eight screens from one lobby, in a single session per window and language, and checks
 * after each that the lobby is usable again. A table of visits holds, for each screen, how to open
 * it, how to find it and which picture closes it; one loop runs them in order. Since the lobby is
 * shared, a screen that failed to close would spoil the visits after it, so a missing or lingering
 * screen ends the run. Fixed waits between touches give the screens time to come and go.
 */
#include <functional>
#include <string>

#include "data/RunTimeFlags.h"
#include "lobby/CommonUILayer.h"
#include "lobby/MainMenuScene.h"
#include "lobby/menu/MainMenuLayer.h"
#include "lobby/menu/MenuButtons.h"
#include "lobby/settings/SettingLayer.h"
#include "meta/achievements/AchievementLayer.h"
#include "meta/mail/GameEmailBoxLayer.h"
#include "meta/manual/GameManualLayer.h"
#include "meta/ranking/GameRankingLayer.h"
#include "meta/shop/dialog/ShopMainLayer.h"
#include "meta/tasks/MissionShowLayer.h"
#include "support/JourneyTest.h"
#include "widgets/profile/PlayerInfoPanel.h"

namespace grumbleton {
namespace {

// One value of the test's parameter: the language of the texts and the size of the window.
struct Stage {
    const char* language;
    int width;
    int height;
};

// Options that a stage does not name keep the harness's defaults.
HarnessOptions optionsOf(const Stage& stage) {
    HarnessOptions options;
    options.language = stage.language;
    options.width = stage.width;
    options.height = stage.height;
    return options;
}

/// A player goes from the lobby to each of its screens by its button and back by the screen's
/// own close or return button, in the window and language of the stage.
class LobbyScreensTest : public JourneyTest, public testing::WithParamInterface<Stage> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam() can already be
    // read here, while the base class is being built.
    LobbyScreensTest() : JourneyTest(optionsOf(GetParam())) {}

    MainMenuScene* lobby() { return find<MainMenuScene>(); }
    // A failed ASSERT leaves this helper alone, not the test that called it. The visit then goes
    // on and stops at its own check that the screen is there.
    void tapButton(LobbyEntry entry) {
        Node* button = lobby()->getMainMenuLayer()->getButton(entry);
        ASSERT_NE(button, nullptr) << static_cast<int>(entry);
        tap(button);
    }
    // The search stays beneath the given root because several screens use the same picture for
    // their close or return button. The root is checked first, so that a screen that never came is
    // told apart from a button that is missing in it.
    void tapPicture(const char* picture, Node* root) {
        ASSERT_NE(root, nullptr) << describe();
        Node* button = findByPicture(picture, root);
        ASSERT_NE(button, nullptr) << picture << "\n" << describe(root);
        tap(button);
    }
    /// Nothing of the screen is left in front of the lobby, and the lobby takes touches again.
    void expectTheLobbyBack(const std::string& screen) {
        EXPECT_EQ(lobby()->getCurrentDisplayerLayerEnum(), GameDisplayerLayerEnum::Lobby) << screen;
        EXPECT_NE(lobby()->getMainMenuLayer()->getParent(), nullptr) << screen;
        // A dialog may be gone while the dark layer behind it stays and covers the lobby, so the
        // layer is looked for by itself.
        EXPECT_EQ(find<ColorLayer>(lobby()->getCommonUILayer()), nullptr)
            << screen << ": a backdrop is left";
        EXPECT_FALSE(isWaitingForServer()) << screen;
    }
};

TEST_P(LobbyScreensTest, EveryScreenOpensByItsButtonAndGivesTheLobbyBack) {
    enterMainMenu([](server::Account& account) { account.nickname = "Ragna"; });
    wait(3);
    struct Visit {
        std::string name;
        std::function<void()> open;
        std::function<Node*()> screen;
        // Null for a screen that is closed by a touch outside it.
        const char* closeButton;
    };
    // The finders are functions, not pointers, because each screen exists only after its visit has
    // opened it, and is looked up anew after closing.
    const Visit visits[] = {
        {"shop", [this] { tapButton(LobbyEntry::Shop); }, [this] { return find<ShopMainLayer>(); },
         "ui_button_return_normal.png"},
        {"tasks", [this] { tapButton(LobbyEntry::DailyTasks); },
         [this] { return find<MissionShowLayer>(); }, nullptr},
        {"ranking", [this] { tapButton(LobbyEntry::Ranking); },
         [this] { return find<GameRankingLayer>(); }, "ui_button_close_normal.png"},
        {"achievements", [this] { tapButton(LobbyEntry::Achievements); },
         [this] { return find<AchievementLayer>(); }, "ui_button_close_normal.png"},
        {"manual", [this] { tapButton(LobbyEntry::Manual); },
         [this] { return find<GameManualLayer>(); }, "ui_button_return_normal.png"},
        {"mail", [this] { tap(findByPicture("ui_button_message.png")); },
         [this] { return find<GameEmailBoxLayer>(); }, "ui_button_close_normal.png"},
        {"settings", [this] { tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png")); },
         [this] { return find<SettingLayer>(); }, "ui_button_close_normal.png"},
        {"profile", [this] { tap(findByPicture("ui_mainmenu_portrait_frame.png")); },
         [this] { return find<PlayerInfoPanel>(); }, "ui_button_close_normal.png"},
    };
    for (const Visit& visit : visits) {
        visit.open();
        wait(3);
        Node* screen = visit.screen();
        ASSERT_NE(screen, nullptr) << visit.name << "\n" << describe();
        if (visit.name == "profile") {
            // Its first opening leads the player to the lordship page, which returns to it.
            tapPicture("ui_buttonbg_mainmenu_lordship.png", screen);
            wait(2);
            // The lordship page is searched for from the whole scene, as it need not lie within
            // the profile panel.
            tapPicture("ui_button_return_normal.png", scene());
            wait(2);
        }
        if (visit.closeButton != nullptr) {
            tapPicture(visit.closeButton, screen);
        } else {
            // The task cards fill the dialog; the lobby's head lies outside it.
            tap({winWidth() / 2, winHeight() - 10});
        }
        wait(3);
        // Asks the scene again instead of using the pointer from before, which may point at a
        // destroyed screen by now.
        ASSERT_EQ(visit.screen(), nullptr) << visit.name << "\n" << describe();
        expectTheLobbyBack(visit.name);
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, LobbyScreensTest,
                         testing::Values(Stage{"en", 1024, 768}, Stage{"de", 2016, 864},
                                         Stage{"ru", 1024, 768}),
                         [](const testing::TestParamInfo<Stage>& info) {
                             // Gives names such as en_1024 and de_2016. GoogleTest needs them
                             // unique, so two stages with the same language and width would clash;
                             // the height would then have to join the name.
                             return std::string(info.param.language) + "_" +
                                    std::to_string(info.param.width);
                         });

} // namespace
} // namespace grumbleton
