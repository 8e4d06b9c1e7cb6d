#pragma once

#include <functional>

#include "battle/table/TableComponent.h"
#include "battle/table/input/Playability.h"

namespace grumbleton {

/// How the hand was last marked, so that a saved prompt can mark it again.
struct Marking {
    enum class By { Kind, Suit, PlayPhase, Skill };

    By by = By::Kind;
    CARDDETAILTYPE kind = ANYCARD;
    CARDSUIT suit = CardSuitNone;
};

/// Lights the hand cards that can be played and shades the rest. The rules are in Playability.h.
class HandMarker : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// Nothing is being asked: no card is lit, and none shaded.
    void grayOfAll();
    void useableOfAll(Strengthening strengthening);
    void useableAsEffect(CARDDETAILTYPE kind, bool grayFirst, Strengthening strengthening);
    void useableAsSuit(CARDSUIT suit, bool grayFirst, Strengthening strengthening);

    // These mark the whole hand, and are remembered.

    void reFreshByType(CARDDETAILTYPE asked);
    void reFreshBySuit(CARDSUIT suit);
    /// Also switches the skill button.
    void reFreshByPLAY();
    /// For the skill in use.
    void refreshBySkill();

    const Marking& marking() const { return marking_; }
    void restore(Marking marking);
    /// Makes this the marking that a saved prompt comes back to, without marking anything now.
    void rememberKind(CARDDETAILTYPE kind) { marking_ = {.kind = kind}; }

    /// Whether the local hero has unlocked the strengthened form of the kind.
    bool isCanEnhancement(CARDDETAILTYPE kind) const;
    /// Whether the story task forbids it, whatever the hero has unlocked.
    bool isEnhancementClosed(CARDDETAILTYPE kind) const;
    bool isBashCanPlay() const;
    bool hasCardForPlayPhase() const;

private:
    using Rule = std::function<std::optional<CardMark>(HandCard, const PlaySituation&)>;

    PlaySituation situation() const;
    /// A card for which the rule gives nothing stays as it is.
    void mark(const Rule& rule);
    void heroAbilityControlPLAY();

    Marking marking_;
};

} // namespace grumbleton
