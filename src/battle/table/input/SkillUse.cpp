/*
 * Keeps a constant table with a record for each skill that the local player has a say in, and
 * finds a record by skill id. Nothing here touches the battle: the playability functions take a
 * record together with the situation and decide from both. Fields that an entry leaves out keep
 * the defaults of SkillUse, so an entry without a button has Button::Never and is not switched on
 * in the play phase. Designated initialisers must follow the order in which SkillUse declares its
 * fields, so moving a field there means reordering the entries.
 */
#include "battle/table/input/SkillUse.h"

#include <algorithm>

namespace grumbleton {
namespace {

using Button = SkillUse::Button;
using Cards = SkillUse::Cards;
using Aim = SpecialTargetType;

// A marker and not a number: code that compares the lifted cards with cardCount has to test for it
// first, since -1 is below every real count. SkillTactician, SkillTheElder and SkillTimeWarp use
// it.
constexpr int kAny = SkillUse::kAnyCount;
// For entries whose strengthening names no card kind. Those that depend on one kind use as()
// instead, such as SkillReaper with RELEASETHEHOUNDS.
constexpr Strengthening kAlways = Strengthening::always();

constexpr Strengthening as(CARDDETAILTYPE kind) {
    return Strengthening::as(kind);
}

// Sample cards for aimsLike, which borrows the reach of a whole card and so needs an id, not just
// a kind. SkillShortTemper, for example, takes one card of any kind and is aimed as this heart
// BASH would be. No entry sets both aimsLike and aimsAt.
constexpr CardId kRedBash = Card::makeID(CardTypeBasic, BASH, CardSuitHeart, 12);
// Separate from the red one because the suit is part of the id. Both SkillNewSpaceCowboy entries
// aim with this card.
constexpr CardId kBlackBash = Card::makeID(CardTypeBasic, BASH, CardSuitDark, 11);
constexpr CardId kRummaging = Card::makeID(CardTypeAbility, RUMMAGING, CardSuitDark, 12);
constexpr CardId kSplash = Card::makeID(CardTypeAbility, SPLASHASHTRAY, CardSuitDiamond, 9);
// The type is part of the id as well, so this one is built as a delayed card, unlike the two
// ability cards above.
constexpr CardId kLaxative = Card::makeID(CardTypeDelayed, LAXATIVE, CardSuitDark, 10);

// clang-format off
const SkillUse kSkillUses[] = {
    // Released with the skill button
    {.id = SkillReaper, .button = Button::Always, .cards = Cards::Spells, .cardCount = 1,
     .strengthening = as(RELEASETHEHOUNDS), .oncePerTurn = true},
    {.id = SkillArcheology, .button = Button::BelowFullRage, .oncePerTurn = true},
    {.id = SkillLordofTerror, .button = Button::Always, .cards = Cards::Dodges, .cardCount = 1,
     .aimsAt = Aim::BelowFullRage, .oncePerTurn = true},
    {.id = SkillInspire, .button = Button::Always, .cards = Cards::Any, .cardCount = 2,
     .aimsAt = Aim::Wounded, .namesTarget = true},
    {.id = SkillReckless, .button = Button::BashAllowed, .cards = Cards::Any, .cardCount = 2,
     .strengthening = kAlways, .aimsAt = Aim::InBashReach, .countsAsBash = true,
     .endsExcitement = true, .plainInArea = true},
    {.id = SkillNewSpaceCowboy, .cards = Cards::BashForDodge, .cardCount = 1,
     .strengthening = kAlways, .aimsLike = kBlackBash, .countsAsBash = true,
     .endsExcitement = true, .plainInArea = true, .namesTarget = true},
    {.id = SkillGorehowl, .button = Button::Always},
    {.id = SkillNewEthereal, .cards = Cards::Black, .cardCount = 1, .strengthening = kAlways,
     .plainInArea = true},
    {.id = SkillQueenOfTheSwarm, .button = Button::Always, .cards = Cards::Black, .cardCount = 2,
     .strengthening = as(RELEASETHEHOUNDS)},
    {.id = SkillTactician, .button = Button::Always, .cards = Cards::Any, .cardCount = kAny,
     .aimsAt = Aim::Others, .oncePerTurn = true, .endsExcitement = true},
    {.id = SkillAwaken, .button = Button::Wounded, .cards = Cards::Hearts, .cardCount = 1,
     .strengthening = kAlways},
    {.id = SkillGreedIsGood, .button = Button::Always, .cards = Cards::Any, .cardCount = 1,
     .strengthening = as(RUMMAGING), .aimsLike = kRummaging, .oncePerTurn = true,
     .namesTarget = true},
    {.id = SkillTheElder, .button = Button::Always, .cards = Cards::Any, .cardCount = kAny,
     .aimsAt = Aim::Others},
    {.id = SkillSeaforiumCharge, .button = Button::Always, .cards = Cards::Clubs, .cardCount = 1,
     .strengthening = as(SPLASHASHTRAY), .aimsLike = kSplash, .namesTarget = true},
    {.id = SkillNewSpaceCowboySP, .cards = Cards::BashForDodge, .cardCount = 1,
     .strengthening = kAlways, .aimsLike = kBlackBash, .countsAsBash = true,
     .endsExcitement = true, .plainInArea = true, .namesTarget = true},
    {.id = SkillRampager, .button = Button::Always, .cards = Cards::PairOfASuit, .cardCount = 2,
     .strengthening = as(RAMPAGE), .oncePerTurn = true},
    {.id = SkillAlcoholism, .button = Button::Always, .cards = Cards::Hearts, .cardCount = 1,
     .strengthening = as(LAXATIVE), .aimsLike = kLaxative, .namesTarget = true},
    {.id = SkillShortTemper, .button = Button::BashAllowed, .cards = Cards::Any, .cardCount = 1,
     .strengthening = kAlways, .aimsLike = kRedBash, .countsAsBash = true, .endsExcitement = true,
     .plainInArea = true, .namesTarget = true},
    {.id = SkillWeaponThrow, .button = Button::Always, .cards = Cards::Equipment, .cardCount = 1,
     .aimsAt = Aim::Others, .oncePerTurn = true, .endsExcitement = true, .namesTarget = true},
    {.id = SkillEquipmentPocket, .button = Button::Always, .cards = Cards::Equipment,
     .cardCount = 1, .aimsAt = Aim::Others, .namesTarget = true},
    {.id = SkillTimeWarp, .button = Button::Always, .cards = Cards::Any, .cardCount = kAny,
     .oncePerTurn = true},
    {.id = SkillCarrotAndStick, .button = Button::Calm, .cards = Cards::Dodges, .cardCount = 1,
     .strengthening = as(STIMPACK)},
    {.id = SkillGasAttack, .button = Button::WithRage, .aimsAt = Aim::OthersWithCards},
    {.id = SkillQueenOfTheSwarmOnce, .button = Button::Always, .cards = Cards::Black,
     .cardCount = 2, .strengthening = as(RELEASETHEHOUNDS), .oncePerTurn = true},
    {.id = SkillEarthshaker, .button = Button::Always, .cards = Cards::Bashes, .cardCount = 2,
     .strengthening = as(RAMPAGE), .oncePerTurn = true},

    // Offered with a prompt
    {.id = SkillExpiredCloakingDevice, .confirmed = true},
    {.id = SkillBarStool, .cards = Cards::Any, .cardCount = 2},
    {.id = SkillLightningEnchanted, .confirmed = true},
    {.id = SkillResurrect, .confirmed = true},
    {.id = SkillRegeneration, .confirmed = true},
    {.id = SkillDeceiver, .cards = Cards::Suited, .cardCount = 1},
    {.id = SkillKingsportStyle, .aimsAt = Aim::OthersWithCards, .oncePerTurn = true},
    {.id = SkillGeneConnection, .aimsAt = Aim::Anyone, .oncePerTurn = true},
    {.id = SkillMightyBlow, .confirmed = true},
    {.id = SkillDarkNew, .cards = Cards::Any, .cardCount = 2},
    {.id = SkillRPGGeneConnectionSingle, .aimsAt = Aim::Anyone, .oncePerTurn = true},
    {.id = SkillRPGGeneConnection, .aimsAt = Aim::Anyone},
};
// clang-format on

} // namespace

// Searches from the front and returns the first match, so a second entry with the same id would
// never be found. SkillDeceiver, for example, gives one card of Cards::Suited. The reference stays
// valid for the rest of the program, since both the table and the empty record are static.
const SkillUse& skillUse(SkillIDS skill) {
    // Defaults throughout: no button, no cards, no target and the id kSkillNone. A caller that
    // must tell a missing skill from a listed one can compare the id.
    static const SkillUse kNone;
    const auto found = std::ranges::find(kSkillUses, skill, &SkillUse::id);
    return found == std::end(kSkillUses) ? kNone : *found;
}

} // namespace grumbleton
