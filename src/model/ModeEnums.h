#pragma once

#include <cstdint>

namespace grumbleton {

/// The kind of game that a battle belongs to.
enum class GameType : std::uint8_t {
    Story = 0,
    PVP = 1,
    PracticeDojo = 2,
    Tower = 3,
    Asynchronous3V3 = 4,
    FestivalStory = 5,
};

/// The seating and rules of a battle.
enum class ModeType : std::uint8_t {
    FiveSeats = 2,
    FullTable = 3, ///< Seven or eight seats; also the story.
    OneVersusOneLocal = 4,
    OneVersusOneFree = 5,
    OneVersusOneRank = 6,
    ThreeVersusThree = 7,
    StoryScene = 8, ///< What a story task of type 4 asks for.
    Tower = 9,
};

constexpr bool isOneVersusOne(ModeType mode) {
    return mode == ModeType::OneVersusOneLocal || mode == ModeType::OneVersusOneFree ||
           mode == ModeType::OneVersusOneRank;
}

/// The kind of a room, or of a practice game.
enum class GameRoomMode : std::uint8_t {
    None = 0,
    OneVersusOne = 1,
    FivePlayers = 2,
    SevenPlayers = 3,
    EightPlayers = 4,
    DojoFivePlayers = 6,
    DojoEightPlayers = 7,
    Custom = 9, ///< Seven seats, with an owner's controls.
};

/// The seats of a room on the server; 0 for the modes that have no room.
constexpr int roomSeatCount(GameRoomMode mode) {
    switch (mode) {
    case GameRoomMode::OneVersusOne:
        return 2;
    case GameRoomMode::FivePlayers:
        return 5;
    case GameRoomMode::SevenPlayers:
    case GameRoomMode::Custom:
        return 7;
    case GameRoomMode::EightPlayers:
        return 8;
    default:
        return 0;
    }
}

/// How the player entered a mode. It also picks the mode's explanation page.
enum class PVPModeSelectRoomType : std::uint8_t {
    None = 0,
    MultiPlayer = 1,
    OneVersusOneFree = 4,
    OneVersusOneRank = 5,
    PracticeDojo = 6,
    Tower = 7,
    Academy = 8,
    Asynchronous3V3 = 9,
};

} // namespace grumbleton
