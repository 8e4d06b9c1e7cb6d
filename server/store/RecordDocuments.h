#pragma once

#include "model/HeroRecords.h"
#include "model/SettlementRecords.h"

// The fields of the game's records that accounts keep, for Document. Defined in
// AccountDocument.cpp, where the names are kept.

namespace grumbleton::server {

class Document;

void describe(Document& field, SingelRageSkillInfo& skill);
void describe(Document& field, GameSingleHeroGotExpInfo& gain);
void describe(Document& field, GameRewardAssembleInfo& reward);

} // namespace grumbleton::server
