/*
 * Translates what a player sent into the smaller set of answers that the rules understand, with
 * one overload for each kind that answers a prompt. Ids, targets and counts are copied across
 * unchecked, so the result is still only a claim by the player. Several kinds share one answer
 * type, and the rules have to tell them apart by the prompt that is open.
 */
#include "rules/game/Answer.h"

#include "base/Overloaded.h"

namespace grumbleton {

std::optional<Answer> rulesAnswer(const PlayerAnswer& answer) {
    using namespace answers;
    using Read = std::optional<Answer>;
    // A lambda that names its record wins over the generic one at the end. A record newly added to
    // PlayerAnswer therefore compiles without a lambda of its own, but falls through to nullopt
    // and never reaches the rules.
    return std::visit(
        Overloaded{
            [](const AcceptBuffs& a) -> Read { return NumberAnswer{a.accepted ? 1 : 0}; },
            [](const SelectHero& a) -> Read { return NumberAnswer{a.hero}; },
            [](const SelectHeroes& a) -> Read { return IDSArrayGameObject{a.heroes.elements()}; },
            [](const PreselectHeroes1V1& a) -> Read {
                return IDSArrayGameObject{a.heroes.elements()};
            },
            [](const SelectRageSkill& a) -> Read { return NumberAnswer{a.skill}; },
            [](const GiveUpCards& a) -> Read { return IDSArrayGameObject{a.cards.elements()}; },
            [](const PlayCard& a) -> Read {
                // A single card becomes a list of one, so that a plain play and a cast have the
                // same shape; kNoSkill tells them apart.
                return CardUseGameObject{kNoSkill, a.strength, {a.card}, a.targets.elements()};
            },
            [](const CastSkill& a) -> Read {
                return CardUseGameObject{a.skill, a.strength, a.cards.elements(),
                                         a.targets.elements()};
            },
            [](const PlayOnAsked& a) -> Read {
                return AskedPlayCardResultGameObject{kNoSkill, a.strength, a.cards.elements()};
            },
            [](const CastOnAsked& a) -> Read {
                return AskedPlayCardResultGameObject{a.skill, a.strength, a.cards.elements()};
            },
            [](const CastPassive& a) -> Read {
                // The record names no skill, so kNoSkill goes in its place; the skill meant is the
                // one that was asked about.
                return CardUseGameObject{kNoSkill, a.strength, a.cards.elements(),
                                         a.targets.elements()};
            },
            [](const Discard& a) -> Read { return IDSArrayGameObject{a.cards.elements()}; },
            [](const PickCards& a) -> Read {
                PlayerCardChoseGameObject chosen;
                for (const Pick& pick : a.picks) {
                    // Only the card id of each pick is kept, in the order picked.
                    chosen.cards.push_back(pick.cardID);
                }
                return chosen;
            },
            [](const PickShownCard& a) -> Read { return NumberAnswer{a.card}; },
            [](const PickHiddenHandCards& a) -> Read { return NumberAnswer{a.count}; },
            [](const PickHandCardCount& a) -> Read {
                return PlayerHandCardChoseGameObject{a.count};
            },
            [](const Cancel&) -> Read { return Cancelled{}; },
            [](const auto&) -> Read { return std::nullopt; },
        },
        answer);
}

} // namespace grumbleton
