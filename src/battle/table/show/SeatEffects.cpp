// The short animations at a seat, the marks on a card and the lines between seats.

#include <cmath>

#include "battle/panels/HeroLayer.h"
#include "battle/table/show/EffectPieces.h"
#include "battle/table/show/TableEffects.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"

namespace grumbleton {
namespace {

using enum AnimationType_Ostrel;

// The particles of a drink are placed around this depth: 601 lies in front of the frames, 598
// behind them.
constexpr int kAnimationZ = 600;
// Counts within the card, since the mark is a child of it.
constexpr int kMarkZ = 10;

// The extra scale is added to the scale of the seat, not multiplied: an enhanced bash gets 1.5 +
// 0.2 = 1.7 at the local seat and 1.3 + 0.2 = 1.5 elsewhere.
struct Blow {
    AnimationType_Ostrel type;
    const char* armature;
    float extraScale = 0;
};

constexpr Blow kBlows[] = {
    {Bash, "bash"},
    {Dodge, "dodge"},
    {RageBash, "bash_rage"},
    {EnhancedDodge, "dodge_enhance", 0.2F},
    {Hurt, "hit"},
    {EnhancedBash, "bash_enhance", 0.2F},
    {RageDodge, "dodge_rage"},
};

// A type listed here is played as frames exactly at the point given; any other is looked up in
// kBlows and moved first. Both heals share one set of frames.
constexpr std::pair<AnimationType_Ostrel, const char*> kDrinks[] = {
    {Heal, "beer"},
    {EnhancedHeal, "beer"},
    {Wine, "wine"},
    {Beer, "ostrel_play_beer"},
    {EnhancedBeer, "ostrel_play_beer_enh"},
    {Stimpack, "ostrel_stimpack_as_beer"},
    {EnhancedStimpack, "ostrel_stimpack_as_beer_enh"},
};

/// The particles that follow a drink.
struct Afterglow {
    // The delay is in seconds from the start of the frames, and the drop is how far below the
    // point the particles burst.
    AnimationType_Ostrel type;
    const char* file;
    float delay;
    int z = kAnimationZ + 1;
    float scale = 1;
    float drop = 0;
};

// A type may have several rows: Heal bursts after 1.2 seconds, 25 lower and at 0.7 of the size,
// and again after 2.6 seconds behind the frames. A drink without a row, such as Wine, has no
// particles.
constexpr Afterglow kAfterglows[] = {
    {Heal, "particle_healing_01.plist", 1.2F, kAnimationZ + 1, 0.7F, 25},
    {Heal, "particle_healing_02.plist", 2.6F, kAnimationZ - 2},
    {Beer, "particle_lifepotions.plist", 1.1F},
    {EnhancedBeer, "particle_lifepotions_enhance.plist", 1.1F},
    {Stimpack, "particle_adrenaline.plist", 1.2F},
    {EnhancedStimpack, "particle_adrenaline_enhance.plist", 1.2F},
};

void playBeerCardParticle(Node* table, AnimationType_Ostrel type, Point point) {
    for (const Afterglow& glow : kAfterglows) {
        // EnhancedHeal has no rows and borrows those of Heal. The loop goes on after a match, as
        // the second row of Heal needs.
        if (glow.type == (type == EnhancedHeal ? Heal : type)) {
            // The callback runs later and holds a reference to the row, which works because the
            // table lasts as long as the program. The point is copied, as it is gone by then.
            table->runAfter(glow.delay, [&glow, point](Node* parent) {
                burstParticles(parent, glow.file, point - Point{0, glow.drop}, glow.z, glow.scale);
            });
        }
    }
}

void playArmutureAnimation(Node* table, AnimationType_Ostrel type, Point point, float scale) {
    for (const Blow& blow : kBlows) {
        if (blow.type == type) {
            playArmatureOnce(table, blow.armature, point, kAnimationZ)
                ->setScale(scale + blow.extraScale);
        }
    }
}

/// Moves a seat's point a step towards the middle of the table.
Point resetAnimationPosition(Point point) {
    const float rightColumn = winWidth() - 200;
    constexpr float kLeftColumn = 92;
    constexpr float kTopRow = 536;
    constexpr float kStep = 60;
    // The columns are compared exactly, so they have to agree with where the panels stand. With a
    // window 1136 wide the right column is 936: (936, 400) stays, (1000, 400) becomes (940, 400),
    // (92, 400) becomes (152, 400), and (568, 338) drops to (568, 278).
    if (point.x == rightColumn) {
        return point;
    }
    if (point.y <= kTopRow && point.x > rightColumn) {
        return point - Point{kStep, 0};
    }
    if (point.y <= kTopRow && point.x == kLeftColumn) {
        return point + Point{kStep, 0};
    }
    return point - Point{0, kStep};
}

} // namespace

// Plays a short animation and returns the point where it was really played, which differs from the
// one given unless the type is a drink.
Point TableEffects::playAnimation(AnimationType_Ostrel type, Point point, const HeroLayer& panel) {
    for (const auto& [drink, frames] : kDrinks) {
        if (drink == type) {
            const char* const file = type == Stimpack || type == EnhancedStimpack
                                         ? "playStimpackAnimations.xml"
                                         : "playBeerAnimations.xml";
            playFramesOnce(&layer(), battleFrames(file, frames), point, kAnimationZ);
            playBeerCardParticle(&layer(), type, point);
            return point;
        }
    }
    const bool local = isLocalSeat(panel.getSeat());
    point = resetAnimationPosition(point);
    if (type == Hurt) {
        // Comes on top of the step above. At a scale of 1 the hit lies 10 left and 50 down, for
        // the local seat 50 left and 60 down; a mirrored panel with a scale of -1 turns the 10 to
        // the right.
        point -= Point{10 * panel.getScaleX(), 50} + (local ? Point{40, 10} : Point{});
    }
    playArmutureAnimation(&layer(), type, point, local ? 1.5F : 1.3F);
    return point;
}

// Nothing here takes the mark off again: it stays on the card under its tag. Every type but Yes
// shows NO.
void TableEffects::playAnimationForever(AnimationType_Ostrel type, Node* card) {
    addNode(card, Sprite::create(), card->getContentCenter(),
            {.z = kMarkZ, .tag = card_tag::kChoiceMark})
        ->runAction(battleFrames("effect_Judge.xml", type == Yes ? "YES" : "NO"));
}

// Lines start in the middle of the window for the local player, and for a seat without a panel.
void TableEffects::drawLine(int seat, const SeatNumbers& targets) {
    const HeroLayer* const user = heroBySeat(seat);
    const Point start = user == nullptr || isLocalSeat(seat) ? winCenter() : user->getPosition();
    for (const int targetSeat : targets) {
        const HeroLayer* const target = heroBySeat(targetSeat);
        // A line to its own start would have no length or direction. This also drops the user's
        // own seat when it is among the targets, unless the user is local and starts from the
        // middle.
        if (target == nullptr || target->getPosition() == start) {
            continue;
        }
        const Point way = target->getPosition() - start;
        Sprite* const line = addSprite(&layer(), "drawline0001.png", start,
                                       {.anchor = kAnchorLeft, .z = table_z::kFlight});
        line->setBlendFunc(kBlendAdditive);
        // The left end is anchored at the start, so stretching reaches just to the target: an
        // image 150 wide over a way of 300 gets 2. The lower bound avoids a division by zero.
        line->setScaleX(way.length() / std::max(line->getWidth(), 1.0F));
        // The angle of atan2 grows counter-clockwise and the rotation of a node clockwise, hence
        // the minus: a target straight above gives -90.
        line->setRotation(-std::atan2(way.y, way.x) * 180 / kPi);
        line->runAction(sequence(battleFrames("drawline.xml", "line"), removeSelf()));
    }
}

} // namespace grumbleton
