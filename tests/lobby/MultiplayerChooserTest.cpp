/*
 * Plays the multiplayer mode chooser inside a running lobby by tapping its pictures, and checks
 * what opens, closes or reaches the join callback. The fixture registers the flows and logs in; a
 * test then adjusts flags or lock levels, calls enter() and open(), and taps. Those settings are
 * made before open(), so the chooser is built from them. Because opening, closing and unlocking
 * take time, the waits between taps are part of what is tested. A second, parameterized fixture
 * repeats the opening at several window widths to measure the shading.
 */
#include <algorithm>

#include "LobbyTest.h"
#include "base/SettingsStore.h"
#include "data/ModeTable.h"
#include "foundation/touch/LabelledButtons.h"
#include "lobby/carousel/CarouselFlow.h"
#include "lobby/choosers/MultiplayerFlow.h"
#include "lobby/choosers/PVCPeopleNumberModeSelectLayer.h"
#include "lobby/choosers/PVPModeSelectLayer.h"
#include "widgets/ActivityTip.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

// Lies beside the chooser's panel, so a tap here counts as a tap outside it.
constexpr Point kOutside{60, 640};
constexpr const char* kFivePlayers = "ui_button_expert_normal.png";

class MultiplayerChooserTest : public LobbyTest {
protected:
    // The flag marks the five-player explanation as already seen. Without it the chooser would
    // give way to the rules, as the first test shows by removing it again.
    explicit MultiplayerChooserTest(const HarnessOptions& options = {}) : LobbyTest(options) {
        LobbyFlows::shared().add<CarouselFlow>();
        LobbyFlows::shared().add<MultiplayerFlow>();
        logIn([](server::Account& account) {
            account.storyProgress = "777";
            account.nickname = "Ragna";
        });
        SettingsStore::shared().setBoolForKey("GamePVP5PeopleModeBtnFirstClickedFlag", true);
    }

    MultiplayerFlow& flow() { return *lobby_->flow<MultiplayerFlow>(); }
    LevelClockInfo& locks() { return *gameData().modes().getLevelClockInfo(); }
    bool isOpen() { return find<PVPModeSelectLayer>() != nullptr; }

    // The default wait outlasts the half second in which a tap outside is ignored. A test that
    // wants to tap within that time passes a shorter one.
    void open(float seconds = 0.6F) {
        lobby_->open(LobbyEntry::Multiplayer);
        wait(seconds);
    }

    void tapAndWait(Point location) {
        tap(location);
        wait(0.6F);
    }
    void choose(const char* picture) { tapAndWait(centerOf(findByPicture(picture))); }
};

TEST_F(MultiplayerChooserTest, TheFirstVisitShowsTheRulesInstead) {
    SettingsStore::shared().removeKey("GamePVP5PeopleModeBtnFirstClickedFlag");
    enter();
    open();
    EXPECT_NE(find<GamePlayExplainLayer>(), nullptr);
    EXPECT_FALSE(isOpen());
}

TEST_F(MultiplayerChooserTest, OnlyATapOutsideAfterHalfASecondClosesIt) {
    locks().setPVP5PeopleUnlockLevel(1);
    enter();
    // At 0.3 seconds the tap outside comes too early and must do nothing. tapAndWait() leaves time
    // for a closing to finish, so the first check in the loop would notice one.
    open(0.3F);
    tapAndWait(kOutside);
    for (const char* locked :
         {kFivePlayers, "ui_button_master_normal.png", "ui_button_custom_normal.png"}) {
        choose(locked);
        ASSERT_TRUE(isOpen()) << locked;
    }
    tapAndWait(kOutside);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(isDarkened());
}

TEST_F(MultiplayerChooserTest, ItIsReopenedAfterAPracticeGameAndHandsOverItsPracticeHalf) {
    // Set before enter(), this makes the lobby open the chooser by itself on arrival, which is why
    // open() is not called here.
    gameData().setGameDisplayerLayerEnumValue(GameDisplayerLayerEnum::PracticeChooser);
    enter();
    EXPECT_EQ(lobby_->getCarousel()->getBtnType(), RPGUnlockGameModeEnum::MultiPlayer);
    ASSERT_TRUE(flow().closeChooser());
    // The second call returns false although the closing has had no time to play, so a chooser on
    // its way out no longer counts as open.
    EXPECT_FALSE(flow().closeChooser());
    wait(0.6F);

    // The practice half is handed to this callback, which has to register what a click does. Here
    // a click closes the whole chooser, and the tap below relies on that.
    flow().setPracticeWiring([this](PVCPeopleNumberModeSelectLayer* practice) {
        practice->registerCurrentLayerClickedResponseDelegate([this] { flow().closeChooser(); },
                                                              {});
    });
    open();
    choose("ui_button_AI5player_normal.png");
    EXPECT_FALSE(isOpen());
}

