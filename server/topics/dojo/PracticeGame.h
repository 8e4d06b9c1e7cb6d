#pragma once

#include "base/ArrayList.h"
#include "model/SettlementRecords.h"

namespace grumbleton::server {

class Document;

/// The dojo's part of the account: the practice game that was last paid for, and what it earned.
struct PracticeGame {
    bool isUnsettled = false;
    /// The table of the paid game was left before its end. The start stays good for a game that is
    /// started over from the table, but a start from the lobby is a new game and is paid again.
    bool isGivenUp = false;
    ArrayList<GameSingleHeroGotExpInfo> heroResults = {};
    GameRewardAssembleInfo experience = {};
    GameRewardAssembleInfo gold = {};
    GameRewardAssembleInfo diamonds = {};
};

void describe(Document& field, PracticeGame& game);

} // namespace grumbleton::server
