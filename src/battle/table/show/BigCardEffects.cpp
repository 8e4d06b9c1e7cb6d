// The spells' shows in the middle of the table, and their second stages on the seats they reach.

#include <algorithm>
#include <cmath>

#include "base/Random48.h"
#include "battle/HeldPoses.h"
#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"
#include "battle/table/TableFrame.h"
#include "battle/table/show/EffectPieces.h"
#include "battle/table/show/TableEffects.h"
#include "engine/scene/Director.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

// Plays the shows of spell cards: a big animation in the middle of the table and a smaller one on
// a seat the card reaches. Both bigCardEffect and targetEffect first pass the kind through lookOf,
// so that special cards share the pictures of ordinary ones. Area shows hang on areaFront_ and,
// for the two area attacks, areaBack_; replaceAreaLayers clears both before a new show, so one
// such show stands at a time. Other shows go straight onto layer() and are untouched when the area
// layers fade or are removed.
constexpr int kBackLayerTag = 100059;
constexpr int kFrontLayerTag = 100061;
// These are heights within layer(), except kOnPortraitZ, which counts within the portrait that the
// particles are attached to.
constexpr int kBackZ = 3;
constexpr int kFrontZ = 260;
constexpr int kOverCardsZ = table_z::kFlight;
constexpr int kRummagingZ = 950;
constexpr int kWrestlingZ = 1000;
constexpr int kOnPortraitZ = 100;
constexpr Point kWordOffset{0, 80};

// Names fill each array from the front. Slots left out of an initializer are null, and
// showTargetParticles stops at the first null, so a gap would hide the names after it.
struct TargetParticles {
    CARDDETAILTYPE kind;
    std::array<const char*, 6> plain;
    std::array<const char*, 6> enhanced;
};

// Kinds are looked up after lookOf, so CHEATCARD_PICKPOCKET finds the PICKPOCKET row and its
// enhanced names. CHEATCARD_BUYONEGETONE is not mapped there and needs a row of its own. BLUFF
// fills all six slots; a seventh name needs larger arrays.
constexpr TargetParticles kTargetParticles[] = {
    {SPLASHASHTRAY,
     {"blast_05", "blast_01", "blast_02", "blast_03", "blast_04"},
     {"blast_enhance_05", "blast_enhance_01", "blast_enhance_02", "blast_enhance_03",
      "blast_enhance_04"}},
    {PICKPOCKET, {"charm2"}, {"charm_enhance_02"}},
    {BLUFF,
     {"particle_counter_01", "particle_counter_02", "particle_counter_glass_01",
      "particle_counter_glass_02", "particle_counter_glass_03", "particle_counter_glass_04"},
     {"particle_counter_enhance_01", "particle_counter_enhance_02", "particle_counter_glass_01",
      "particle_counter_glass_02", "particle_counter_glass_03", "particle_counter_glass_04"}},
    {LAXATIVE,
     {"particle_somnolence3", "particle_somnolence4"},
     {"particle_somnolence_enhance_03", "particle_somnolence_enhance_04"}},
    {SOOTHE, {"particle_pacify"}, {"particle_pacify_enhance"}},
    {CHEATCARD_BUYONEGETONE,
     {"alchemy_cheat_01", "alchemy_cheat_02"},
     {"alchemy_cheat_01", "alchemy_cheat_02"}},
};

// Bursts every particle file of the kind on the seat's portrait. A kind without a row, or a null
// panel, shows nothing, so callers need not check either.
void showTargetParticles(CARDDETAILTYPE kind, bool enhanced, const HeroLayer* panel) {
    const auto* const row = std::ranges::find(kTargetParticles, kind, &TargetParticles::kind);
    if (row == std::end(kTargetParticles) || panel == nullptr) {
        return;
    }
    for (const char* name : enhanced ? row->enhanced : row->plain) {
        if (name == nullptr) {
            break;
        }
        const std::string file = fmt::format("{}.plist", name);
        // The particles go on the hero's figure when the panel has one, else on the plain portrait
        // image.
        if (Node* const figure = panel->getHeroImageSpriteA()) {
            burstParticles(figure, file, {}, kOnPortraitZ);
        } else {
            burstOn(panel->getHeroImageInstance(), file, kOnPortraitZ);
        }
    }
}

