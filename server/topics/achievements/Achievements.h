#pragma once

namespace grumbleton::server {

class HandlerTable;

void addAchievementHandlers(HandlerTable& table);

} // namespace grumbleton::server
