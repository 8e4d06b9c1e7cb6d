/*
 * Defines the field order of the opening messages, from the seating to the choice of heroes. Plain
 * fields are handed straight to the Wire, while lists of records use a lambda or a layout function
 * that handles one entry. Ids paired with a flag go through idAndFlag, so they must not be split
 * into two plain fields.
 */
#include "net/GameSetupMessages.h"

#include "net/RecordLayouts.h"
#include "net/Wire.h"

namespace grumbleton {

void GameStartGotResponse::layout(Wire& wire) {
    wire.list(players, [](Wire& entry, auto& player) { entry(player.playerID, player.seat); });
}

// The shown flag is left out on purpose of the format, so a receiver finds it at its default.
void GameRolesGotResponse::layout(Wire& wire) {
    wire.list(roles, [](Wire& entry, auto& player) { entry(player.seat, player.role); });
}

void GameHerosGotResponse::layout(Wire& wire) {
    wire.list(heroes, [](Wire& entry, auto& hero) { idAndFlag(entry, hero.heroID, hero.offered); });
}

// Lays out one hero record for both messages below, which keeps their formats identical. A field
// added here changes both.
static void layout(Wire& wire,
                   GamePlayerSelectedHeroGotResponse::GameOtherPlayerSelectHeroInfo& hero) {
    wire(hero.seat, hero.heroID, hero.skinID, hero.maxLife, hero.level, hero.bottomFrame);
}

void GamePlayerSelectedHeroGotResponse::layout(Wire& wire) {
    wire(heroes);
}

void GameBossSelectedHeroGotResponse::layout(Wire& wire) {
    wire(hero);
}

void GameSelectRageAbilityGotResponse::layout(Wire& wire) {
    wire.list(rageSkills, [](Wire& entry, auto& skill) {
        idAndFlag(entry, skill.rageSkillID, skill.unlocked);
        entry(skill.enhanced);
    });
}

void AllPlayerSelectedAbilityIDResponse::layout(Wire& wire) {
    wire.list(rageSkills, [](Wire& entry, auto& skill) {
        entry(skill.seat, skill.rageSkillID, skill.rage, skill.maxRage, skill.enhancement);
    });
}

void AllPlayerDispatchedHandcardIDGotResponse::layout(Wire& wire) {
    wire(exchangeFollows, ownCards);
    wire.list(handSizes, [](Wire& entry, auto& hand) { entry(hand.seat, hand.cardCount); });
}

// The open flag goes with the hero id, ahead of level, although the struct declares it after
// level. The lists are nested: each side gives its seat, then its candidates.
void BroadcastBothSideCandidateHeroListWhen1V1GameModeResponse::layout(Wire& wire) {
    const auto candidate = [](Wire& entry, SingleCandidateHeroInfo& hero) {
        idAndFlag(entry, hero.heroID, hero.open);
        entry(hero.level, hero.maxLife, hero.initialMaxRage, hero.bottomFrame);
    };
    wire.list(sides, [&candidate](Wire& entry, auto& side) {
        entry(side.seat);
        entry.list(side.candidates, candidate);
    });
}

void BoradcastCertainPlayerNeedSelectedSeveralHeroFromSpecifiedHeroListResponse::layout(
    Wire& wire) {
    wire(seat, heroIDs, numberToChoose);
}

void BroadcastCertainPlayerSelectedHeroListWhen1V1GameModeResponse::layout(Wire& wire) {
    wire(seat, heroIDs);
}

void ServerAskClientCertainPlayerSelectHeroResponse::layout(Wire& wire) {
    wire(seat);
}

} // namespace grumbleton