/// Most special cards look like the enhanced form of an ordinary one.
std::pair<CARDDETAILTYPE, bool> lookOf(CARDDETAILTYPE kind, bool enhanced) {
    // The first three special cards force the enhanced look whatever the caller passed.
    // CHEATCARD_ENRAGE keeps the caller's flag, and kinds not listed come back unchanged.
    switch (kind) {
    case CHEATCARD_SPLASHASHTRAY:
        return {SPLASHASHTRAY, true};
    case CHEATCARD_PICKPOCKET:
        return {PICKPOCKET, true};
    case CHEATCARD_SOOTHE:
        return {SOOTHE, true};
    case CHEATCARD_ENRAGE:
        return {ENRAGE, enhanced};
    default:
        return {kind, enhanced};
    }
}

// The front movement has the same two names in each armature that is played with it, so a new
// armature must offer both.
const char* startMovement(bool enhanced) {
    return enhanced ? "start_f_en" : "start_f";
}

/// An armature that plays `start` and then stays, in a loop, until its layer goes.
void addLasting(Node* parent, std::string_view armature, int z, std::string start,
                std::string stay) {
    parent->addChildAt(Armature::create(armature), winCenter(), z)
        ->playWithNames({std::move(start), std::move(stay)}, Looping::Forever);
}

/// The game's shake: a fresh offset on each frame, its reach growing from nothing to `strength`
/// over `seconds`, and back where it began at the end. It is made of moves that sum to nothing, so
/// that it adds to a seat's recoil or to another shake and still leaves the node where it belongs.
void shake(Node* node, float seconds, float strength) {
    // At least one step is made, so even a very short shake yields a valid sequence. With a count
    // of 4 and a strength of 20, the reaches are 5, 10 and 15, and the fourth move returns to the
    // start.
    const int count = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    std::vector<Action> steps;
    Point offset;
    for (int step = 1; step < count; ++step) {
        const float reach = strength * static_cast<float>(step) / static_cast<float>(count);
        const Point next{Random48::shared().between(-reach, reach),
                         Random48::shared().between(-reach, reach)};
        // The exchange stores the new offset and hands back the old one, so each move is the
        // difference between them. Offsets of (3, 0) and then (-2, 4) give moves of (3, 0) and
        // (-5, 4), and the closing move is (2, -4).
        steps.push_back(moveBy(kFrameSeconds, next - std::exchange(offset, next)));
    }
    steps.push_back(moveBy(kFrameSeconds, Point{} - offset));
    node->runAction(sequence(std::move(steps)));
}

/// How long an area card shakes the table: the shake, and the swell and its settling.
constexpr float kQuakeSeconds = 0.8F;
// Marks the timer that ends the shaking, so that a new quake can find and replace it.
constexpr int kQuakeTag = 1;

// The shake and the swell run side by side. The scale aims at absolute values, unlike the shake's
// relative moves, so the caller must pass the true resting scale: the seats go from 1 to 1.1 and
// back to 1, each half taking 0.4 seconds.
void quake(Node* node, float restingScale, float swell) {
    shake(node, kQuakeSeconds, 13);
    node->runAction(sequence(easeBounceOut(scaleTo(kQuakeSeconds / 2, restingScale + swell)),
                             easeBounceOut(scaleTo(kQuakeSeconds / 2, restingScale))));
}

} // namespace

