#pragma once

#include <deque>

#include "foundation/Engine.h"

namespace grumbleton {

class HeroInterface1V1;
class HeroSelectedList;

/// Shows the picks of a duel's draft, one at a time however fast they are announced, and keeps the
/// two columns of picked heroes.
class DuelDraft : public Trackable {
public:
    /// Adds the columns, hidden, to the table.
    void begin(Node* table, HeroInterface1V1* popup);
    /// Null once it has been closed.
    HeroInterface1V1* popup() const;
    /// Null before `begin`.
    HeroSelectedList* column(bool ownSide) const;

    void addPick(bool ownSide, int heroId);
    /// Puts the picks that are still waiting straight into their columns.
    void cutShort();

private:
    struct Pick {
        bool ownSide;
        int heroId;
    };

    void displayPVC1V1ModePlayerChoiceHeroAnimation();
    void heroCardActionCallbackFirstOnGameLayer();
    void heroCardActionCallbackSecondOnGameLayer();

    WeakRef<HeroInterface1V1> popup_;
    WeakRef<HeroSelectedList> ownColumn_;
    WeakRef<HeroSelectedList> opponentColumn_;
    std::deque<Pick> picks_; ///< The first is the one in flight.
    WeakRef<Node> flyingCard_;
};

} // namespace grumbleton
