/*
 * Holds one constant row of rules data for each kind of card and hands it out by kind. The rows
 * stand in the order of the enum, so a kind serves directly as an index, and the static_assert at
 * the end guards that. The array has ANYCARD places, so a forgotten row would leave a
 * default-built last one, whose kind is ANYCARD and not SENIORDODGE, and the build would stop.
 * Cards keep references to these rows and copy the fields they read most, which is why a row can
 * never change during play.
 */
#include "rules/cards/CardTraits.h"

#include <array>

#include "rules/skills/SkillIDS.h"

namespace grumbleton {
namespace {

using enum AttackType;
using enum Targeting;

// A zero for `haveThisCardType` lifts the default of -10, so a holder who already has one of these
// wants the next just as much. Terms left out keep their defaults, among them -20 for
// `byLaxative`.
constexpr KeepWeights kSplashAshtrayWeights{.base = 60, .haveThisCardType = 0};
// The two middle terms exclude each other, so the weight is 55 + 20 = 75 while the holder may
// still play a Pickpocket and 55 - 40 = 15 when not.
constexpr KeepWeights kPickpocketWeights{
    .base = 55, .cannotCastPickpocket = -40, .canCastPickpocket = 20, .haveThisCardType = 0};
constexpr KeepWeights kBuyOneGetOneWeights{.base = 80, .fullHp = 10, .haveThisCardType = 0};
// A second weapon would only replace the first, so its weight falls from 40 to 10 for a holder who
// is already armed, before the other terms.
constexpr KeepWeights kWeaponWeights{.base = 40, .haveWeapon = -30};
// Unlike the other weapons, this one also follows whether the holder can play a Pickpocket: 60 if
// so, 20 if not, and 30 less again when a weapon is worn.
constexpr KeepWeights kTrashCanWeights{
    .base = 40, .cannotCastPickpocket = -20, .canCastPickpocket = 20, .haveWeapon = -30};

// The values fill CardTraits by position, so a change to the order of its fields must be made here
// too. The range goes into `reach`. The empty hint keeps its score of -1, so that equipping says
// nothing about the player's role, and BluffCauseNone means that no Bluff can cancel it.
constexpr CardTraits weapon(CARDDETAILTYPE kind, std::string_view name, int range, SkillId skill,
                            KeepWeights weights = kWeaponWeights) {
    return {kind, name, CardSubTypeWeapon, None, {}, weights, BluffCauseNone, range, skill};
}

// `weightWhenHurt` becomes the `emptyHp` term, which counts for a wounded holder, however light
// the wound. With 20, an armour weighs 50 for an unhurt holder and 70 for a wounded one; with 0 it
// stays at 50.
constexpr CardTraits armor(CARDDETAILTYPE kind, std::string_view name, SkillId skill,
                           int weightWhenHurt) {
    const KeepWeights weights{.base = 50, .emptyHp = weightWhenHurt};
    return {kind, name, CardSubTypeArmour, None, {}, weights, BluffCauseNone, 0, skill};
}

// `correction` shares the `reach` field with a weapon's range. No skill is given, so the optional
// stays empty and EquipCard::onInstall has nothing to lend.
constexpr CardTraits horse(CARDDETAILTYPE kind, std::string_view name, CardSubType slot,
                           int correction) {
    return {kind, name, slot, None, {}, {.base = 50}, BluffCauseNone, correction};
}

/// In the order of CARDDETAILTYPE.
// clang-format off
constexpr std::array<CardTraits, ANYCARD> kTraits{{
    {BASH, "BashCard", CardSubTypeBash, OtherSeat, {Hostile, 5},
     {.base = 50, .cannotCastBash = -5, .emptyHp = 10, .byLaxative = 0}},
    {RAGEBASH, "RageBashCard", CardSubTypeBash, OtherSeat, {Hostile, 5},
     {.base = 55, .cannotCastBash = -5, .emptyHp = 10, .byLaxative = 0}},
    {DODGE, "DodgeCard", CardSubTypeDodge, AnswerOnly, {},
     {.base = 60, .emptyHp = 20, .byLaxative = 0}},
    {BEER, "BeerCard", CardSubTypeBeer, None, {Friendly, 8},
     {.base = 85, .emptyHp = 60, .byLaxative = 0, .haveThisCardType = 0}},
    {STIMPACK, "StimpackCard", CardSubTypeStimpack, None, {}, {.base = 90, .emptyHp = 20}},
    {SPLASHASHTRAY, "SplashAshtrayCard", CardSubTypeSingleTarget, OtherSeat, {ByRelation, 2},
     kSplashAshtrayWeights, BluffCauseSplashAshtray},
    {PICKPOCKET, "PickpocketCard", CardSubTypeSingleTarget, OtherSeat, {ByRelation, 2},
     kPickpocketWeights, BluffCausePickpocket},
    {ARMWRESTLING, "ArmWrestlingCard", CardSubTypeSingleTarget, OtherSeat, {Hostile, 5},
     {.base = 30}, BluffCauseArmWrestling},
    {RUMMAGING, "RummagingCard", CardSubTypeGlobalEffect, SeatWhenEnhanced, {}, {.base = 40}},
    {RELEASETHEHOUNDS, "ReleaseTheHoundsCard", CardSubTypeAreaAttack, None, {},
     {.base = 30}, BluffCauseReleaseTheHounds},
    {BUYONEGETONE, "BuyOneGetOneCard", CardSubTypeSingleTarget, None, {}, kBuyOneGetOneWeights},
    {RAMPAGE, "RampageCard", CardSubTypeAreaAttack, None, {}, {.base = 31}, BluffCauseRampage},
    {BEERFOREVERYONE, "BeerForEveryOneCard", CardSubTypeGlobalEffect, SeatWhenEnhanced, {},
     {.base = 30}},
    {BLUFF, "BluffCard", CardSubTypeSingleTarget, AnswerOnly, {},
     {.base = 60, .emptyHp = 10, .byLaxative = 100}},
    {ROB, "RobCard", CardSubTypeSingleTarget, OtherSeat, {Hostile, 3}, {.base = 50}, BluffCauseRob},
    {ENRAGE, "EnrageCard", CardSubTypeSingleTarget, AnySeat, {Friendly, 2}, {.base = 40}},
    {SOOTHE, "SootheCard", CardSubTypeSingleTarget, OtherSeat, {Hostile, 2},
     {.base = 45}, BluffCauseSoothe},
    {LAXATIVE, "LaxativeCard", CardSubTypeDelayed, OtherSeat, {Hostile, 5},
     {.base = 65, .haveThisCardType = 0}, BluffCauseLaxative},
    {RUSSIANROULETTE, "RussianRouletteCard", CardSubTypeDelayed, SeatWhenEnhanced, {},
     {.base = 10}, BluffCauseRussianRoulette},
    {LUCKYLOTTERY, "LuckyLotteryCard", CardSubTypeDelayed, AnySeat, {Friendly, 3}, {.base = 60}},
    weapon(TRASH, "TrashCanCard", 1, SkillTrash, kTrashCanWeights),
    weapon(TRAY, "TrayCard", 3, SkillTrayNew),
    weapon(BARSTOOL, "BarStoolCard", 3, SkillBarStool),
    weapon(POOLCUE, "PoolCueCard", 4, SkillPoolCue),
    weapon(DART, "DartCard", 4, SkillDarkNew),
    weapon(BARMANSHANKER, "BarmanShankerCard", 2, SkillBarmanShanker),
    armor(EXPIREDCLOAKINGDEVICE, "ExpiredCloakingDeviceCard", SkillExpiredCloakingDevice, 20),
    armor(TOILETPAPER, "ToiletPaperCard", SkillToiletPaper, 20),
    armor(HARDENEDSHIELD, "HardenedShieldCard", SkillHardenedShield, 0),
    armor(COMPANIONCUBE, "CompanionCubeCard", SkillCompanionCubeNew, 0),
    horse(CRUISER, "DefensiveHorseCard", CardSubTypeDefensiveHorse, +1),
    horse(VULTURE, "OffensiveHorseCard", CardSubTypeOffensiveHorse, -1),
    {CHEATCARD_ENRAGE, "CHEATCARD_ENRAGECard", CardSubTypeSingleTarget, AnySeat, {Friendly, 2},
     {.base = 40}},
    {CHEATCARD_SPLASHASHTRAY, "CHEATCARD_SPLASHASHTRAYCard", CardSubTypeSingleTarget, OtherSeat, {Hostile, 2},
     kSplashAshtrayWeights, BluffCauseSplashAshtray},
    {CHEATCARD_BUYONEGETONE, "CHEATCARD_BUYONEGETONECard", CardSubTypeSingleTarget, None, {},
     kBuyOneGetOneWeights},
    // These two go by the names of their plain twins, so histories count them together.
    {CHEATCARD_PICKPOCKET, "PickpocketCard", CardSubTypeSingleTarget, OtherSeat, {ByRelation, 2},
     kPickpocketWeights, BluffCausePickpocket},
    {CHEATCARD_SOOTHE, "SootheCard", CardSubTypeSingleTarget, OtherSeat, {Hostile, 2},
     {.base = 45}},
    {SENIORDODGE, "SeniorDodgeCard", CardSubTypeDodge, AnswerOnly, {},
     {.base = 65, .emptyHp = 20, .byLaxative = 0}},
}};
// clang-format on

static_assert(std::ranges::is_sorted(kTraits, {}, &CardTraits::kind) &&
              kTraits.back().kind == SENIORDODGE);

} // namespace

// Derives the broad type from the subtype, so a row can't contradict itself. The constructor of
// GameCard calls this once and keeps the answer.
CARDTYPE CardTraits::type() const {
    switch (subType) {
    case CardSubTypeBash:
    case CardSubTypeDodge:
    case CardSubTypeBeer:
    case CardSubTypeStimpack:
        return CardTypeBasic;
    case CardSubTypeGlobalEffect:
    case CardSubTypeAreaAttack:
    case CardSubTypeSingleTarget:
        return CardTypeAbility;
    case CardSubTypeDelayed:
        return CardTypeDelayed;
    case CardSubTypeSkillMade:
        return CardTypeSkillMade;
    // Weapons, armour and both horses end here. A new subtype without a case of its own would
    // count as equipment too.
    default:
        return CardTypeEquipment;
    }
}

// The reference stays good for the whole run, as a card needs of its traits. `at` throws
// std::out_of_range for ANYCARD and above, so a caller with a doubtful kind must test it first, as
// the card maker does.
const CardTraits& traitsOf(CARDDETAILTYPE kind) {
    return kTraits.at(kind);
}

} // namespace grumbleton