// Plays the show in the middle of the table. The panel may be null: then the particles on the
// portrait are left out and the centre still plays. Kinds without a case show nothing.
void TableEffects::bigCardEffect(CARDDETAILTYPE kind, bool enhanced, HeroLayer* panel) {
    std::tie(kind, enhanced) = lookOf(kind, enhanced);
    const char* const start = startMovement(enhanced);
    switch (kind) {
    case RELEASETHEHOUNDS:
        realseTheHoundsAnimate(enhanced);
        break;
    case RAMPAGE:
        rampageAnimate(enhanced);
        break;
    case SPLASHASHTRAY:
        playArmatureOnce(replaceAreaLayers(kFrontZ), "cardeffect_11_blast", winCenter(), 0, start);
        break;
    case PICKPOCKET:
        playArmatureOnce(replaceAreaLayers(kFrontZ), "cardeffect_12_charm", winCenter(), 0, start);
        // This burst belongs to the big show; the particles listed for PICKPOCKET in the table
        // come separately, through targetEffect.
        if (enhanced && panel != nullptr) {
            burstOn(panel->getHeroImageInstance(), "charm_enhance_03.plist", kOnPortraitZ);
        }
        break;
    case SOOTHE:
        playArmatureOnce(&layer(), "cardeffect_17_soothe", winCenter(), kFrontZ, start);
        break;
    case BLUFF:
        playArmatureOnce(&layer(), "cardeffect_10_counter", winCenter(), kFrontZ, start);
        showTargetParticles(kind, enhanced, panel);
        break;
    case ENRAGE:
        // No movement name is passed here, so the enhanced flag makes no difference to this show.
        playArmatureOnce(&layer(), "cardeffect_16_enrage", winCenter(), kOverCardsZ);
        break;
    case BEERFOREVERYONE:
        playArmatureOnce(&layer(), "gameanimation_rainfolife", winCenter(), kOverCardsZ);
        break;
    case CHEATCARD_BUYONEGETONE:
        playArmatureOnce(&layer(), "gameanimation_alchemy", winCenter(), kOverCardsZ);
        showTargetParticles(kind, enhanced, panel);
        break;
    case RUMMAGING:
        showRummaging(enhanced);
        break;
    case ROB:
        showRob();
        break;
    case ARMWRESTLING:
        showArmWrestling(enhanced);
        break;
    default:
        break;
    }
}

// Plays the second stage on one seat. Some kinds have frames of their own, some only the particles
// of the table, and the final call serves both.
void TableEffects::targetEffect(CARDDETAILTYPE kind, bool enhanced, HeroLayer& panel) {
    // An enhanced Dodge calms the attacker, as a Soothe does.
    std::tie(kind, enhanced) = lookOf(isDodge(kind) ? SOOTHE : kind, enhanced);
    // Enrage has no picture for the seat, so its centre show is played instead. Passing through
    // lookOf a second time there changes nothing, as ENRAGE maps to itself.
    if (kind == ENRAGE) {
        bigCardEffect(kind, enhanced);
    } else if (kind == ROB) {
        playFramesOnce(&layer(), numberedFrames("cardeffect_14_target%04d.png", 1, 7, 0.08F),
                       portraitPosition(panel), kOverCardsZ);
    } else if (kind == SOOTHE && panel.getRageBarInstance() != nullptr) {
        playFramesOnce(&layer(), numberedFrames("cardeffect_17_target%04d.png", 1, 12, 0.1F),
                       invertPosition(panel.getRageBarInstance()), kOverCardsZ)
            ->setScale(1.25F);
    }
    showTargetParticles(kind, enhanced, &panel);
}

void TableEffects::showCardInEffectOn(HeroLayer& panel,
                                      std::initializer_list<CARDDETAILTYPE> kinds) {
    // The kinds are compared with the play as it was made, before lookOf, so callers must list the
    // special card beside the ordinary one. Only the play's first target gets the effect.
    const PlayInEffect& play = state().play;
    if (play.isFirstTarget(panel.getSeat()) && std::ranges::count(kinds, play.kind) > 0) {
        targetEffect(play.kind, play.enhanced, panel);
    }
}

// Makes room for a new area show and returns its front layer. The back layer is not made here; a
// show that wants one adds it afterwards.
Node* TableEffects::replaceAreaLayers(int frontZ) {
    removeAoeCardEffectImmediately();
    areaFront_ = layer().addChild(Node::create(), frontZ, kFrontLayerTag);
    return areaFront_;
}

void TableEffects::removeAoeCardEffect() {
    // What an area card leaves, such as the rampage's crack over much of the table, fades too
    // slowly to change from one frame to the next: in poses held for two frames.
    constexpr float kFadeSeconds = 0.8F;
    for (Node* area : {areaBack_.get(), areaFront_.get()}) {
        // Either layer may be missing, since several shows have only a front. A layer with an
        // action running is already fading, and a second call must not start another fade on it.
        if (area != nullptr && area->getNumberOfRunningActions() == 0) {
            // The layer is an empty node, so its fade is seen only if the opacity passes down to
            // its children.
            area->setCascadeOpacityEnabled(true);
            // The layer stays whole for 1 second, fades for 0.8 and is removed 0.2 later, 2
            // seconds after the call.
            area->runAction(sequence(delay(1), inHeldPoses(kFadeSeconds, fadeOut(kFadeSeconds)),
                                     delay(0.2F), removeSelf()));
        }
    }
}

