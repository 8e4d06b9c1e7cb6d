/*
 * Checks which hand cards a situation lets the player use and which skills offer a usable button.
 * A fixed hand goes through a marking rule, and draw() turns the marks into a string with one
 * letter per card, read in the order of kHand. inPlay(), asked() and forSkill() wrap the three
 * rules. Tests mostly start from wounded() and change single fields before asking again.
 */
#include "battle/table/input/Playability.h"

#include <gtest/gtest.h>

#include "battle/SkillTraits.h"

namespace grumbleton {
namespace {

// The order is part of the expected strings, so moving, adding or dropping a card shifts their
// letters. Suits matter too: four hearts, three dark cards, one diamond and one club.
const CardIds kHand{
    Card::makeID(CardTypeBasic, BASH, CardSuitDark, 7),
    Card::makeID(CardTypeBasic, RAGEBASH, CardSuitHeart, 3),
    Card::makeID(CardTypeBasic, DODGE, CardSuitDiamond, 2),
    Card::makeID(CardTypeBasic, SENIORDODGE, CardSuitHeart, 9),
    Card::makeID(CardTypeBasic, BEER, CardSuitHeart, 4),
    Card::makeID(CardTypeBasic, STIMPACK, CardSuitClub, 4),
    Card::makeID(CardTypeAbility, BLUFF, CardSuitDark, 12),
    Card::makeID(CardTypeDelayed, LAXATIVE, CardSuitDark, 6),
    Card::makeID(CardTypeEquipment, DART, CardSuitHeart, 1),
};

/// A wounded hero with one rage, who has unlocked the strengthened Bash and Bluff.
PlaySituation wounded() {
    PlaySituation situation{.seat = {.health = 2, .maxHealth = 4, .rage = 1, .maxRage = 3},
                            .hand = kHand};
    situation.enhancedKinds[BASH] = situation.enhancedKinds[BLUFF] = true;
    return situation;
}

/// One letter per card of the hand: "." dark, "o" playable, "*" strengthenable, "?" left alone.
template <class Rule>
std::string draw(Rule rule) {
    std::string letters;
    for (const CardId id : kHand) {
        const std::optional<CardMark> mark = rule(HandCard{id});
        // The empty mark must be tested first, since the later branches read through it.
        // Strengthenable wins over playable, so "*" says nothing about the playable flag.
        letters += !mark ? '?' : mark->strengthenable ? '*' : mark->playable ? 'o' : '.';
    }
    return letters;
}

std::string inPlay(const PlaySituation& now) {
    return draw([&](HandCard card) { return markForPlayPhase(card, now); });
}

std::string asked(CARDDETAILTYPE kind, const PlaySituation& now) {
    return draw([&](HandCard card) { return markForAskedKind(card, kind, now); });
}

std::string forSkill(SkillIDS skill, const PlaySituation& now) {
    return draw([&](HandCard card) { return markForSkill(card, skillUse(skill), now); });
}

TEST(Playability, ThePlayPhaseLightsWhatCanBePlayedAndSaysWhyNotTheRest) {
    PlaySituation now = wounded();
    EXPECT_EQ(inPlay(now), "*o..oo.oo");
    now.seat.rage = 0;
    // Without rage Bash falls from "*" to "o". Bluff is dark both times, although its kind is
    // unlocked.
    EXPECT_EQ(inPlay(now), "oo..oo.oo");
    now.seat.health = 4;
    now.bashAllowed = false;
    // Full health darkens Beer and the ban darkens both Bash kinds, while Stimpack, the sixth
    // letter, stays playable.
    EXPECT_EQ(inPlay(now), ".....o.oo");

    EXPECT_EQ(markForPlayPhase({kHand[1]}, now).tip, CantPlayTip::BashLimit);
    EXPECT_EQ(markForPlayPhase({kHand[2]}, now).tip, CantPlayTip::AnswerOnly);
    EXPECT_EQ(markForPlayPhase({kHand[4]}, now).tip, CantPlayTip::FullHealth);
}

TEST(Playability, OnlyBasicSpecialCardsCanBeStrengthened) {
    PlaySituation now = wounded();
    // With all kinds unlocked, Rob is refused for the card it is and not for a missing unlock.
    now.enhancedKinds.set();
    const CardId rob = Card::makeID(CardTypeAbility, ROB, CardSuitDark, 14);
    EXPECT_FALSE(markForPlayPhase({rob, true}, now).strengthenable);
    EXPECT_TRUE(markForPlayPhase({30, true}, now).strengthenable);
}

TEST(Playability, AnAskLightsItsAnswers) {
    PlaySituation now = wounded();
    EXPECT_EQ(asked(BASH, now), "**.......");
    EXPECT_EQ(asked(DODGE, now), "..oo.....");
    EXPECT_EQ(asked(BEER, now), "....*....");
    EXPECT_EQ(asked(BLUFF, now), "......*..");
    EXPECT_EQ(asked(ANYCARD, now), "ooooooooo");

    now.seat.health = 0;
    // At zero health Stimpack joins Beer as an answer, but a plain one.
    EXPECT_EQ(asked(BEER, now), "....*o...");
    now.seat.rageSkill = SkillHighPriestess;
    EXPECT_EQ(asked(BLUFF, now), "......*.*");
}

TEST(Playability, AnswersToAnAreaCardArePlainExceptABluffOfArmWrestling) {
    PlaySituation now = wounded();
    now.inAreaCard = true;
    EXPECT_EQ(asked(BASH, now), "oo.......");
    EXPECT_EQ(asked(BLUFF, now), "......o..");
    // Outside an area card this skill gives nine "*"; here the same cards drop to "o".
    EXPECT_EQ(forSkill(SkillShortTemper, now), "ooooooooo");
    now.kindInEffect = ARMWRESTLING;
    EXPECT_EQ(asked(BLUFF, now), "......*..");
}

TEST(Playability, ASkillLightsTheCardsThatItTakes) {
    // Some rows follow the suit: SkillAwaken takes the four hearts, SkillQueenOfTheSwarm the dark
    // and club cards. SkillRampager with nothing lifted leaves out the diamond and the club, which
    // have no second card of their suit in the hand. "?" means that the rule returned no mark.
    const std::pair<SkillIDS, const char*> cases[] = {
        {SkillReaper, "......oo."},          {SkillLordofTerror, "..oo....."},
        {SkillInspire, "ooooooooo"},         {SkillShortTemper, "*********"},
        {SkillQueenOfTheSwarm, "o....ooo."}, {SkillAwaken, ".*.**...*"},
        {SkillSeaforiumCharge, ".....o..."}, {SkillRampager, "oo.oo.ooo"},
        {SkillWeaponThrow, "........o"},     {SkillEarthshaker, "oo......."},
        {SkillGasAttack, "?????????"},
    };
    for (const auto& [skill, expected] : cases) {
        EXPECT_EQ(forSkill(skill, wounded()), expected) << "skill " << skill;
    }

    PlaySituation now = wounded();
    now.lifted = {Card::makeID(CardTypeBasic, BEER, CardSuitClub, 9)};
    // The lifted card is a club, so the hand's one club, Stimpack, is now the sole match.
    EXPECT_EQ(forSkill(SkillRampager, now), ".....o...");
    now.askedKind = DODGE;
    EXPECT_EQ(forSkill(SkillNewSpaceCowboy, now), "**.......");
    now.askedKind = BASH;
    EXPECT_EQ(forSkill(SkillNewSpaceCowboy, now), "..**.....");
}

TEST(Playability, TheSkillButtonFollowsItsCondition) {
    const PlaySituation ready = wounded();
    const PlaySituation spent{.seat = {.health = 4, .maxHealth = 4}, .bashAllowed = false};
    for (const SkillIDS skill :
         {SkillArcheology, SkillReckless, SkillAwaken, SkillCarrotAndStick, SkillGasAttack}) {
        EXPECT_TRUE(isSkillAvailable(skillUse(skill), ready, false)) << "skill " << skill;
        EXPECT_FALSE(isSkillAvailable(skillUse(skill), spent, true)) << "skill " << skill;
    }
}

TEST(Playability, EveryActiveSkillHasAButtonAndEveryAskedOneAWayToAccept) {
    for (int id = 0; id < kSkillCount; ++id) {
        const auto skill = static_cast<SkillIDS>(id);
        if (skill == SkillPlayerCardHeap || skill == SkillShortTemper2) {
            continue;
        }
        const SkillUse& use = skillUse(skill);
        // Comparing two truth values catches a button on a skill that isn't active as well as a
        // missing one. SkillCarrotAndStick is the exception.
        EXPECT_EQ(use.button != SkillUse::Button::Never,
                  skillType(skill) == SkillClass::Active || skill == SkillCarrotAndStick)
            << "skill " << id;
        if (skillType(skill) == SkillClass::Asked) {
            EXPECT_TRUE(use.confirmed || use.aimsAt || use.cardCount > 0) << "skill " << id;
        }
    }
}

} // namespace
} // namespace grumbleton
