// Which effect each card and skill has.

#include "battle/table/show/TableEffects.h"

#include <fmt/format.h>

#include "battle/SkillTraits.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/HandMarker.h"
#include "battle/table/input/Strengthening.h"
#include "battle/table/show/BattleSounds.h"
#include "battle/table/show/EffectPieces.h"
#include "battle/table/show/JudgeQueue.h"
#include "battle/table/show/WeaponLaunch.h"
#include "battle/table/talk/BattleTexts.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

using Look = AnimationType_Ostrel;

constexpr float kLocalActionHeight = 338;
constexpr int kOnPortraitZ = 100;

/// The skills that look like a card.
constexpr std::pair<SkillIDS, CARDDETAILTYPE> kLookAlikes[] = {
    {SkillExpiredCloakingDevice, DODGE},
    {SkillNewEthereal, DODGE},
    {SkillReckless, BASH},
    {SkillShortTemper, BASH},
    {SkillWeaponThrow, BASH},
    {SkillAwaken, BEER},
    {SkillCarrotAndStick, STIMPACK},
    {SkillGreedIsGood, RUMMAGING},
    {SkillSeaforiumCharge, SPLASHASHTRAY},
    {SkillReaper, RELEASETHEHOUNDS},
    {SkillQueenOfTheSwarm, RELEASETHEHOUNDS},
    {SkillQueenOfTheSwarmOnce, RELEASETHEHOUNDS},
    {SkillRampager, RAMPAGE},
    {SkillEarthshaker, RAMPAGE},
};

/// The sounds that come with a hero's flourish.
constexpr std::pair<SkillIDS, const char*> kFlourishSounds[] = {
    {SkillAlcoholism, battle_sound::kCurse},
    {SkillCarrotAndStick, battle_sound::kAdrenaline},
    {SkillGasAttack, battle_sound::kLesserSpell},
};

// Says whether skillEffect draws the lines itself. The first five skills get them only while the
// user's panel shows less than full health: 3 of 4 draws, 4 of 4 does not.
bool drawsLine(const SkillPlay& use) {
    if (use.isAnyOf({SkillToiletPaper, SkillHardenedShield, SkillFreshMeat, SkillRegeneration,
                     SkillLovers})) {
        return use.user.getHealth() < use.user.getMaxHealth();
    }
    return use.isAnyOf({SkillCompanionCube, SkillBarStool, SkillLordofTerror,
                        SkillLightningEnchanted, SkillSoulCharge, SkillEmpress, SkillKingsportStyle,
                        SkillGeneConnection, SkillInspire, SkillTactician, SkillTheElder,
                        SkillAlcoholism, SkillEquipmentPocket, SkillGasAttack,
                        SkillRPGGeneConnectionSingle, SkillRPGSoulCharge});
}

} // namespace

// Shows a kind of card, whether a card was played or a skill looks like one: skillEffect and
// useSkillPlayerCardEffect come here too, so a change to a kind also changes those skills. Nothing
// is shown for a seat without a panel.
void TableEffects::cardEffectByType(int seat, CARDDETAILTYPE kind, const SeatNumbers& targets,
                                    bool enhanced) {
    HeroLayer* const user = heroBySeat(seat);
    if (user == nullptr) {
        return;
    }
    switch (kind) {
    case BASH:
    case RAGEBASH:
        showBash(*user, targets, enhanced);
        break;
    case DODGE:
    case SENIORDODGE:
        showDodge(*user, targets, enhanced);
        break;
    case BEER:
        drawLine(seat, targets);
        playAnimation(enhanced ? Look::EnhancedBeer : Look::Beer, user->getPosition(), *user);
        break;
    case STIMPACK:
        showStimpack(*user, enhanced);
        break;
    case BUYONEGETONE:
        playSound(battle_sound::kDraw);
        break;
    case RUMMAGING:
        playSound(battle_sound::kDraw);
        bigCardEffect(kind, enhanced);
        // The lines go to every seat on the table and not to the targets of the message, as the
        // card concerns them all.
        drawLine(seat, livingSeats());
        break;
    case BEERFOREVERYONE:
        playSound(battle_sound::kHeal);
        playSound(battle_sound::kRainOfLife);
        bigCardEffect(kind, enhanced);
        drawLine(seat, livingSeats());
        break;
    case BLUFF:
        bigCardEffect(kind, enhanced, user);
        // A skill shown as BLUFF fails the pending card as well, so this is more than a picture.
        judgements().bluffPendingCard(enhanced);
        playSound(battle_sound::kCounterSpell);
        break;
    default:
        // Depends on the order of the enumeration. LAXATIVE itself and ANYCARD with all after it
        // are shown nothing here; a new kind gets a spell effect or not by its place.
        if (kind < LAXATIVE || (kind > VULTURE && kind < ANYCARD)) {
            showSpell(*user, kind, targets, enhanced);
        }
        break;
    }
}

