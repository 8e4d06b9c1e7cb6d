/*
 * Walks through the settings screen by taps, drags and held presses, and checks what is shown,
 * what plays and what outlives a restart. The fixture enters the lobby in its constructor.
 * openSettings has to come before the language helpers, and switchTo ends in a newly built scene
 * where the settings have to be opened again. A separate test at the end covers the masking of
 * e-mail addresses.
 */
#include "app/comic/CGDisplayLayer.h"
#include "data/ErrorIds.h"
#include "data/GameConfigDataManage.h"
#include "data/NetworkConfig.h"
#include "data/PlayerInfo.h"
#include "data/Settings.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "lobby/MainMenuScene.h"
#include "lobby/settings/LanguageSwitchingSprite.h"
#include "lobby/settings/Languages.h"
#include "lobby/settings/SettingLayer.h"
#include "support/JourneyTest.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

class SettingsTest : public JourneyTest {
protected:
    SettingsTest() { enterMainMenu(); }

    void openSettings() {
        wait(2);
        tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png"));
        // The screen moves into place first and ignores a tap outside it until then.
        wait(1);
        ASSERT_NE(find<SettingLayer>(), nullptr) << describe();
    }

    void openLanguages() {
        const Point flag =
            centerOf(findByPicture(languageOf(gameData().settings().CurrentLanguageType).flag));
        // The spot to tap lies 90 units below the current language's flag. The flag is looked up
        // from the settings, so this works after any switch.
        tap(flag - Point{0, 90});
        wait(0.4F);
    }

    // Rows are tagged with their language code. The search stays inside the language list, which
    // has to be open.
    Node* row(int kind) {
        return findByTag<ClickableButtonSprite>(kind, find<LanguageSwitchingSprite>());
    }

    void switchTo(int kind) {
        openLanguages();
        // A row centred below y 230 counts as out of sight. The drag moves the list up by 270
        // units, and the wait lets it come to rest before the row's position is read again.
        if (centerOf(row(kind)).y < 230) {
            drag({330, 230}, {330, 500}, 1);
            wait(1.5F);
        }
        tap(row(kind));
        // Taken before the prompt is answered, since the answer replaces the scene. The wait ends
        // only when the old scene is destroyed and no loading layer is left.
        const WeakRef<Scene> before = scene();
        answerPrompt(ErrorId::kConfirmLanguageChange);
        ASSERT_TRUE(waitUntil([&] { return !before && find<LoadingLayer>() == nullptr; }));
    }
};

TEST_F(SettingsTest, MusicEffectsAndLanguageSurviveARestart) {
    openSettings();
    tap(findByTag(SettingLayer::kMusicSwitchTag));
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    tap(findByTag(SettingLayer::kMusicSwitchTag));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // Language first, switches second: the restart then has to bring back the Russian texts and
    // the silence together.
    switchTo(LanguageCode::kRussian);
    openSettings();
    tap(findByTag(SettingLayer::kMusicSwitchTag));
    tap(findByTag(SettingLayer::kEffectsSwitchTag));

    launch();
    LoginSteps steps(*this);
    steps.reachButtons();
    steps.playAsGuest();
    ASSERT_TRUE(waitUntil([this] { return find<CommonUILayer>() && !find<LoadingLayer>(); }));
    std::vector<std::string> heard;
    // Listens only while the screen is opened, so sounds from the login do not count.
    audio().setPlayListener([&](std::string_view file) { heard.emplace_back(file); });
    openSettings();
    // The listener refers to the local list and has to go before that list does.
    audio().setPlayListener({});
    EXPECT_NE(findByText("Настройки"), nullptr);
    EXPECT_EQ(findByPicture("ui_icon_systemmenu_x.png"), nullptr);
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(heard.empty());
}

TEST_F(SettingsTest, EveryLanguageReopensTheLobbyWithTheSameStars) {
    const std::string progress = gameData().story().getRPGProcessInfo(GameType::Story);
    // English comes last because the game starts in it. Choosing the current language brings no
    // prompt, and switchTo needs one to answer.
    const std::pair<int, const char*> titles[] = {
        {LanguageCode::kChinese, "设置"},         {LanguageCode::kFrench, "Réglages"},
        {LanguageCode::kItalian, "Impostazioni"}, {LanguageCode::kGerman, "Einstellungen"},
        {LanguageCode::kSpanish, "Ajustes"},      {LanguageCode::kDutch, "Instellingen"},
        {LanguageCode::kEnglish, "Settings"}};
    openSettings();
    for (const auto& [kind, title] : titles) {
        switchTo(kind);
        openSettings();
        ASSERT_NE(findByText(title), nullptr) << title;
    }
    EXPECT_EQ(gameData().story().getRPGProcessInfo(GameType::Story), progress);
}

