#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "harness/Harness.h"

namespace grumbleton {

/// Which game a client goes to, and how it behaves there.
struct RoadPlan {
    /// five, seven or eight: the auto-matched games; free or rank: 1v1; host or guest: a room.
    std::string road;
    std::uint32_t seed = 1;
    /// The host starts once this many people, itself included, sit in its room.
    int people = 2;
    /// The host closes empty seats until this many are open; 0 leaves them.
    int seats = 0;
    /// quit: by the return button and its question; drop: the connection goes.
    std::string leave;
    int leaveAfter = 0;
    std::string say;
    double limitSeconds = 50;
    /// Seconds of the time of day for which the game's scene stands still as it comes, before its
    /// table loads: a seat whose machine is busy.
    double loadLateSeconds = 0;
    /// The server's answer pace (its --answer-pace): while the seat is asked, game time runs this
    /// many times as fast as the time of day, as the server's time to answer does.
    double answerPace = 1;
};

/// On the way it prints lines of what it saw: its seat, the table at rest, the wire check, the
/// board.
struct RoadResult {
    /// Empty when all went well.
    std::string problem;
};

std::vector<std::string> roadNames();

/// From the lobby to the game's board, or to the leaving.
RoadResult playRoad(Harness& stage, const RoadPlan& plan);

} // namespace grumbleton
