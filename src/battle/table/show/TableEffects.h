#pragma once

#include <optional>

#include "battle/table/TableComponent.h"

namespace grumbleton {

/// The short animations at a seat.
enum class AnimationType_Ostrel {
    Bash,
    Dodge,
    RageBash,
    EnhancedDodge,
    Heal,
    Wine,
    Hurt,
    EnhancedHeal,
    EnhancedBash,
    Beer,
    EnhancedBeer,
    Stimpack,
    EnhancedStimpack,
    Yes,
    No,
    RageDodge,
};

/// One use of a skill. Its seats are at the table and its cards are known.
struct SkillPlay {
    SkillIDS skill;
    HeroLayer& user;
    CardIds cards;
    SeatNumbers targets;
    bool enhanced = false;

    bool isAnyOf(std::initializer_list<SkillIDS> skills) const {
        return std::ranges::find(skills, skill) != skills.end();
    }
};

/// What cards and skills look and sound like. Effects remove themselves, but for the marks and the
/// loops of the area cards.
class TableEffects : public TableComponent {
public:
    using TableComponent::TableComponent;

    void cardEffectByType(int seat, CARDDETAILTYPE kind, const SeatNumbers& targets, bool enhanced);
    /// The user's own flourish, which comes before anything that the skill does.
    void useSkillPlayerCardEffect(const SkillPlay& use);
    void skillEffect(const SkillPlay& use);

    /// A card's first stage, over the table. Some also mark the seat that they are about.
    void bigCardEffect(CARDDETAILTYPE kind, bool enhanced, HeroLayer* panel = nullptr);
    /// A card's second stage, on the seat that it has reached.
    void targetEffect(CARDDETAILTYPE kind, bool enhanced, HeroLayer& panel);
    /// The second stage of the card in effect, if it is one of `kinds` and aimed at this seat.
    void showCardInEffectOn(HeroLayer& panel, std::initializer_list<CARDDETAILTYPE> kinds);
    /// Lets the looping effects of an area card fade out.
    void removeAoeCardEffect();
    void removeAoeCardEffectImmediately();

    /// Plays near a seat's point, and returns where.
    Point playAnimation(AnimationType_Ostrel type, Point point, const HeroLayer& panel);
    /// The tick or the cross, which stays in the middle of the card.
    static void playAnimationForever(AnimationType_Ostrel type, Node* card);
    void drawLine(int seat, const SeatNumbers& targets);

private:
    void showBash(HeroLayer& user, const SeatNumbers& targets, bool enhanced);
    void showDodge(HeroLayer& user, const SeatNumbers& targets, bool enhanced);
    void showStimpack(HeroLayer& user, bool enhanced);
    void showSpell(HeroLayer& user, CARDDETAILTYPE kind, const SeatNumbers& targets, bool enhanced);
    void showHeroSkill(const SkillPlay& use);
    void outline(int seat);
    Point actionPoint(const HeroLayer& panel) const;
    SeatNumbers livingSeats() const;

    Node* replaceAreaLayers(int frontZ);
    void realseTheHoundsAnimate(bool enhanced);
    void rampageAnimate(bool enhanced);
    void showAreaAttack(std::string_view armature, bool enhanced);
    void shakeTable();
    void showArmWrestling(bool enhanced);
    void showRummaging(bool enhanced);
    void showRob();

    WeakRef<Node> areaBack_;
    WeakRef<Node> areaFront_;
    /// What the background returns to, even when one quake interrupts another.
    std::optional<float> backgroundScale_;
};

} // namespace grumbleton
