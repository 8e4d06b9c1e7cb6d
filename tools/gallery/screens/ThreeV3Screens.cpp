/*
 * Stages the screens of the asynchronous 3v3 mode from made-up teams, fights and results, so that
 * no opponent or server is needed. GalleryScreen constants at namespace scope pair a screen name
 * with a callback that receives the Harness. The callback builds the data, adds the layers and
 * then waits, and the length of that last wait decides which moment of an animation is seen. The
 * show helpers hold the steps that two variants of a screen share, such as a won and a lost fight.
 * The battle screen differs: it runs a whole scene and steps through its loading.
 */
#include "app/loading/LoadingLayer.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "foundation/Engine.h"
#include "gallery/Gallery.h"
#include "harness/StagedTable.h"
#include "modes/threev3/Asynchronous3V3FightRecordLayer.h"
#include "modes/threev3/Asynchronous3V3GameScene.h"
#include "modes/threev3/Asynchronous3V3OpponentPanel.h"
#include "modes/threev3/Asynchronous3V3PlayerBattleLogInfoTipSprite.h"
#include "modes/threev3/Asynchronous3V3ResultLayer.h"
#include "modes/threev3/Asynchronous3V3SearchButton.h"
#include "modes/threev3/Asynchronous3V3ShieldInfoLayer.h"
#include "modes/threev3/Asynchronous3V3TeamRows.h"