// Shows a bash, which may be an attack or an answer to an area card. During an area card only the
// animation and the sound remain.
void TableEffects::showBash(HeroLayer& user, const SeatNumbers& targets, bool enhanced) {
    playAnimation(enhanced ? Look::EnhancedBash : Look::Bash, actionPoint(user), user);
    playSound(enhanced ? battle_sound::kEnhancedBash : battle_sound::kBash);
    if (!state().areaCardInProgress) {
        drawLine(user.getSeat(), targets);
        // Excitement is used up by a bash, except while the flag that SkillMightyBlow sets in
        // skillEffect is on.
        if (!user.isSkillExcitement()) {
            user.excitement(false);
        }
        // Without a target the seat is kNoSeat, for which outline is meant to find no panel and do
        // nothing.
        outline(targets.empty() ? kNoSeat : targets.front());
    }
    if (state().isPvp()) {
        texts().del_TipMsg();
    }
}

void TableEffects::showDodge(HeroLayer& user, const SeatNumbers& targets, bool enhanced) {
    // A plain dodge draws no line; only an enhanced one points at its targets.
    if (enhanced) {
        drawLine(user.getSeat(), targets);
    }
    playAnimation(enhanced ? Look::EnhancedDodge : Look::Dodge, actionPoint(user), user);
    playSound(enhanced ? battle_sound::kEnhancedDodge : battle_sound::kDodge);
}

void TableEffects::showStimpack(HeroLayer& user, bool enhanced) {
    // The same card either revives or excites, told apart by the health on the panel: at 0 it
    // sounds like a heal and excites nobody, at 1 it gives excitement. It must therefore run
    // before the panel shows the new health.
    const bool reviving = user.getHealth() < 1;
    if (!reviving) {
        user.excitement(true);
    }
    playSound(reviving ? battle_sound::kHeal : battle_sound::kAdrenaline);
    playAnimation(enhanced ? Look::EnhancedStimpack : Look::Stimpack, user.getPosition(), user);
}

// Shows the kinds that cardEffectByType has no case for. Lines go to all the targets, but the big
// card and most outlines concern the first one, whose panel is null when there is no target. A
// kind without a case here still gets its line and sound.
void TableEffects::showSpell(HeroLayer& user, CARDDETAILTYPE kind, const SeatNumbers& targets,
                             bool enhanced) {
    const int targetSeat = targets.empty() ? kNoSeat : targets.front();
    HeroLayer* const target = heroBySeat(targetSeat);
    drawLine(user.getSeat(), targets);
    playSound(isAoe(kind) ? battle_sound::kGreaterSpell : battle_sound::kLesserSpell);
    switch (kind) {
    case SPLASHASHTRAY:
    case PICKPOCKET:
    case CHEATCARD_SPLASHASHTRAY:
    case CHEATCARD_PICKPOCKET:
        bigCardEffect(kind, enhanced, target);
        outline(targetSeat);
        if (!isLocalSeat(user.getSeat())) {
            // The user now picks a card, which gets a time limit of its own.
            user.removeProgressBar();
            user.enterPhase(GamePhaseInactive, state().answerTime);
        }
        break;
    case ARMWRESTLING:
        bigCardEffect(kind, enhanced);
        // Lit directly and not through outline, so the target is marked even when it is its turn.
        if (target != nullptr) {
            target->setOutLumia(ColorType::Red);
        }
        break;
    case RELEASETHEHOUNDS:
    case RAMPAGE:
        bigCardEffect(kind, enhanced);
        for (const int seat : targets) {
            outline(seat);
        }
        break;
    case ROB:
        bigCardEffect(kind, enhanced);
        outline(targetSeat);
        break;
    case SOOTHE:
    case CHEATCARD_SOOTHE:
        bigCardEffect(kind, enhanced);
        break;
    case CHEATCARD_BUYONEGETONE:
        // Shown in its plain look whether or not the card was enhanced, and over the user instead
        // of a target.
        bigCardEffect(kind, false, &user);
        break;
    default:
        break;
    }
}

// Lights a seat in red as a target. The seat whose turn it is stays unlit, and so does a number
// without a panel, which lets callers pass kNoSeat.
void TableEffects::outline(int seat) {
    HeroLayer* const panel = heroBySeat(seat);
    if (panel != nullptr && seat != state().turnSeat) {
        panel->setOutLumia(ColorType::Red);
    }
}

// The local player's blows play in the middle of the window at a fixed height, everyone else's at
// the panel. playAnimation still moves the point a step after this.
Point TableEffects::actionPoint(const HeroLayer& panel) const {
    return isLocalSeat(panel.getSeat()) ? Point{winWidth() / 2, kLocalActionHeight}
                                        : panel.getPosition();
}

