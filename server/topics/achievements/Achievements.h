#pragma once

namespace grumbleton::server {

class Topics;

void addAchievementsTopic(Topics& topics);

} // namespace grumbleton::server
