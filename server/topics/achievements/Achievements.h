#pragma once

#include "data/RewardStruct.h"

namespace grumbleton::server {

class Exchange;
class Rewards;
class Topics;

void addAchievementsTopic(Topics& topics);

/// Pays a reward of an achievement's step or a task as the tables give it: gold, diamonds,
/// lordship points and player experience through `rewards`, a portrait into the account. The client
/// gives nothing for a hero, so neither does the server.
void payTableReward(Exchange& exchange, Rewards& rewards, const RewardStruct& reward);

} // namespace grumbleton::server