// Takes the panels that the seat layer lists, without looking at their health.
SeatNumbers TableEffects::livingSeats() const {
    SeatNumbers seats;
    for (const HeroLayer* panel : seatLayer().getHeros()) {
        seats.add(static_cast<std::uint8_t>(panel->getSeat()));
    }
    return seats;
}

// The first part of a skill's show, before its texts and cards; skillEffect is the last. The class
// decides who moves: the user for rage, the hero's portrait for abilities, the piece for
// equipment.
void TableEffects::useSkillPlayerCardEffect(const SkillPlay& use) {
    const SkillClass type = skillType(use.skill);
    if (type == SkillClass::Rage) {
        // This rage skill works as a bluff, so it also fails a delayed card about to be judged.
        if (use.skill == SkillHighPriestess) {
            cardEffectByType(use.user.getSeat(), BLUFF, use.targets, use.enhanced);
        }
        use.user.playTriggleRangeAnimation();
    } else if (type != SkillClass::Equipment) {
        showHeroSkill(use);
    } else if (use.isAnyOf({SkillExpiredCloakingDevice, SkillToiletPaper, SkillHardenedShield,
                            SkillCompanionCubeNew})) {
        use.user.triggleArmorEquipmentAnimate(use.skill);
    } else if (use.skill != SkillCompanionCube) {
        std::vector<const HeroLayer*> targets;
        for (const int seat : use.targets) {
            targets.push_back(heroBySeat(seat));
        }
        triggleWeaponEquipmentAnimate(&layer(), use.skill, use.user, targets);
    }
}

void TableEffects::showHeroSkill(const SkillPlay& use) {
    for (const auto& [skill, sound] : kFlourishSounds) {
        if (skill == use.skill) {
            playSound(sound);
        }
    }
    // The button goes dark as soon as the use is shown, for the local player alone, who is the one
    // to have it.
    if (isLocalSeat(use.user.getSeat())) {
        use.user.setAbilityButtonActive(false);
    }
    use.user.HeroPlayerAnimation("spell_01");
    Sprite* const portrait = use.user.getHeroImageInstance();
    if (portrait != nullptr) {
        portrait->runAction(HeroLayer::heroIconAppearAnimation());
    }
    const bool harmful = use.isAnyOf({SkillRPGHandCardMaximum, SkillFinishLoseHp});
    // Three bursts lie over each other on the portrait. A harmful skill takes the negative files,
    // so its second is particle_heroskill_start_negative_02.plist, and its third sits 80 higher.
    for (int number = 1; number <= 3; ++number) {
        const std::string file =
            harmful ? fmt::format("particle_heroskill_start_negative_0{}.plist", number)
                    : fmt::format("particle_heroskill_start_0{}.plist", number);
        burstOn(portrait, file, kOnPortraitZ, {0, harmful && number == 3 ? 80 : 0});
    }
}

// Plays the effect of the skill itself, once its cards have moved. No skill is both in kLookAlikes
// and in drawsLine, so none gets its lines twice; one added to both would.
void TableEffects::skillEffect(const SkillPlay& use) {
    const int seat = use.user.getSeat();
    for (const auto& [skill, kind] : kLookAlikes) {
        if (skill == use.skill) {
            cardEffectByType(seat, kind, use.targets, use.enhanced);
            // Can only switch the flag on, so a skill that looks like another card leaves a
            // running area card alone. SkillReaper gets its flag here, as PlayerUseSkill sets it
            // just for the two SkillQueenOfTheSwarm skills.
            state().areaCardInProgress |= kind == RELEASETHEHOUNDS;
        }
    }
    if (drawsLine(use)) {
        drawLine(seat, use.targets);
    }
    switch (use.skill) {
    case SkillHardenedShield:
        playSound(battle_sound::kExoskeleton);
        break;
    case SkillBarStool:
        buttons().setCancelBtnEnable(false);
        break;
    case SkillResurrect:
        use.user.dying(false);
        break;
    case SkillRealmOfTerror:
        // Only the local player has a hand to mark. As the first target it may answer with the
        // suit of the card shown, without strengthening, or cancel.
        if (!use.targets.empty() && isLocalSeat(use.targets.front()) && !use.cards.empty()) {
            buttons().setCancelBtnEnable(true);
            marker().useableAsSuit(suitByCardId(use.cards.front()), true, Strengthening::never());
        }
        break;
    case SkillTheElder:
        playSound(battle_sound::kLesserSpell);
        break;
    case SkillMightyBlow:
        // The flag has to be there besides the excitement that follows: showBash reads it and then
        // leaves the excitement on after a bash.
        use.user.setSkillExcitement(true);
        [[fallthrough]];
    case SkillRPGLordofTerror:
    case SkillRageWorld:
    case SkillRageJudgement:
        use.user.excitement(true);
        playSound(battle_sound::kAdrenaline);
        break;
    default:
        break;
    }
}

} // namespace grumbleton
