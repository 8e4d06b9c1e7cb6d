#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "rules/game/Answer.h"
#include "server/Services.h"
#include "server/topics/pvp/Hall.h"
#include "server/topics/pvp/Settlement.h"

namespace grumbleton {
class Clock;
class RuleTables;
struct PlayerProfile;
} // namespace grumbleton

namespace grumbleton::server {

class HostedGame;

/// The games of the server that began in rooms, each on a thread of its own. The requests of the
/// seats arrive here on the server's thread; a game's messages go from its thread to the seats
/// that may see them.
class HostedGames {
public:
    explicit HostedGames(ServerThread& thread);
    ~HostedGames();
    HostedGames(const HostedGames&) = delete;
    HostedGames& operator=(const HostedGames&) = delete;

    void start(Exchange& exchange, Lineup lineup);

    /// Whether the player sits at a game that has not ended.
    bool isPlaying(PlayerId player) const { return gamesOfPlayers_.contains(player); }
    /// The table has loaded (250).
    void loaded(PlayerId player);
    /// An answer of the player's seat: refused when it is not the seat's turn to give one, or
    /// the answer is none the rules could take.
    void answer(PlayerId player, const PlayerAnswer& answer);
    /// The player quit (254) or the connection was lost: the computer plays on for the seat. A
    /// game that every person has left ends, and is settled, at once.
    void leave(Exchange& exchange, PlayerId player);
    /// A line for everybody at the speaker's table; false when the speaker is at none.
    bool chat(Exchange& exchange, const std::string& text);
    bool quickChat(Exchange& exchange, std::uint16_t target, std::uint8_t item, std::uint8_t kind);

private:
    void finish(std::uint64_t id);
    void beat();

    ServerThread& thread_;
    std::shared_ptr<const RuleTables> rules_;
    std::shared_ptr<const PlayerProfile> baseProfile_;
    std::unique_ptr<Clock> clock_;
    std::map<std::uint64_t, std::shared_ptr<HostedGame>> games_;
    std::map<PlayerId, std::uint64_t> gamesOfPlayers_;
    std::uint64_t lastGame_ = 0;
    std::uint64_t idSalt_ = 0;
    bool isBeating_ = false;
};

} // namespace grumbleton::server
