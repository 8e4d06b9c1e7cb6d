#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "data/HeroExperience.h"
#include "model/HeroRecords.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class GameConfigDataManage;
struct ClientReceivePVCPracticeDojoModeGameWinInfoResponse;

/// The seats at the table of a practice mode; 0 for any other mode.
constexpr int practiceSeatCount(GameRoomMode mode) {
    return mode == GameRoomMode::DojoFivePlayers    ? 5
           : mode == GameRoomMode::DojoEightPlayers ? 7
                                                    : 0;
}

/// What the server and the reward table call the mode. The eight-player mode seats seven.
constexpr int practicePlayerNumber(GameRoomMode mode) {
    return mode == GameRoomMode::DojoEightPlayers ? 8 : practiceSeatCount(mode);
}

/// The profile at the end of a game, before any reward. A re-login may bring a profile that has the
/// reward in it already, so the settlement is added to this and not to the current one.
struct PracticeBaseline {
    int gold = 0;
    int diamonds = 0;
    std::uint16_t heroID = 0;
    HeroExperience hero = {};
};

PracticeBaseline takePracticeBaseline(GameConfigDataManage& data, std::uint16_t heroID);

/// Writes a successful settlement into the profile. Returns the heroes' gains, counted from the
/// baseline.
ArrayList<GameSingleHeroGotExpInfo> applyPracticeSettlement(
    const ClientReceivePVCPracticeDojoModeGameWinInfoResponse& settlement,
    const PracticeBaseline& baseline, GameConfigDataManage& data);

} // namespace grumbleton
