#pragma once

#include "base/ArrayList.h"
#include "foundation/Engine.h"

namespace grumbleton {

/// The eight picks of a duel's draft in their order, each slot pointing at the side that makes it.
/// Its nodes are children of the popup, so that the current slot can stand above the shades.
class PickOrderStrip : public Trackable {
public:
    /// The guard's slots point down, unless `flipped`.
    PickOrderStrip(Node* popup, bool flipped);

    /// Uses up a slot and returns its position; the last one's again once all are used.
    Point takeSlot();
    /// Shows the hero in the slot taken last, and soon after lights the next.
    void showHero(int heroId);

private:
    Sprite* addPiece(bool guard, int place);
    void disPlayNextHeroParticleSystem();

    Node* popup_;
    bool flipped_;
    ArrayList<Sprite*> slots_;
    ArrayList<Sprite*> pictures_;
    int taken_ = 0;
    WeakRef<Node> sparkle_;
};

} // namespace grumbleton
