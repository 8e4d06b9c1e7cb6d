/*
 * Builds seat panels and card ids from fixed values, with no GameLayer involved. createSampleSeats
 * makes the layer with its players, and seatHero then fills in one of its panels.
 */
#pragma once

#include "battle/panels/AllHeroLayer.h"
#include "battle/panels/HeroLayer.h"

namespace grumbleton {

// Kinds from TRASH upwards become equipment and all others share type 2, with a fixed suit and
// number, so the same kind always gives the same id.
constexpr CardId sampleCard(CARDDETAILTYPE kind) {
    return Card::makeID(kind >= TRASH ? CardTypeEquipment : static_cast<CARDTYPE>(2), kind,
                        static_cast<CARDSUIT>(1), 5);
}

/// Bare panels without a table, the local one in seat 0.
inline AllHeroLayer* createSampleSeats(int count, GameType type = GameType::PracticeDojo,
                                       ModeType mode = ModeType::FullTable) {
    ArrayList<GameStartGotResponse::GameRoomPlayerInfo> players;
    for (int seat = 0; seat < count; ++seat) {
        // Only seat 0 gets the local player's id; the others all share the computer's id and
        // differ by seat alone.
        players.add(
            {seat == 0 ? kLocalHumanPlayerId : kComputerPlayerId, static_cast<std::uint8_t>(seat)});
    }
    return AllHeroLayer::create(mode, players, type);
}

inline void seatHero(HeroLayer* panel, int heroId, int hp, bool specialFrame = false) {
    panel->updatePlayerPortrait(heroId, hp, 0, {}, 1,
                                specialFrame ? GameHeroBottomFrameEnumValue::Special
                                             : GameHeroBottomFrameEnumValue::Ordinary,
                                0);
}

} // namespace grumbleton
