/*
 * Shows the profile with its career pages and portraits, the card of another player, and the
 * animation that plays when heroes gain experience. One set of sample records feeds both kinds of
 * profile. The career screens differ in the page they scroll to, and the upgrade screens in the
 * gains they pass and in how long they let the animation run.
 */
#include "data/GameConfigDataManage.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "foundation/scroll/PageScrollView.h"
#include "gallery/Gallery.h"
#include "widgets/profile/GamePlayerInfoCommonLayer.h"
#include "widgets/profile/PlayerInfoPanel.h"
#include "widgets/upgrade/HeroUpgradeAnimationLayer.h"

namespace grumbleton {
namespace {

// Numbers differ from row to row, so that a row shown in the wrong place can be spotted. The
// season includes a row that starts with 0, the case in which a rate has nothing to count.
PlayerAllModeGameInfo sampleRecords() {
    const ArrayList<GameWinRataInfo> career{{41, 20, 1}, {77, 60, 4}, {9, 31, 0}, {120, 88, 6}};
    const ArrayList<GameWinRataInfo> season{{3, 1, 0}, {5, 6, 1}, {0, 2, 0}, {11, 4, 0}};
    return {{2, 1840, career, 17, 1215, season},
            {{3, 960, 210, 131, 88, 40, 52, 715, 24, 15, 9, 2}, {}},
            {{34, 21, 2}, {28, 30, 1}}};
}

void openProfile(Harness& stage, int careerPage) {
    // The records are stored before the panel is created from the player. The pages then run 0 for
    // the teams, 1 for multiplayer and 2 for duels.
    playerInfo().setPPlayerAllModeGameInfo(sampleRecords());
    stage.add(PlayerInfoPanel::create(playerInfo(),
                                      gameData().portraits().getAllPortraitInfoObject(), 1, 0),
              {0, 20});
    stage.find<PageScrollView>()->scrollToPage(careerPage);
    stage.wait(3);
}

void showUpgrade(Harness& stage, HeroUpgradeAnimationLayer::Gains gains, float seconds) {
    // The count is read before gains is moved into the layer, as it cannot be relied on
    // afterwards. Three heroes mark a team, a single one does not.
    const bool isTeam = gains.count() == 3;
    stage.add(HeroUpgradeAnimationLayer::create(std::move(gains), nullptr, isTeam, false, -14));
    stage.wait(seconds);
}

const GalleryScreen kTeams("profile-career-3v3", [](Harness& stage) { openProfile(stage, 0); });
const GalleryScreen kMultiplayer("profile-career-multiplayer",
                                 [](Harness& stage) { openProfile(stage, 1); });
const GalleryScreen kDuels("profile-career-1v1", [](Harness& stage) { openProfile(stage, 2); });

const GalleryScreen kPortraits("profile-portraits", [](Harness& stage) {
    // Portrait 7 is unlocked before the panel is built, and the tip further down is asked for
    // portrait 8, so both states can be seen.
    gameData().portraits().getSinglePortraitInfoObject(7)->setUnClock(true);
    openProfile(stage, 0);
    // The portraits lie behind the tab that is off. It has to be tapped before the layer with them
    // is looked up.
    stage.tap(stage.findByPicture("ui_tab_common_off.png"));
    stage.find<PlayerImageSelectLayer>()->showCurrentClockPortraitTipOnPlayerImageSelectLayer(
        gameData().portraits().getSinglePortraitInfoObject(8)->getPortraitUnClockTipInfo());
});

const GalleryScreen kOtherPlayer("profile-other-player", [](Harness& stage) {
    // The other player's data is put together here and does not touch playerInfo, apart from
    // sharing the same sample records.
    const PlayerAllModeGameInfo records = sampleRecords();
    GameRoomPlayerInfo seat{.nickName = "Saltbeard", .portraitID = 9};
    seat.medals = {{1, 1, 1}, {2, 1, 2}, {5, 1, 3}, {9, 1, 4}};
    seat.lordshipLevel = 12;
    seat.lordshipPoints = 5630;
    seat.heroCount = 23;
    seat.averageHeroLevel = 14.5F;
    seat.multiPlayerRecord = records.multiPlayerRecord;
    stage.add(GamePlayerInfoCommonLayer::create(
        seat, records.asynchronous3V3Record, GamePlayerInfoCommonLayer::Options{.startPage = 1}));
    stage.wait(1);
});

const GalleryScreen kExperience("hero-upgrade-experience", [](Harness& stage) {
    // Hero 2 stays at level 3 and goes from 40 to 260 of 400, a gain of 220. The wait of 3.7
    // seconds is shorter than the others because no level-up follows.
    showUpgrade(stage, {{2, 0, 3, 40, 400, 3, 260, 400}}, 3.7F);
});
const GalleryScreen kLevelUp("hero-upgrade-level", [](Harness& stage) {
    // Goes from level 1 to level 6 in one gain, so the bar has to fill several times, which is why
    // the wait is 12 seconds.
    showUpgrade(stage, {{2, 1, 1, 200, 250, 6, 60, 700}}, 12);
});
const GalleryScreen kTeam("hero-upgrade-team", [](Harness& stage) {
    // Three cases side by side: the first hero gains within level 3, the second rises from 29 to
    // 30, and the third stands at level 30 with nothing gained.
    showUpgrade(stage,
                {{2, 0, 3, 40, 400, 3, 260, 400},
                 {3, 1, 29, 900, 990, 30, 0, 990},
                 {4, 0, 30, 0, 990, 30, 0, 990}},
                9);
});

} // namespace
} // namespace grumbleton
