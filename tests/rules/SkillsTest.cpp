/*
 * Plays short scripted turns and compares what each seat is left with against expected numbers,
 * mostly as rows of cases handed to `check`. A row gives the seats before, the state of each seat
 * after, and where needed the phases to run and the cards on top of the deck. `attacking` and
 * `casting` build the usual seat 0, putting its opening move ahead of any answers the row adds.
 * The last four tests need no turn: they build a `Table` and query bar sizes, Bash counts and
 * distances directly.
 */
#include "rules/Scenario.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton::scenario {
namespace {

// Shorthands for the fourth field of a case. Only the phases listed are run, so a row sees a
// skill's effect without cards drawn or discarded in the rest of the turn. Rows that need two
// phases spell out their own list.
const std::vector<GamePhase> kPrepare{GamePhasePrepare};
const std::vector<GamePhase> kJudge{GamePhaseJudge};
const std::vector<GamePhase> kDraw{GamePhaseDraw};
// This is also what a case runs by default. Rows still write it when they stack the deck, because
// the fields are filled by position and the deck comes after the phases.
const std::vector<GamePhase> kPlay{GamePhasePlay};
const std::vector<GamePhase> kDiscard{GamePhaseDiscard};
const std::vector<GamePhase> kFinish{GamePhaseFinish};

// What one damage leaves of a seat that began with four life, no rage and no cards: a life lost
// and a rage gained. The numbers are final values, not changes, so a seat that started otherwise,
// or whose skill alters the rage gained, needs its state written out.
const SeatState kHitOnce{.hp = 3, .rage = 1};
const SeatState kHitTwice{.hp = 2, .rage = 2};

/// Seat 0, as given, but also attacking seat 1 before it says anything else.
Seat attacking(Seat seat = {}, Cards::Name bash = BASH) {
    // The Bash joins whatever the row put in the hand, so a row lists only the other cards. With
    // `.hand = {ROB, ROB}` the seat starts with three cards and holds two once the Bash is played.
    seat.hand.push_back(bash.id);
    // Goes to the front because answers are used in order: the attack must come before replies to
    // the questions it raises, such as what to pay for a weapon's effect. Held and played card
    // share one id, so a Bash of another kind or suit works too.
    seat.says.insert(seat.says.begin(), play(bash, 1));
    return seat;
}

// clang-format off

TEST(Skills, Weapons) {
    // Some rows lean on results shown under Armour. A shield cuts a `RAGEBASH` to one damage, so
    // two lost life means the Tray ignored it; a heart on the deck lets the cloak dodge, so a fall
    // despite it means the same. The Dart pair shows the price: paying both Robs gives 1 + 1 = 2
    // damage and an empty hand, while a `yes` without cards leaves both in hand and the damage at
    // one.
    check({
        {"the Tray pierces a shield",
         {attacking({.wears = {TRAY}}, RAGEBASH), {.wears = {HARDENEDSHIELD}}},
         {{.worn = 1}, {.hp = 2, .rage = 2, .worn = 1}}},
        {"the Tray pierces a cloak and heals on a knockdown",
         {attacking({.hp = 2, .wears = {TRAY}}), {.hp = 1, .wears = {EXPIREDCLOAKINGDEVICE}}, {}},
         {{.hp = 3, .worn = 1}, {.hp = 0}, {}}, kPlay, {heart(BASH)}},
        {"the Bar Stool's last card hits, once",
         {attacking({.wears = {BARSTOOL}}), {.hand = {DODGE}}},
         {{.worn = 1}, {.hp = 3, .rage = 1, .hand = 1}}},
        {"with a card left it can be dodged",
         {attacking({.hand = {ROB}, .wears = {BARSTOOL}}), {.hand = {DODGE}, .says = {give({DODGE})}}},
         {{.hand = 1, .worn = 1}, {}}},
        {"the Pool Cue knocks off only equipment, even unanswered",
         {attacking({.wears = {POOLCUE}, .says = {silence}}),
          {.hand = {ROB, ROB, ROB, ROB}, .wears = {DART, CRUISER}, .judged = {LAXATIVE}}},
         {{.worn = 1}, {.hp = 3, .rage = 1, .hand = 4, .worn = 1, .judged = 1}}},
        {"the Dart buys a damage for two cards",
         {attacking({.hand = {ROB, ROB}, .wears = {DART}, .says = {yes({ROB, ROB})}}), {}},
         {{.worn = 1}, kHitTwice}},
        {"and not for fewer",
         {attacking({.hand = {ROB, ROB}, .wears = {DART}, .says = {yes()}}), {}},
         {{.hand = 2, .worn = 1}, kHitOnce}},
        {"the Shanker denies rage", {attacking({.wears = {BARMANSHANKER}}), {}}, {{.worn = 1}, {.hp = 3}}},
        {"the old Dart rewards an empty hand", {attacking({.skills = {SkillDark}}), {}}, {{}, kHitTwice}},
        {"the old Tray forbids rescue",
         {attacking({.wears = {TRASH}, .skills = {SkillTray}}), {.hp = 1}, {.hand = {BEER}}},
         {{.worn = 1}, {.hp = 0}, {.hand = 1}}},
    });
}

// A row without a deck turns up the filler's club Dodges, which is how the cloak meets black; red
// has to be stacked as a heart. In the Toilet Paper row the seat has one life and three cards, may
// keep one, and lets the question time out. Two cards go all the same, and the life rises from 1
// to 3. Replacing the shield leaves one item worn, not two, besides the life regained.
TEST(Skills, Armour) {
    check({
        {"the cloak dodges on red",
         {attacking({}, RAGEBASH), {.wears = {EXPIREDCLOAKINGDEVICE}}},
         {{}, {.worn = 1}}, kPlay, {heart(BASH)}},
        {"but not on black",
         {attacking(), {.wears = {EXPIREDCLOAKINGDEVICE}}}, {{}, {.hp = 3, .rage = 1, .worn = 1}}},
        {"the shield cuts a Bash to one",
         {attacking({}, RAGEBASH), {.wears = {HARDENEDSHIELD}}}, {{}, {.hp = 3, .rage = 1, .worn = 1}}},
        {"and heals when replaced",
         {{.hp = 2, .hand = {TOILETPAPER}, .wears = {HARDENEDSHIELD}, .says = {play(TOILETPAPER)}}, {}},
         {{.hp = 3, .worn = 1}, {}}},
        {"Toilet Paper heals after two discards",
         {{.hp = 1, .hand = {ROB, ROB, ROB}, .wears = {TOILETPAPER}, .says = {silence}}, {}},
         {{.hp = 3, .hand = 1, .worn = 1}, {}}, kDiscard},
        {"the Cube enrages the wounded",
         {{.hp = 3, .wears = {COMPANIONCUBE}}, {}}, {{.hp = 3, .rage = 2, .worn = 1}, {}}, kFinish},
        {"the old Cube drains attackers",
         {attacking({.rage = 2}), {.skills = {SkillCompanionCube}}}, {{.rage = 1}, kHitOnce}},
    });
}

// The hand counts are totals at the end, including cards held from the start. Prophet's deck runs
// heart, heart, club, heart: the two hearts are kept, the club `BASH` ends the run, and the heart
// behind it is not reached, so the hand is 2. The Deceiver pays one card and still holds one,
// while the swapped card makes the Roulette take three life, from 4 to 1. Purifier gains one card
// though two were discarded.
TEST(Skills, HeroesThatDrawOrKeepCards) {
    check({
        {"Hale and Hearty", {{.hp = 2, .skills = {SkillHaleAndHearty}}, {}}, {{.hp = 2, .hand = 5}, {}}, kDraw},
        {"Ghost, but not for another seat",
         {{.skills = {SkillGhost}}, {.skills = {SkillGhost}}}, {{.hand = 4}, {}}, kDraw},
        {"Spectre", {{.skills = {SkillSpectre}}, {}}, {{.hand = 4}, {}}, {GamePhaseDraw, GamePhaseFinish}},
        {"Red Lightning serves everyone", {{}, {.skills = {SkillRedLightning}}}, {{.hand = 5}, {}}, kDraw},
        {"Mighty Blow",
         {{.hand = {BASH}, .skills = {SkillMightyBlow}, .says = {yes(), play(BASH, 1)}}, {}},
         {{.hand = 2}, kHitTwice}, {GamePhaseDraw, GamePhasePlay}},
        {"Kingsport Style",
         {{.skills = {SkillKingsportStyle}, .says = {yes({}, 1), pick({kHidden, DART})}},
          {.hand = {ROB, ROB}, .wears = {DART}}},
         {{.hand = 2}, {.hand = 1}}, kDraw},
        {"Space Cowboy", {{.hp = 3, .hand = {ROB}, .skills = {SkillNewSpaceCowboy}}, {}},
         {{.hp = 3, .hand = 3}, {}}, kFinish},
        {"Manipulator", {{.hp = 1, .hand = {ROB, ROB, ROB}, .skills = {SkillManipulator}}, {}},
         {{.hp = 1, .hand = 3}, {}}, kDiscard},
        {"Purifier",
         {{.hp = 1, .hand = {ROB, heart(ROB), DART}, .says = {discard({ROB, heart(ROB)})}},
          {.skills = {SkillPurifier}}},
         {{.hp = 1, .hand = 1}, {.hand = 1}}, kDiscard},
        {"Dirty Tricks", {attacking({.skills = {SkillDirtyTricks}}), {}}, {{.hand = 3}, kHitOnce}},
        {"Salvage", {{.hand = {DART}, .wears = {TRAY}, .skills = {SkillSalvage}, .says = {play(DART)}}, {}},
         {{.hand = 2, .worn = 1}, {}}},
        {"Presence of Mind ignores basic cards",
         {attacking({.hand = {LAXATIVE}, .skills = {SkillPresenceofMind}, .says = {play(LAXATIVE, 1)}}), {}},
         {{.hand = 1}, {.hp = 3, .rage = 1, .judged = 1}}},
        {"Drunkenfist",
         {attacking({}, RAGEBASH),
          {.hand = {DODGE, DODGE}, .skills = {SkillDrunkenfist}, .says = {give({DODGE, DODGE})}}},
         {{}, {.hand = 2}}},
        {"Heart of the Swarm",
         {{.hand = {RELEASETHEHOUNDS}, .skills = {SkillHeartoftheSwarm}, .says = {play(RELEASETHEHOUNDS)}},
          {}, {}},
         {{.hand = 2}, kHitOnce, kHitOnce}},
        {"the other Space Cowboy", {attacking(), {.skills = {SkillNewSpaceCowboySP}}},
         {{}, {.hp = 3, .rage = 1, .hand = 1}}},
        {"Prophet stops at the first black card", {{.skills = {SkillProphet}}, {}},
         {{.hand = 2}, {}}, kPrepare, {heart(ROB), heart(DART), BASH, heart(BEER)}},
        {"Deceiver swaps the judgement card",
         {{.judged = {RUSSIANROULETTE}},
          {.hand = {card(BASH, CardSuitDark, 2)}, .skills = {SkillDeceiver},
           .says = {yes({card(BASH, CardSuitDark, 2)})}}},
         {{.hp = 1, .rage = 3}, {.hand = 1}}, kJudge},
        {"Realm of Terror can end the retouching before a Deceiver",
         {{.hand = {ROB}, .judged = {LUCKYLOTTERY}, .skills = {SkillRealmOfTerror}, .says = {give({ROB})}},
          {.hand = {ROB}, .skills = {SkillDeceiver}}},
         {{.hand = 4}, {.hand = 1}}, kJudge},
    });
}

// Read each result against the seat's starting values: `.hp = 3` is a life gained for Fresh Meat,
// which starts at 2, but no change for Vengeance, which starts at 3. A victim's script often opens
// with `pass`, which declines to dodge, so that the next answer reaches the skill's own question.
// In the Inscrutable row the club Bash is played first and does nothing; the single damage comes
// from the heart that follows.
TEST(Skills, HeroesThatChangeDamageOrHealing) {
    check({
        {"Beefin' Bee", {{.hp = 1, .hand = {BEER}, .skills = {SkillBeefinBee}, .says = {play(BEER)}}, {}},
         {{.hp = 3}, {}}},
        {"Fresh Meat", {attacking({.hp = 2, .skills = {SkillFreshMeat}}), {}}, {{.hp = 3}, kHitOnce}},
        {"Hatred Strike", {attacking({.rage = 1, .skills = {SkillHatredStrike}}), {}}, {{.rage = 1}, kHitTwice}},
        {"the new Hatred Strike", {attacking({.hp = 3, .skills = {SkillHatredStrikeNew}}), {}},
         {{.hp = 3}, kHitTwice}},
        {"Ethereal", {attacking({}, RAGEBASH), {.rage = 1, .skills = {SkillNewEthereal}}},
         {{}, {.hp = 3, .rage = 2}}},
        {"Inscrutable ignores only black Bashes",
         {attacking({.hand = {heart(BASH)}, .says = {play(heart(BASH), 1)}}), {.skills = {SkillInscrutable}}},
         {{}, kHitOnce}},
        {"Vengeance", {attacking({.hp = 3, .skills = {SkillVengeance}}), {.hand = {DODGE}}},
         {{.hp = 3}, {.hp = 3, .rage = 1, .hand = 1}}},
        {"Resurrect", {attacking({}, RAGEBASH), {.hp = 1, .skills = {SkillResurrect}}},
         {{}, {.hp = 1, .rage = 2}}, kPlay, {heart(BASH)}},
        {"Regeneration", {{.hp = 1, .rage = 3, .skills = {SkillRegeneration}, .says = {yes()}}, {}},
         {{.hp = 3}, {}}, kPrepare},
        {"Lightning hurts an attacker who keeps its cards",
         {attacking({.hand = {ROB, ROB}, .says = {silence}}),
          {.skills = {SkillLightningEnchanted}, .says = {pass, yes()}}},
         {{.hp = 3, .rage = 1, .hand = 2}, kHitOnce}},
        {"Soul Charge takes the cards behind a skill's Bash",
         {{.hand = {ROB, DART}, .skills = {SkillReckless}, .says = {cast(SkillReckless, {ROB, DART}, 1)}},
          {.skills = {SkillSoulCharge}}},
         {{}, {.hp = 2, .rage = 2, .hand = 2}}},
        {"only the first Soul Charge gets an area attack",
         {{.hand = {RAMPAGE}, .says = {play(RAMPAGE)}}, {.skills = {SkillSoulCharge}},
          {.skills = {SkillSoulCharge}}},
         {{}, {.hp = 3, .rage = 1, .hand = 1}, kHitOnce}},
        {"Gene Connection", {attacking(), {.skills = {SkillGeneConnection}, .says = {pass, yes({}, 0)}}},
         {{.hand = 2}, kHitOnce}},
        {"unanswered, its holder draws", {attacking(), {.skills = {SkillRPGGeneConnectionSingle}}},
         {{}, {.hp = 3, .rage = 1, .hand = 1}}},
    });
}

/// Seat 0 holds the skill and `cards`, and casts it with all of them.
Seat casting(SkillId skill, Cards cards, int target = kNobody, Seat seat = {}) {
    // Hand and skills are overwritten, so values for them in `seat` are lost; use it for other
    // fields, such as life, rage or later answers. As the hand is exactly the cards cast, a card
    // left unspent shows up in the final count.
    seat.hand = cards;
    seat.skills = {skill};
    // The cast goes ahead of the row's own answers, which then reply to what the skill asks, as
    // `pick({DART})` does for Seaforium Charge.
    seat.says.insert(seat.says.begin(), cast(skill, cards, target));
    return seat;
}

// The Elder counts cards across casts: one, then two, then five in total. Passing the second and
// the fourth heals once each, so life goes 1, 2, 3, and the other seat ends with all five. A card
// used as something else keeps its identity: the Beer laid as a Laxative is picked back as `BEER`
// and drunk, and a club Rob turned into a Bash still counts as black for Inscrutable.
TEST(Skills, CastSkillsSpendTheirCardsExactlyOnce) {
    check({
        {"Reaper", {casting(SkillReaper, {ROB}, 1), {}, {}}, {{}, kHitOnce, kHitOnce}},
        {"Queen of the Swarm", {casting(SkillQueenOfTheSwarm, {ROB, ROB}), {}}, {{}, kHitOnce}},
        {"Rampager", {casting(SkillRampager, {ROB, ROB}), {}}, {{}, kHitOnce}},
        {"Earthshaker", {casting(SkillEarthshaker, {BASH, BASH}), {}}, {{}, kHitOnce}},
        {"Archeology", {casting(SkillArcheology, {}), {}}, {{.hp = 3, .rage = 2}, {}}},
        {"Archeology can kill", {casting(SkillArcheology, {}, kNobody, {.hp = 1}), {}, {}, {}},
         {{.hp = 0}, {}, {}, {}}},
        {"Gorehowl", {casting(SkillGorehowl, {}), {}}, {{.hp = 3, .hand = 2}, {}}},
        {"Lord of Terror", {casting(SkillLordofTerror, {DODGE}, 1), {}}, {{}, {.rage = 2}}},
        {"Inspire", {casting(SkillInspire, {ROB, DART}, 1), {.hp = 1}}, {{}, {.hp = 2}}},
        {"Tactician", {casting(SkillTactician, {ROB, ROB, ROB}, 1), {.hand = {BEER, BEER}}},
         {{.hand = 2}, {.hand = 3}}},
        {"Awaken", {casting(SkillAwaken, {heart(ROB)}, kNobody, {.hp = 1}), {}}, {{.hp = 2}, {}}},
        {"Greed Is Good", {casting(SkillGreedIsGood, {ROB}), {}}, {{.hand = 1}, {.hand = 1}}},
        {"The Elder heals for every second card",
         {{.hp = 1, .hand = {ROB, ROB, ROB, ROB, ROB}, .skills = {SkillTheElder},
           .says = {cast(SkillTheElder, {ROB}, 1), cast(SkillTheElder, {ROB}, 1),
                    cast(SkillTheElder, {ROB, ROB, ROB}, 1)}}, {}},
         {{.hp = 3}, {.hand = 5}}},
        {"Seaforium Charge",
         {casting(SkillSeaforiumCharge, {ROB}, 1, {.says = {pick({DART})}}), {.wears = {DART}}}, {{}, {}}},
        {"Alcoholism", {casting(SkillAlcoholism, {BEER}, 1), {}}, {{}, {.judged = 1}}},
        {"its Laxative can be stolen back",
         {{.hp = 3, .hand = {BEER, PICKPOCKET}, .skills = {SkillAlcoholism},
           .says = {cast(SkillAlcoholism, {BEER}, 1), play(PICKPOCKET, 1), pick({BEER}), play(BEER)}},
          {.hand = {ROB}}},
         {{}, {.hand = 1}}},
        {"Short Temper keeps the card's colour",
         {casting(SkillShortTemper, {ROB}, 1), {.skills = {SkillInscrutable}}}, {{}, {}}},
        {"Short Temper answers the Hounds",
         {{.hand = {RELEASETHEHOUNDS}, .says = {play(RELEASETHEHOUNDS)}},
          {.hand = {ROB}, .skills = {SkillShortTemper}, .says = {giveThrough(SkillShortTemper, {ROB})}}},
         {{}, {}}},
        {"Weapon Throw", {casting(SkillWeaponThrow, {DART}, 1), {}}, {{}, kHitOnce}},
        {"Equipment Pocket", {casting(SkillEquipmentPocket, {DART}, 1), {.wears = {TRAY}}},
         {{.hand = 2}, {.worn = 1}}},
        {"Time Warp", {casting(SkillTimeWarp, {ROB, ROB, ROB}), {}}, {{.hand = 3}, {}}},
        {"Carrot and Stick saves its holder",
         {attacking(), {.hp = 1, .hand = {DODGE}, .skills = {SkillCarrotAndStick},
                        .says = {pass, giveThrough(SkillCarrotAndStick, {DODGE})}}},
         {{}, {.hp = 1, .rage = 1}}},
        {"Gas Attack", {casting(SkillGasAttack, {}, 1, {.rage = 2, .says = {pick({DART})}}), {.wears = {DART}}},
         {{.rage = 1}, {}}},
    });
}

// `.rageLevel = 2` is the enhanced form of a rage skill. Rage in the results is what remains after
// both gains and payments: an enhanced Bash under Strength leaves 2 rage at 2, but uses up the
// last one at 1. In the Sun row, `pass` closes the play phase so that `discard` answers the next
// one; without it the discard would be offered as a play.
TEST(Skills, RageSkills) {
    // The same request serves both Magician rows, and only the level differs. At level 1 the
    // enhanced Soothe is free and the enhanced Hounds cost one, so rage goes from 3 to 2. At level
    // 2 the Hounds are free as well, and rage stays at 2.
    const Answer enhancedHounds = enhanced(play(RELEASETHEHOUNDS));
    check({
        {"the Magician enhances single-target tricks for free, but not area attacks",
         {{.rage = 3, .hand = {SOOTHE, RELEASETHEHOUNDS}, .rageSkill = SkillMagician,
           .says = {enhanced(play(SOOTHE, 1)), enhancedHounds}}, {}},
         {{.rage = 2}, kHitTwice}},
        {"enhanced, those too",
         {{.rage = 2, .hand = {RELEASETHEHOUNDS}, .rageSkill = SkillMagician, .rageLevel = 2,
           .says = {enhancedHounds}}, {}},
         {{.rage = 2}, kHitTwice}},
        {"the High Priestess bluffs with a weapon",
         {{.hand = {ROB}, .says = {play(ROB, 1)}},
          {.hand = {DART}, .rageSkill = SkillHighPriestess, .rageLevel = 2, .says = {give({DART})}}},
         {{}, {.hand = 1}}},
        {"and is enraged by losing equipment",
         {{.hand = {DART}, .wears = {TRAY}, .rageSkill = SkillHighPriestess, .says = {play(DART)}}, {}},
         {{.rage = 1, .worn = 1}, {}}},
        {"the Empress",
         {attacking({.hand = {ROB, ROB, ROB}}, RAGEBASH),
          {.rage = 1, .rageSkill = SkillEmpress, .rageLevel = 2, .says = {pass, silence}}},
         {{.hand = 1}, {.hp = 2, .rage = 3, .hand = 2}}},
        {"the Emperor draws more and keeps less",
         {{.rage = 2, .rageSkill = SkillEmperor, .says = {silence}}, {}},
         {{.rage = 2, .hand = 2}, {}}, {GamePhaseDraw, GamePhaseDiscard}},
        {"the Hierophant keeps a good judgement card",
         {{.judged = {LUCKYLOTTERY}, .rageSkill = SkillHierophant}, {}}, {{.hand = 4}, {}}, kJudge},
        {"enhanced, no Roulette strikes him",
         {{.judged = {RUSSIANROULETTE}, .rageSkill = SkillHierophant, .rageLevel = 2}, {}},
         {{}, {.judged = 1}}, kJudge, {card(BASH, CardSuitDark, 5)}},
        {"the Lovers", {{.hp = 2, .rage = 2, .rageSkill = SkillLovers}, {}}, {{.hp = 3, .rage = 1}, {}}, kPrepare},
        {"the Chariot", {attacking(), {.rageSkill = SkillChariot}}, {{}, {.hp = 3, .rage = 2}}},
        {"Strength is free above one rage",
         {{.rage = 2, .hand = {BASH}, .rageSkill = SkillStrength, .says = {enhanced(play(BASH, 1))}}, {}},
         {{.rage = 2}, kHitTwice}},
        {"but not at one",
         {{.rage = 1, .hand = {BASH}, .rageSkill = SkillStrength, .says = {enhanced(play(BASH, 1))}}, {}},
         {{}, kHitTwice}},
        {"the Hermit", {attacking(), {.hp = 1}, {.rage = 3, .rageSkill = SkillHermit}}, {{}, {.hp = 0}, {.rage = 4}}},
        {"the Wheel keeps more and is enraged by discards",
         {{.hp = 1, .rage = 1, .hand = {ROB, ROB, ROB}, .rageSkill = SkillNewWheelOfFortune, .rageLevel = 2,
           .says = {silence}}, {}},
         {{.hp = 1, .rage = 2, .hand = 2}, {}}, kDiscard},
        {"Justice", {{.rageSkill = SkillJustice, .rageLevel = 2}, {}}, {{.rage = 2, .hand = 1}, {}}, kFinish},
        {"not after a Bash", {attacking({.rageSkill = SkillJustice}), {}}, {{}, kHitOnce},
         {GamePhasePlay, GamePhaseFinish}},
        {"the Hanged Man broods", {{.hp = 1, .rage = 1, .rageSkill = SkillHangedMan}, {}},
         {{.hp = 1, .rage = 4}, {}}, kJudge},
        {"but is not enraged by blows", {attacking(), {.rageSkill = SkillHangedMan}}, {{}, {.hp = 3}}},
        {"Death draws and loots",
         {attacking({.rageSkill = SkillDeath, .rageLevel = 2}), {.hp = 1, .hand = {ROB}, .wears = {DART}}, {}},
         {{.hand = 3}, {.hp = 0}, {}}},
        {"Temperance",
         {{.hand = {SOOTHE}, .says = {play(SOOTHE, 1)}}, {.rage = 2, .rageSkill = SkillTemperance}},
         {{}, {.hand = 2}}},
        {"the Devil", {attacking({.rage = 1, .rageSkill = SkillRageDevil, .rageLevel = 2}, RAGEBASH), {}},
         {{.rage = 1, .hand = 2}, kHitTwice}},
        {"the Star", {{.rageSkill = SkillRageStar, .rageLevel = 2}, {}}, {{.rage = 1, .hand = 2}, {}}, kFinish},
        {"the Moon", {{.wears = {DART, TOILETPAPER}, .rageSkill = SkillRageMoon, .rageLevel = 2}, {}},
         {{.hand = 5, .worn = 2}, {}}, kDraw},
        {"the World", {attacking({.hp = 1, .hand = {ROB}, .rageSkill = SkillRageWorld}), {}},
         {{.hp = 1, .hand = 1}, kHitTwice}, {GamePhasePrepare, GamePhasePlay}},
        {"Judgement draws from the second blow",
         {attacking({.hand = {BASH}, .says = {play(BASH, 1)}}), {.rageSkill = SkillRageJudgement, .rageLevel = 2}},
         {{}, {.hp = 2, .rage = 2, .hand = 1}}},
        {"the Sun gains rage from equipment and takes discarded arms",
         {{.hp = 1, .hand = {DART, TRAY, ROB, ROB}, .rageSkill = SkillRageSun,
           .says = {play(DART), pass, discard({TRAY, ROB})}}, {.rageSkill = SkillRageSun, .rageLevel = 2}},
         {{.hp = 1, .rage = 1, .hand = 1, .worn = 1}, {.hand = 1}}, {GamePhasePlay, GamePhaseDiscard}},
    });
}

// clang-format on

TEST(Skills, RageSkillsResizeTheBars) {
    struct Row {
        SkillId skill;
        int level;
        int maxRage;
        // The made-up heroes have four life, so a row names this only when the skill changes it,
        // as the Tower does with 5.
        int maxHp = 4;
    };
    const Row rows[]{{SkillEmperor, 1, 2},    {SkillEmperor, 2, 3},      {SkillChariot, 1, 3},
                     {SkillChariot, 2, 5},    {SkillHermit, 1, 5},       {SkillHangedMan, 1, 5},
                     {SkillTemperance, 1, 2}, {SkillRageTower, 1, 2, 5}, {SkillRageWorld, 1, 2}};
    for (const Row& row : rows) {
        // The bars are read straight after set-up, so a skill has to size them without any phase
        // being run. Seat 1 holds the Hermit, whose own bar is 5, so sizing seat 0's bar by
        // another seat's skill would fail the rows that expect 2 or 3.
        Table table({{.rageSkill = row.skill, .rageLevel = row.level}, {.rageSkill = SkillHermit}});
        // The skill id is printed to tell which row failed. Two skills appear at both levels, and
        // there the expected size tells the rows apart: 2 and 3 for the Emperor, 3 and 5 for the
        // Chariot.
        EXPECT_EQ(table[0].getMaxRage(), row.maxRage) << row.skill;
        EXPECT_EQ(table[0].getMaxHP(), row.maxHp) << row.skill;
    }
}

// Finds the limit by using it up instead of reading it from a skill.
TEST(Skills, TheBashAllowanceAddsUp) {
    const auto allowance = [](const Seat& seat) {
        Table table({seat, Seat{}});
        // Records one Bash at a time until the seat may play no more, so the count returned is the
        // allowance itself. The loop ends only because the recorded history is what the check
        // looks at; the key must stay the one the rules count.
        while (table[0].canSlashWithoutTrashIncludeWeapon()) {
            table[0].addHistory("BashCard");
        }
        return table[0].getBashCount();
    };
    EXPECT_EQ(allowance({.rage = 3, .rageSkill = SkillStrength}), 1);
    EXPECT_EQ(allowance({.rage = 3, .rageSkill = SkillStrength, .rageLevel = 2}), 2);
    // A weapon and a skill together, to show that their bonuses are combined and neither replaces
    // the other.
    EXPECT_EQ(allowance({.wears = {TRASH}, .skills = {SkillDarkAssassin}}), 5);
}

// With six seats in a ring, opposite seats are three apart either way round. Seat 0 with Prison
// reaches seat 3 at 2, and seat 3 with its own skill reaches back at 1, so distance depends on who
// is asking.
TEST(Skills, DistanceSkillsHelpOnlyTheirHolder) {
    Table table({{.skills = {SkillPrison}}, {}, {}, {.skills = {SkillRPGInvalidDistance}}, {}, {}});
    EXPECT_EQ(table[0].distanceTo(table[3]), 2);
    EXPECT_EQ(table[3].distanceTo(table[0]), 1);
    // The control: seats 1 and 4 hold neither skill and keep the plain distance of 3.
    EXPECT_EQ(table[1].distanceTo(table[4]), 3);
}

TEST(Skills, DistancesFollowADistanceSkillFromHolderToHolder) {
    Table table({{.skills = {SkillPrison}}, {}, {}, {}, {}, {}});
    // Taken before the skill moves, both as a baseline and so that a distance remembered from this
    // call would show up as a wrong 3 further down.
    EXPECT_EQ(table[1].distanceTo(table[4]), 3);
    GameSkill* prison = table[0].findSkillByID(SkillPrison);
    // Stops the test here, since the pointer is dereferenced next.
    ASSERT_NE(prison, nullptr);
    // Taken over while in force: the skills in force stay as they were, the holders' do not.
    table[1].acquireSkill(*prison);
    // Seat 1 now gets the one-step reduction that seat 0 had, without set-up being run again.
    EXPECT_EQ(table[1].distanceTo(table[4]), 2);
    table[1].detachSkill(*prison);
    EXPECT_EQ(table[1].distanceTo(table[4]), 3);
    // Seat 0 does not get the skill back when seat 1 loses it. Were it still a holder, this would
    // read 2, as in the test above.
    EXPECT_EQ(table[0].distanceTo(table[3]), 3);
}

} // namespace
} // namespace grumbleton::scenario
