/*
 * Stages the three-against-three mode for the gallery: its main screen with and without a team, a
 * found opponent, two tips and the choice of heroes. showScreen does the shared work: it gives the
 * player heroes, stores the season flag, builds the screen from a made-up record and waits for its
 * entrance. The screens then go on from the pointer it returns. Heroes, flag and name live in
 * shared data and are set before the layer is created.
 */
#include "base/SettingsStore.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Engine.h"
#include "gallery/Gallery.h"
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"
#include "modes/threev3/Asynchronous3V3TeamRows.h"
#include "modes/threev3/GameAsynchronous3V3InfoLayer.h"

namespace grumbleton {
namespace {

/// The player owns the first heroes of the table, as a player of some weeks would.
void ownHeroes(int count) {
    // Counts the heroes given, not the rows seen, so heroes that cannot be obtained leave no gap.
    // A count of 8 gives practice levels 8 to 15; a table with fewer obtainable heroes simply
    // gives fewer.
    int owned = 0;
    for (HeroCardInfo* hero : gameData().heroes().getAllHeroDetailInfo()) {
        if (owned < count && hero->isObtainable()) {
            hero->setHeroBoughtStatus(true);
            hero->setCurrentHeroPracticeLevel(static_cast<std::uint8_t>(8 + owned));
            ++owned;
        }
    }
}

// Builds one member of a line-up. A hero missing from the table gets skin 0 instead of failing,
// and only slot 2 starts with a maximum rage, of 2.
Game3V3ModeSingleHeroInfo teamHero(std::uint16_t heroID, std::uint8_t slot) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
    return {.heroID = heroID,
            .level = 9,
            .skinID = static_cast<std::uint16_t>(hero ? hero->getHeroDefaultSkinID() : 0),
            .slot = slot,
            .maxLife = 4,
            .initialMaxRage = static_cast<std::uint8_t>(slot == 2 ? 2 : 0)};
}

// The times are written as sums to stay readable: 5 hours 12 minutes are 18720 seconds, and 9 days
// 7 hours are 223 hours. Without a team the line-up keeps its default, while the score is set
// either way.
Game3V3ModeSelfPlayerInfo sampleRecord(bool withTeam) {
    Game3V3ModeSelfPlayerInfo record{
        .royalShield = true, .shieldSeconds = 5 * 3600 + 12 * 60, .seasonHours = 9 * 24 + 7};
    if (withTeam) {
        record.lineUp = {teamHero(2, 1), teamHero(3, 2), teamHero(4, 3)};
    }
    record.statistics.currentScore = 412;
    return record;
}

GameAsynchronous3V3InfoLayer* showScreen(Harness& stage, bool withTeam, bool seenSeason = true) {
    ownHeroes(8);
    // Written on every call, because the setting is shared and a value left by another screen
    // would otherwise decide whether the season prompt appears.
    SettingsStore::shared().setBoolForKey("GameAsynchronous3V3NewSeasonPromptInfoFlag", seenSeason);
    playerInfo().setNickName("Quill Bramblecote");
    auto* screen = stage.add(GameAsynchronous3V3InfoLayer::create(sampleRecord(withTeam)));
    screen->showGameAsynchronous3V3InfoLayerArmature({"3v3in", "3v3stand01"});
    // The entrance animations started above have to finish before a caller presses or taps
    // anything.
    stage.wait(2.6F);
    return screen;
}

const GalleryScreen kScreen("threev3-screen", [](Harness& stage) { showScreen(stage, true); });
const GalleryScreen kNoTeam("threev3-screen-new-season",
                            [](Harness& stage) { showScreen(stage, false, false); });
const GalleryScreen kOpponent("threev3-screen-opponent", [](Harness& stage) {
    auto* screen = showScreen(stage, true);
    Game3V3ModeCounterpartPlayerInfo opponent{.nickName = "Griselda Hollowmead",
                                              .portraitID = 3,
                                              .lordshipPoints = 1800,
                                              .lordshipLevel = 4};
    opponent.lineUp = {teamHero(6, 1), teamHero(5, 2), teamHero(7, 3)};
    opponent.statistics.currentScore = 388;
    // The opponent arrives on a screen that is already standing, as after a search, so the change
    // itself is played and needs its own wait.
    screen->updateCounterpartHeroConfigurationInfoWhenFindNewOpponent(opponent);
    stage.wait(1.2F);
});
const GalleryScreen kChestTip("threev3-chest-tip", [](Harness& stage) {
    auto* screen = showScreen(stage, true);
    // The search is limited to this screen's nodes, and the finger stays down to keep the tip
    // open.
    stage.press(Harness::centerOf(stage.findByPicture("ui_button_3v3_award_box.png", screen)));
    stage.wait(0.5F);
});
const GalleryScreen kHeroTip("threev3-hero-tip", [](Harness& stage) {
    auto* screen = showScreen(stage, true);
    stage.press(Harness::centerOf(screen->ownRow()->card(1)));
    stage.wait(0.5F);
});
const GalleryScreen kHeroChoice("threev3-hero-select", [](Harness& stage) {
    auto* screen = showScreen(stage, false);
    // Without a team the first place is empty, and tapping it opens the choice of heroes.
    stage.tap(screen->ownRow()->card(0));
    stage.wait(3);
});

} // namespace
} // namespace grumbleton
