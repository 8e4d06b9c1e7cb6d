#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "model/ProgressionRecords.h"

namespace grumbleton::server {

class Document;

/// Today's tasks. They are dealt afresh on the first request of a new day (UTC).
struct DailyTaskState {
    std::int64_t day = -1; ///< Days since 1970 when they were dealt; -1 for never.
    ArrayList<ServerSingleTaskInfo> tasks;
    std::uint8_t refreshesLeft = 0;
};

void describe(Document& field, DailyTaskState& state);

} // namespace grumbleton::server
