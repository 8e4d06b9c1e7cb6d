/*
 * Stages the game table for the gallery in different sizes, modes and moments of play.
 * StagedTable::show builds a table from a Staging, and the screens then feed it the events and
 * prompts that a running game would send, with seat 0 as the local player. Most start from
 * midGame, which gives the table some history, and add a turn, an attack or a gesture on the hand.
 * Events are sent in the order of real play, with waits between them so that one animation ends
 * before the next begins.
 */
#include "gallery/Gallery.h"
#include "harness/LongCardNames.h"
#include "harness/StagedTable.h"

namespace grumbleton {
namespace {

// These two have names because the gestures below must grip the very cards that lie in kHand.
constexpr CardId kBash = deckCard(BASH);
constexpr CardId kRampage = deckCard(RAMPAGE, CardSuitHeart, 1);

const CardIds kHand{kBash, deckCard(DODGE, CardSuitDiamond, 12), deckCard(BEER, CardSuitHeart, 4),
                    kRampage, deckCard(DART, CardSuitDark, 2)};

/// Some rounds in: wounds, equipment and a curse.
StagedTable* midGame(Harness& stage, Staging staging) {
    // The staging comes by value and is completed here: its rage and hand are overwritten, so a
    // caller cannot choose them. This happens before the table is built from it.
    playerInfo().setPlayerSpecifiedCardCanUseTimes(2);
    staging.rage = 2;
    staging.hand = kHand;
    StagedTable* const staged = StagedTable::show(stage, staging);
    GameLayer& table = staged->table();
    // The seat after which the round closes: 7 at a table of eight. With two seats it is 1, so the
    // same hero gets both the armour and the weapon and becomes the target of its own Laxative.
    const int last = staging.seats - 1;
    table.localPanel().setEquipment(CardSubTypeWeapon, deckCard(BARMANSHANKER));
    table.heroBySeat(1)->setEquipment(CardSubTypeArmour, deckCard(HARDENEDSHIELD));
    table.heroBySeat(last)->setEquipment(CardSubTypeWeapon, deckCard(POOLCUE));
    // Losses are passed as negative numbers: seat 0 loses one life, the last seat two.
    table.events().playerLostBlood(0, -1, false);
    table.events().playerLostBlood(last, -2, false);
    table.events().PlayerPlayOneCard(1, {deckCard(LAXATIVE)}, {static_cast<std::uint8_t>(last)},
                                     false);
    // Long enough for the losses and the played card to finish, so that callers add their own
    // events to a quiet table.
    stage.wait(5);
    return staged;
}

// Seat 1 attacks the local player, who is then asked for a Dodge. The turn comes first, then the
// card, then the prompt; the wait between the last two lets the card arrive before the question
// opens.
void attackLocalSeat(Harness& stage, StagedTable* staged) {
    staged->startTurn(1);
    staged->table().events().PlayerPlayOneCard(1, {deckCard(BASH, CardSuitClub, 9)}, {0}, false);
    stage.wait(1.5F);
    staged->table().prompts().noactivePlayCardByType(0, DODGE, BluffCauseNone, 1);
    stage.wait(1);
}

// Carries a card out of the hand and keeps holding it: there is no release, so the card stays
// under the finger. `strengthened` selects which of the two drop points is approached, and the
// finger stops 200 points to the right of it.
void holdOverTable(Harness& stage, StagedTable* staged, CardId card, bool strengthened) {
    staged->startTurn(0);
    stage.press(staged->gripOf(card));
    stage.slideTo(StagedTable::dropPoint(strengthened) + Point{200, 0});
    stage.wait(0.8F);
}

const GalleryScreen kDuel("table-2-seats", [](Harness& stage) {
    attackLocalSeat(stage, midGame(stage, {.seats = 2, .mode = ModeType::OneVersusOneLocal}));
});

const GalleryScreen kFive("table-5-seats", [](Harness& stage) {
    midGame(stage, {.hero = 1})->startTurn(0);
    stage.wait(1);
});

const GalleryScreen kEight("table-8-seats", [](Harness& stage) {
    StagedTable* const staged = midGame(stage, {.seats = 8, .mode = ModeType::FullTable});
    staged->startTurn(3);
    // Seat 3 attacks seat 4, so the local player only watches and the prompt belongs to somebody
    // else.
    staged->table().events().PlayerPlayOneCard(3, {deckCard(RAGEBASH, CardSuitHeart)}, {4}, false);
    staged->table().prompts().noactivePlayCardByType(4, DODGE, BluffCauseNone, 2);
    stage.wait(2);
});

const GalleryScreen kTargets("table-targets", [](Harness& stage) {
    StagedTable* const staged = midGame(stage, {.seats = 8, .mode = ModeType::FullTable});
    staged->startTurn(0);
    // The drop names no seat, so the Bash is left waiting for a target among the seven other
    // heroes.
    staged->drop(kBash);
    stage.wait(1);
});

const GalleryScreen kNoTarget("table-no-target", [](Harness& stage) {
    StagedTable* const staged = StagedTable::show(stage, {.hand = {deckCard(SOOTHE), kBash}});
    // Seats 1 to 4 are all the opponents at the default table of five. Their rage has to be gone
    // before Soothe is dropped, or the case of no target would not arise.
    for (int seat = 1; seat < 5; ++seat) {
        staged->table().heroBySeat(seat)->setCurrentRage(0);
    }
    staged->startTurn(0);
    staged->drop(deckCard(SOOTHE));
    stage.wait(1);
});

const GalleryScreen kDrag("table-drag", [](Harness& stage) {
    holdOverTable(stage, midGame(stage, {}), kBash, true);
});

const GalleryScreen kLocked("table-drag-locked", [](Harness& stage) {
    // Level 1 makes the difference from table-drag, which leaves the level at its default.
    holdOverTable(stage, midGame(stage, {.level = 1}), kRampage, false);
});

const GalleryScreen kTeams("table-3v3", [](Harness& stage) {
    attackLocalSeat(stage, midGame(stage, {.seats = 6,
                                           .mode = ModeType::ThreeVersusThree,
                                           .gameType = GameType::Asynchronous3V3,
                                           .answerTime = kNoTimeLimit}));
});

/// A top seat's role fan opened over the cards that lie in the centre.
const GalleryScreen kFanOverCentre("table-role-fan", [](Harness& stage) {
    StagedTable* const staged = midGame(stage, {});
    staged->table().events().PlayerDisCard(
        3, {deckCard(BEER), deckCard(DART, CardSuitDark, 2), deckCard(BARSTOOL),
            deckCard(DODGE, CardSuitDiamond, 12), deckCard(SOOTHE)});
    // The discarded cards must come to rest in the centre first, or the fan would open over an
    // empty table.
    stage.wait(1);
    stage.press(Harness::centerOf(staged->table().heroBySeat(3)->getRoleInstance()));
    stage.wait(0.3F);
});

const GalleryScreen kStory("table-story", [](Harness& stage) {
    StagedTable* const staged = midGame(
        stage,
        {.seats = 3, .mode = ModeType::FullTable, .gameType = GameType::Story, .background = 7});
    staged->startTurn(2);
    // The turn belongs to seat 2, yet seat 0 is asked for a Bluff: the prompt is for an answer out
    // of turn.
    staged->table().prompts().noactivePlayCardByType(0, BLUFF, BluffCauseLaxative, 1);
    stage.wait(1);
});

const GalleryScreen kLongNamesShown("table-long-names", [](Harness& stage) {
    StagedTable::show(stage, {.hand = kLongCardNames})->startTurn(0);
    stage.wait(1);
});

/// The hand stays fanned round a card that was touched and let go.
const GalleryScreen kLongNamesFanned("table-long-names-fanned", [](Harness& stage) {
    StagedTable* const staged = StagedTable::show(stage, {.hand = kTwoLineCardNames});
    staged->startTurn(0);
    stage.press(staged->gripOf(kTwoLineCardNames[2]));
    // The step parts touch and release, so the hand sees the finger down in one frame before it is
    // lifted.
    stage.step();
    stage.release();
    stage.wait(0.5F);
});

/// A hand card held still opens its description over the table.
const GalleryScreen kDescribed("table-card-described", [](Harness& stage) {
    StagedTable* const staged = midGame(stage, {});
    HeroLayer* const right = staged->table().heroBySeat(1);
    right->setEquipment(CardSubTypeWeapon, deckCard(BARSTOOL));
    // Replaces the shield that midGame gave this seat. The weapon above fills an empty place,
    // because with five seats midGame arms seat 4.
    right->setEquipment(CardSubTypeArmour, deckCard(TOILETPAPER));
    staged->startTurn(0);
    stage.press(staged->gripOf(kBash));
    // The finger stays down for all of this time, which has to be longer than the hold that opens
    // a description.
    stage.wait(1.5F);
});

/// Cards of long names lifted out of the hand, waiting for the rest of a discard.
const GalleryScreen kLifted("table-lifted", [](Harness& stage) {
    StagedTable* const staged = StagedTable::show(stage, {.hand = kLongCardNames});
    staged->startTurn(0);
    // The phase must change before the discard is asked for, as in a real turn.
    staged->table().events().phaseChange(0, GamePhaseDiscard);
    staged->table().prompts().setCanDiscard(0, 5, DiscardReasonPhase);
    // Five cards are asked for and only four dropped, indexes 0 to 3. A fifth would complete the
    // discard and the lifted cards would leave the hand.
    for (int index = 0; index < 4; ++index) {
        staged->drop(kLongCardNames[index]);
    }
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