namespace grumbleton {
namespace {

// Slots count from 1 and are added to `first`, so the hero IDs begin one above it: sampleTeam(4,
// 12) gives heroes 5, 6 and 7 in slots 1, 2 and 3.
ArrayList<Game3V3ModeSingleHeroInfo> sampleTeam(std::uint16_t first, std::uint8_t level) {
    ArrayList<Game3V3ModeSingleHeroInfo> team;
    for (std::uint8_t slot = 1; slot <= 3; ++slot) {
        team.add(
            {.heroID = static_cast<std::uint16_t>(first + slot), .level = level, .slot = slot});
    }
    return team;
}

// The line-up follows the sign of the credit change: a gain gets heroes 5 to 7, while a loss or no
// change gets heroes 9 to 11.
Game3V3ModeSinglFightRecordInfo sampleFight(std::uint8_t kind, const char* name,
                                            std::int16_t change, std::uint8_t revenge,
                                            std::uint32_t age) {
    return {.kind = kind,
            .playerID = 7,
            .nickName = name,
            .portraitID = 2,
            .lineUp = sampleTeam(static_cast<std::uint16_t>(change > 0 ? 4 : 8), 12),
            .creditChange = change,
            .revengeState = revenge,
            .ageSeconds = age};
}

/// The 3v3 screen opens the records and the shields, over the taproom.
void showRecords(Harness& stage, int tab) {
    using Record = Game3V3ModeSinglFightRecordInfo;
    // The three defences differ in what a row can vary: a loss, a gain and no change of credit,
    // revenge states 0, 2 and 1, and ages of about 10 minutes, 2 hours and 2 days. The second list
    // stays empty for the screen that opens tab 1.
    auto* records = stage.add(Asynchronous3V3FightRecordLayer::create(
        {sampleFight(Record::kDefence, "Hesper Flint", -21, 0, 640),
         sampleFight(Record::kDefence, "Old Tansy", 18, 2, 7'300),
         sampleFight(Record::kDefence, "Maud Ironladle", 0, 1, 200'000)},
        {}, NodeCallback{}));
    records->showTab(tab);
    stage.wait(1);
}

const GalleryScreen kRecords("threev3-records", [](Harness& stage) { showRecords(stage, 0); });
const GalleryScreen kNoAttacks("threev3-records-empty",
                               [](Harness& stage) { showRecords(stage, 1); });

void showTip(Harness& stage, const Asynchronous3V3PlayerGameInfo& info, const std::string& name,
             int lordshipNumber, int lordshipLevel) {
    // The table goes up first so that the tip lies over it.
    StagedTable::show(stage, {});
    auto* tip = stage.add(Asynchronous3V3PlayerBattleLogInfoTipSprite::create(
        info, name, lordshipNumber, lordshipLevel));
    tip->setPosition(winCenter());
    stage.wait(0.5F);
}

// Neither win rate is a whole percentage: 31 of 48 attacks is about 64.6 percent and 9 of 27
// defences is a third.
const GalleryScreen kTip("threev3-battle-log-tip", [](Harness& stage) {
    showTip(
        stage,
        {.seasonAttacks = 48, .seasonAttackWins = 31, .seasonDefences = 27, .seasonDefenceWins = 9},
        "Quill Bramblecote", 4210, 7);
});
// The season counts are left at their defaults and both lordship values are 0, the case of a
// player with nothing to show yet.
const GalleryScreen kNewcomer("threev3-battle-log-tip-newcomer",
                              [](Harness& stage) { showTip(stage, {}, "Pip", 0, 0); });

const GalleryScreen kShields("threev3-shields", [](Harness& stage) {
    stage.add(Asynchronous3V3ShieldInfoLayer::create());
    stage.wait(1);
});
const GalleryScreen kShieldChosen("threev3-shields-chosen", [](Harness& stage) {
    // stage.add() hands back the layer it was given, so the shield is chosen once the layer is
    // already on the stage.
    stage.add(Asynchronous3V3ShieldInfoLayer::create())->setGameAsynchronous3V3ShildID(3);
    stage.wait(1);
});

// Both outcomes go through the same data, with `won` picking the credits, part of the gold and
// diamonds, the result flag and the wait.
void showResult(Harness& stage, bool won) {
    StagedTable::show(stage, {});
    Game3V3ModeSelfPlayerInfo own;
    own.lineUp = sampleTeam(1, 9);
    // Taken as balances after the fight, the credits agree with their changes: the opponent starts
    // from 388 either way (367 + 21 or 407 - 19), and the player from 400 before the win or 380
    // before the loss. The casts are needed because the conditional yields an int, which braces
    // refuse to narrow.
    Game3V3ModeGameOverServerResultInfo result{
        .ownCreditChange = static_cast<std::int16_t>(won ? 21 : -190),
        .ownCredit = static_cast<std::uint16_t>(won ? 421 : 190),
        .opponentCreditChange = static_cast<std::int16_t>(won ? -21 : 19),
        .opponentCredit = static_cast<std::uint16_t>(won ? 367 : 407),
        .experience = {60, 12, 6},
        .gold = {static_cast<std::uint16_t>(won ? 471 : 35), 47, 20},
        .diamonds = {static_cast<std::uint16_t>(won ? 2 : 0), 1, 0}};
    // Results are made from the own line-up, so their hero IDs match it: 2, 3 and 4. The step from
    // 100 to 160 experience equals the 60 that leads the experience list above, and stays below
    // the 900 of the level, so no hero levels up.
    for (const Game3V3ModeSingleHeroInfo& hero : own.lineUp) {
        result.heroResults.add({.heroID = hero.heroID,
                                .levelBefore = 9,
                                .experienceBefore = 100,
                                .maxExperienceBefore = 900,
                                .levelAfter = 9,
                                .experienceAfter = 160,
                                .maxExperienceAfter = 900});
    }
    Game3V3ModeCounterpartPlayerInfo opponent{.nickName = "Griselda Hollowmead", .portraitID = 3};
    stage.add(Asynchronous3V3ResultLayer::create(result, opponent, own, NodeCallback{},
                                                 won ? Asynchronous3V3ResultLayer::kWon : 0));
    // The won result is given 12 seconds against 8 for the lost one before the picture is taken.
    stage.wait(won ? 12 : 8);
}

const GalleryScreen kWon("threev3-result-won", [](Harness& stage) { showResult(stage, true); });
const GalleryScreen kLost("threev3-result-lost", [](Harness& stage) { showResult(stage, false); });

// The skin comes from the hero table, and an ID that the table doesn't know falls back to skin 0.
// Slot 2 alone starts with a rage limit of 2, so a row shows heroes with and without one.
Game3V3ModeSingleHeroInfo sampleHero(std::uint16_t heroID, std::uint8_t slot) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
    return {.heroID = heroID,
            .level = 9,
            .skinID = static_cast<std::uint16_t>(hero ? hero->getHeroDefaultSkinID() : 0),
            .slot = slot,
            .maxLife = 34,
            .initialMaxRage = static_cast<std::uint8_t>(slot == 2 ? 2 : 0)};
}

// The rows alone: on the screen they stand on the 3v3 backdrop (threev3-screen), not on a table.
const GalleryScreen kTeamRows("threev3-team-rows", [](Harness& stage) {
    // Two heroes a side, in slots 1 and 2, leave the third slot of both rows without a hero.
    stage.add(Asynchronous3V3OwnTeamRow::create({sampleHero(2, 1), sampleHero(3, 2)}));
    Game3V3ModeCounterpartPlayerInfo opponent;
    opponent.lineUp = {sampleHero(6, 1), sampleHero(5, 2)};
    opponent.nickName = "Griselda Hollowmead";
    opponent.portraitID = 3;
    opponent.statistics.currentScore = 300;
    stage.add(Asynchronous3V3OpponentTeamRow::create())->showOpponent(opponent);
    stage.add(Asynchronous3V3OpponentPanel::create())
        ->showCounterpartPlayerCreditAndGameRewardInfo(opponent, 100);
    auto* search = stage.add(Asynchronous3V3SearchButton::create());
    // The position marks the button's centre, so adding half its size keeps its lower left corner
    // at (38, 55) whatever the picture measures.
    search->setPosition({38 + search->getWidth() / 2, 55 + search->getHeight() / 2});
    search->showSearchOpponentSurplusTimesInfoLabel(100, false);
    stage.wait(1);
});
// The same places while an opponent is being sought: the own row is full, the other row runs its
// search animation, and the button's label gets true as its second argument. Half a second stops
// the picture in the middle of the search.
const GalleryScreen kRolling("threev3-team-rows-searching", [](Harness& stage) {
    stage.add(
        Asynchronous3V3OwnTeamRow::create({sampleHero(2, 1), sampleHero(3, 2), sampleHero(4, 3)}));
    stage.add(Asynchronous3V3OpponentTeamRow::create())->showSearchNewOpponentAnimation();
    auto* search = stage.add(Asynchronous3V3SearchButton::create());
    search->setPosition({38 + search->getWidth() / 2, 55 + search->getHeight() / 2});
    search->showSearchOpponentSurplusTimesInfoLabel(100, true);
    stage.wait(0.5F);
});

/// The fight itself, with the two players' names and credits over the table.
const GalleryScreen kFight("threev3-battle", [](Harness& stage) {
    // The own player's data below holds no name, so it is set on the shared player info, before
    // the scene is created.
    playerInfo().setNickName("Barnaby Mudboots");
    // Offsets 0 and 6 give heroes 1 to 3 against 7 to 9, so no hero stands on both sides.
    Game3V3ModeSelfPlayerInfo own{.lineUp = sampleTeam(0, 20)};
    own.statistics.currentScore = 1240;
    Game3V3ModeCounterpartPlayerInfo opponent{
        .nickName = "Hesper Flint", .portraitID = 2, .lineUp = sampleTeam(6, 20)};
    opponent.statistics.currentScore = 1315;
    stage.runScene(Asynchronous3V3GameScene::create(own, opponent));
    // The find gives null until the loading layer exists. The outcome of the wait is dropped on
    // purpose: if the limit of 30 runs out, the script still goes on and the picture shows how far
    // the scene came.
    std::ignore = stage.waitUntil([&] { return stage.find<LoadingLayer>() != nullptr; }, 30);
    stage.wait(2);
    // The tap leaves the loading screen, so it must come after that layer has appeared; the deck's
    // picture then tells that the battle table is up.
    stage.tap(winCenter());
    std::ignore =
        stage.waitUntil([&] { return stage.findByPicture("gameui_deck.png") != nullptr; }, 30);
    stage.wait(3);
});

} // namespace
} // namespace grumbleton
