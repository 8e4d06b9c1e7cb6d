#pragma once

#include "base/ArrayList.h"
#include "model/SettlementRecords.h"

namespace grumbleton::server {

class Document;

/// The dojo's part of the account: the practice game that was last paid for, and what it earned.
struct PracticeGame {
    bool isUnsettled = false;
    ArrayList<GameSingleHeroGotExpInfo> heroResults = {};
    GameRewardAssembleInfo experience = {};
    GameRewardAssembleInfo gold = {};
    GameRewardAssembleInfo diamonds = {};
};

void describe(Document& field, PracticeGame& game);

} // namespace grumbleton::server