TEST_F(MultiplayerChooserTest, AnOfferedRoomNeedsHeroesAndUnlocksOnce) {
    enter();
    std::vector<GameRoomMode> joined;
    flow().setQuickJoin([&](GameRoomMode room, PVPModeSelectRoomType) { joined.push_back(room); });
    int unlockSounds = 0;
    // The comparison adds 1 for the unlock sound and 0 for other files.
    audio().setPlayListener(
        [&](std::string_view file) { unlockSounds += file == sounds::kUnlock; });

    locks().setPVP5PeopSelectedModeClockLevelFlag(false);
    // The account has three heroes, so a need of four keeps the mode locked and the label reads
    // 3/4.
    locks().setPVP5PeopleUnlockLevel(4);
    open();
    EXPECT_NE(findByText("Heroes: 3/4"), nullptr);
    choose(kFivePlayers);
    tapAndWait(kOutside);

    // Three heroes now suffice, so this opening takes the chains off. Until that is done, neither
    // the tap outside nor the tap on the mode has an effect; had the first closed the chooser, the
    // later choose() would find no button.
    locks().setPVP5PeopleUnlockLevel(3);
    open();
    tap(kOutside);
    choose(kFivePlayers);
    EXPECT_TRUE(joined.empty()) << "while locked, or while the chains come off";
    wait(0.3F);
    choose(kFivePlayers);
    EXPECT_FALSE(isOpen());

    // The mode is already unlocked, so one tap joins at once. That makes two joins in all but a
    // single unlock sound.
    open();
    choose(kFivePlayers);
    EXPECT_EQ(joined, std::vector(2, GameRoomMode::FivePlayers));
    EXPECT_EQ(unlockSounds, 1);
    // The listener refers to a local counter, so it is taken out before the counter goes out of
    // scope.
    audio().setPlayListener({});
}

TEST_F(MultiplayerChooserTest, AnEventsTipShowsWhileItsSealIsHeld) {
    enter();
    playerInfo().setFirstChargeDetailInfoArrayList({{FirstChargeCommodityEnum::MultiPlayer, 0}});
    open();
    // The press is held, since the tip lives from press to release. No wait follows the release,
    // so the tip has to vanish immediately.
    press(centerOf(findByPicture("ui_icon_mode_event.png")));
    EXPECT_NE(find<GameUiTip>(), nullptr);
    release();
    EXPECT_EQ(find<GameUiTip>(), nullptr);

    // The stamps are midnight UTC on 1 December and the last second of 31 January. Days and months
    // come without leading zeros, and the end month is read from the end stamp, across the turn of
    // the year.
    EXPECT_EQ(fillActivityDates("start_dd to end_mm/end_dd", 1796083200, 1801439999), "1 to 1/31");
}

// The parameter is the window's width, handed to the harness before the lobby is built.
class ChooserShadeTest : public MultiplayerChooserTest, public testing::WithParamInterface<int> {
protected:
    ChooserShadeTest() : MultiplayerChooserTest({.width = GetParam()}) {}
};

// Both dark bands behind the chooser reach the window's edges, so no part of the lobby beside them
// is left unshaded, however wide the window.
TEST_P(ChooserShadeTest, TheBandsSpanTheWholeWindow) {
    enter();
    open();
    const auto bands = findAll<Sprite>();
    int found = 0;
    for (const Sprite* band : bands) {
        if (band->getPictureName() != "ui_mode_line_01.png") {
            continue;
        }
        ++found;
        const Rect box = band->getBoundingBox();
        // A bounding box is given in the parent's coordinates, so the parent converts its origin
        // before it is compared with the window's edges.
        const float left = band->getParent()->convertToWorldSpace(box.origin).x;
        EXPECT_LE(left, 0);
        EXPECT_GE(left + box.size.width, static_cast<float>(GetParam()));
    }
    // Without this count the test would pass if no sprite had the expected picture.
    EXPECT_EQ(found, 2);
}

INSTANTIATE_TEST_SUITE_P(Widths, ChooserShadeTest, testing::Values(1024, 1366, 1792));

} // namespace
} // namespace grumbleton