TEST_F(SettingsTest, TheSameLanguageAHiddenRowAndNoChangeNothing) {
    openSettings();
    openLanguages();
    // English is already in use and the Spanish row is out of sight until the list is dragged, so
    // neither tap may raise the prompt.
    tap(row(LanguageCode::kEnglish));
    tap(row(LanguageCode::kSpanish));
    wait(0.5F);
    EXPECT_EQ(findPrompt(ErrorId::kConfirmLanguageChange), nullptr);

    tap(row(LanguageCode::kFrench));
    EXPECT_NE(findByText("Change language"), nullptr);
    answerPrompt(ErrorId::kConfirmLanguageChange, false);
    wait(1);
    EXPECT_EQ(gameData().settings().CurrentLanguageType, LanguageCode::kEnglish);

    tap(findByPicture("ui_button_return_normal.png"));
    wait(0.4F);
    EXPECT_EQ(find<LanguageSwitchingSprite>(), nullptr);
}

TEST_F(SettingsTest, ItClosesByItsButtonOrOutsideButNotAsItOpens) {
    openSettings();
    const WeakRef<SettingLayer> screen = find<SettingLayer>();
    tapText("Community");
    EXPECT_EQ(openedLinks().size(), 1U);
    tap(findByPicture("ui_button_close_normal.png"));
    wait(1);
    ASSERT_EQ(find<SettingLayer>(), nullptr);

    tap(findByPicture("ui_button_mainmenu_navigation_06Setting.png"));
    tap({20, 400});
    wait(1.5F);
    // The same object comes back, so closing puts the screen away without destroying it. The tap
    // made during the opening did nothing, and the screen came to rest within one unit of its
    // origin.
    ASSERT_EQ(find<SettingLayer>(), screen.get());
    EXPECT_LT(screen->getPosition().length(), 1);
    tap({20, 400});
    wait(1);
    EXPECT_EQ(find<ColorLayer>(find<CommonUILayer>()), nullptr) << "screen or backdrop";
}

TEST_F(SettingsTest, ButtonsWithNothingBehindThemAreLockedAndSayWhyWhileHeld) {
    const NetworkConfigInfo network = gameData().getNetworkConfigInfo();
    // The lambda holds its own copy of the configuration and starts from it each time it runs. The
    // address put in is not a web address, which locks Community; Help is locked with the
    // configuration as it stands.
    gameData().network().setOverride([network](NetworkConfigInfo& changed) {
        changed = network;
        changed.GrumbletonFacebookURLAddress = "file:///etc/passwd";
    });
    openSettings();
    for (const char* caption : {"Help", "Community"}) {
        Node* button = findByText(caption, find<SettingLayer>())->getParent();
        EXPECT_NE(findByPicture("ui_mainmenu_modelock.png", button), nullptr) << caption;
        // press holds the finger down, since the tip lives only until the release.
        press(centerOf(button));
        ASSERT_NE(find<GameUiTip>(), nullptr) << caption;
        EXPECT_THAT(visibleTexts(find<GameUiTip>()), testing::Contains(caption));
        release();
        EXPECT_EQ(find<GameUiTip>(), nullptr) << caption;
    }
    EXPECT_TRUE(openedLinks().empty());
    EXPECT_NE(find<SettingLayer>(), nullptr);
}

TEST_F(SettingsTest, TheComicIsReplayedAndGivesTheLobbyItsMusicBack) {
    openSettings();
    tapText("The Story");
    // The hint may take up to 45 seconds, as the comic plays first.
    ASSERT_TRUE(waitUntil([this] { return findByText("Tap to continue") != nullptr; }, 45));
    EXPECT_EQ(audio().getBackgroundMusic(), "BGM_LOOP_Battle.mp3");
    tap(winCenter());
    wait(0.5F);
    EXPECT_EQ(find<CGDisplayLayer>(), nullptr);
    EXPECT_FALSE(isWaitingForServer());
    EXPECT_EQ(audio().getBackgroundMusic(), MainMenuScene::kMusic);
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
}

// The cut counts letters, not bytes: "Ярослав" is 14 bytes in UTF-8 and still keeps three whole
// letters. There are eight asterisks whatever was hidden, six letters in "wolfsbane" or none in an
// empty text, so the length does not show.
TEST(MaskEmailAddressTest, KeepsThreeCharactersAndTheDomain) {
    EXPECT_EQ(maskEmailAddress("wolfsbane@example.org"), "wol********@example.org");
    EXPECT_EQ(maskEmailAddress("Ярослав"), "Яро********");
    EXPECT_EQ(maskEmailAddress(""), "********");
}

} // namespace
} // namespace grumbleton
