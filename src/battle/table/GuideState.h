#pragma once

#include <algorithm>
#include <initializer_list>

namespace grumbleton {

/// What the player's next action sets off in a guided story battle.
enum class GuideStep {
    None = 0,
    TargetAtOnce = 10000,     ///< The dropped card is aimed at the first seat it can reach.
    PointAtTarget = 10001,    ///< The player aims the dropped card.
    WrestleTarget = 10002,    ///< As TargetAtOnce, but the demonstration points at a seat.
    OpenSpecialCards = 10003, ///< The special-card popup opens with its third card chosen.
    UseSpecialBeer = 10004,   ///< The next Beer prompt is guided.
    SecondDodge = 10006,      ///< The second of two Dodges is guided as well.
    PickHandCard = 10008,     ///< The first tap in the card popup moves the finger.
    FreeSpecialCard = 10010,
};

/// What a story task's script is asking of the player. Outside the story nothing is asked and
/// everything is allowed.
struct GuideState {
    // The operations that change how input works. TableTutorial has the whole list.
    static constexpr int kFree = -1;
    static constexpr int kEndTurn = 1;
    static constexpr int kStrengthenedDodge = 9;
    static constexpr int kPlayFreely = 19;
    static constexpr int kAnyCard = 23;
    static constexpr int kUnpromptedDodge = 26;

    int operation = kFree;
    GuideStep step = GuideStep::None;
    bool raisedDrop = false; ///< The guided card belongs on the rage halo.

    bool isGuiding() const { return operation != kFree; }
    bool allowsCancel() const { return isAnyOf({kFree, 4, 6, 20}); }
    bool allowsEndingTurn() const { return isAnyOf({kFree, kEndTurn, kPlayFreely}); }
    bool allowsAnyPlay() const { return isAnyOf({kFree, kPlayFreely}); }
    bool allowsSpecialCards() const { return isAnyOf({kFree, 51, 58}); }
    /// The normal halo is locked, and both halos stay up until the card is played.
    bool demandsStrengthening() const { return isAnyOf({5, 7, 9, 13, 40, 41, 54, 56}); }

private:
    bool isAnyOf(std::initializer_list<int> operations) const {
        return std::ranges::find(operations, operation) != operations.end();
    }
};

} // namespace grumbleton