// Drops both layers at once, even in the middle of a fade, so that a new show never shares the
// table with the remains of the last.
void TableEffects::removeAoeCardEffectImmediately() {
    removeAndForget(areaBack_);
    removeAndForget(areaFront_);
}

void TableEffects::realseTheHoundsAnimate(bool enhanced) {
    showAreaAttack("cardeffect_aoe_02_risingdead", enhanced);
}

void TableEffects::rampageAnimate(bool enhanced) {
    showAreaAttack("cardeffect_aoe_01_earthquake", enhanced);
}

void TableEffects::showAreaAttack(std::string_view armature, bool enhanced) {
    Node* const front = replaceAreaLayers(kFrontZ);
    // This must follow replaceAreaLayers, which removes the back layer as well as the front.
    areaBack_ = layer().addChild(Node::create(), kBackZ, kBackLayerTag);
    shakeTable();
    // The same armature is used three times: once in front for the blow itself, and twice more,
    // behind and in front, for what stays until the layers go.
    playArmatureOnce(front, armature, winCenter(), 0, startMovement(enhanced));
    if (enhanced) {
        addLasting(areaBack_, armature, 5, "start_b_en", "stay_b_en");
        addLasting(front, armature, 1, "start_b_en_2", "stay_b_en_2");
    } else {
        addLasting(areaBack_, armature, 5, "start_b", "stay_b");
        addLasting(front, armature, 1, "start_b_2", "stay_b_2");
    }
}

void TableEffects::shakeTable() {
    // The whole table moves and swells on every frame of the quake: a picture of it would only be
    // drawn and laid on top of drawing everything above it. The scene is drawn as one until the
    // quake is over.
    frame().setShaking(true);
    if (Node* const above = frame().getAboveSeats()) {
        // Without this, the timer of an earlier quake would end the shaking too soon: for a second
        // quake 0.5 seconds after the first, only 0.3 seconds in.
        above->stopActionByTag(kQuakeTag);
        above->runAfter(kQuakeSeconds, {this, [this] { frame().setShaking(false); }}, kQuakeTag);
    }
    if (Node* const background = frame().getBackground()) {
        // The resting scale is read once and kept. Read again during a quake, it would be the
        // swollen value, and the background would settle too large.
        backgroundScale_ = backgroundScale_.value_or(background->getScale());
        quake(background, *backgroundScale_, 0.2F);
    }
    quake(&seatLayer(), 1, 0.1F);
    // Each seat also shakes by itself, harder but for half as long as the layer of seats.
    for (HeroLayer* panel : seatLayer().getHeros()) {
        shake(panel, 0.4F, 20);
    }
}

void TableEffects::showArmWrestling(bool enhanced) {
    constexpr const char* kArmature = "cardeffect_13_clash";
    Node* const front = replaceAreaLayers(kWrestlingZ);
    // The clash plays once above the lasting picture, which starts with it and then loops.
    playArmatureOnce(front, kArmature, winCenter(), 1, enhanced ? "start_f_2_en" : "start_f_2");
    addLasting(front, kArmature, 0, startMovement(enhanced), enhanced ? "stay_f_en" : "stay_f");
}

void TableEffects::showRummaging(bool enhanced) {
    Node* const front = replaceAreaLayers(kRummagingZ);
    Sprite* const word =
        addSprite(addWordHolder(front, winCenter() + Point{0, 150}, 1),
                  enhanced ? "cardeffect_10_word_enhance_01.png" : "cardeffect_10_word_01.png", {},
                  {.scale = 1.2F});
    word->setOpacity(150);
    // The frames loop without end, so the word goes only when the front layer does.
    word->runAction(repeatForever(battleFrames(
        "rummaging.xml", enhanced ? "cardeffect_10_word_enhance" : "cardeffect_10_word")));
    burstParticles(front, "particle_gameanimation_fertilewind_004.plist", winCenter() + kWordOffset)
        ->setScaleX(2.8F);
    playArmatureOnce(front, "gameanimation_fertilewind", winCenter());
}

void TableEffects::showRob() {
    Node* const front = replaceAreaLayers(kFrontZ);
    burstParticles(front, "rob_01.plist", winCenter() + kWordOffset);
    burstParticles(front, "rob_02.plist", winCenter() + kWordOffset);
    // The word goes on layer() and not on the front layer, so clearing the area show does not cut
    // it short.
    addFloatingWord(&layer(), "cardeffect_14_word.png", winCenter() + kWordOffset);
}

} // namespace grumbleton
