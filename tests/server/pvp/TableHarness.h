#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/Clock.h"
#include "net/GameEventMessages.h"
#include "net/GameRequests.h"
#include "net/GameSetupMessages.h"
#include "net/RoomMessages.h"
#include "net/SettlementMessages.h"
#include "rules/skills/SkillIDS.h"
#include "support/RacingClock.h"
#include "tests/server/TestPeer.h"
#include "tests/server/pvp/GameEnd.h"
#include "tools/harness/client/WireCheck.h"

// Plays networked games over the wire: each seat is a bare connection that hands its seat to the
// server's computer player, so a game on a seeded server repeats.

namespace grumbleton::server {

/// What one seat heard of its game.
struct SeatLog {
    PlayerId player = 0;
    int seat = -1; ///< From the start message.
    std::vector<std::shared_ptr<const TelegramBase>> messages;
    std::vector<TELE_DETAIL_TYPE> types;
    int heartbeats = 0;
    std::shared_ptr<const TelegramBase> end; ///< 109, 265, 271 or 389; null when none came.

    template <class Message>
    const Message* first() const {
        for (const auto& message : messages) {
            if (const auto* found = message->as<Message>()) {
                return found;
            }
        }
        return nullptr;
    }
};

/// The next message of that type, after whatever else comes first, such as a game's last words.
template <class Message>
Message awaitAmongOthers(const TestPeer& peer) {
    while (const auto message = peer.receive()) {
        if (const auto* found = message->as<Message>()) {
            return *found;
        }
    }
    throw std::runtime_error("the connection closed before the message came");
}

/// Loads, lets the computer play the seat, and listens to the end, or until `quits` says that
/// the seat quits after what it has heard; with `say`, it says that line as it loads.
inline SeatLog playSeatUntil(const TestPeer& peer, PlayerId player,
                             const std::function<bool(const SeatLog&)>& quits,
                             const std::string& say = "") {
    SeatLog log{.player = player};
    peer.send(PlayerTrusteeshipRequest(true));
    // Said before this seat is ready, so that the game cannot be over before the line is heard: a
    // game of computers alone may end sooner than the server reads a line said once it began.
    if (!say.empty()) {
        peer.send(PlayerChatInputInfoRequest(0, say));
    }
    peer.send(ClientNoticeServerLoadingEndAndGameStartRequest());
    while (auto message = peer.receive()) {
        if (message->as<ServerSendClientHeartbeatInfoResponse>() != nullptr) {
            ++log.heartbeats;
            continue;
        }
        if (const auto* start = message->as<GameStartGotResponse>()) {
            for (const auto& entry : start->players) {
                if (entry.playerID == player) {
                    log.seat = entry.seat;
                }
            }
        }
        std::shared_ptr<const TelegramBase> kept = std::move(message);
        log.types.push_back(kept->getTeleType());
        log.messages.push_back(kept);
        if (isGameEnd(*kept)) {
            log.end = kept;
            break;
        }
        if (quits(log)) {
            peer.send(ClientNoticeServerCurrentPlayerQuitGameRequest());
            break;
        }
    }
    return log;
}

/// As `playSeatUntil`; with `quitAfter`, the seat quits after that many messages of the running
/// game.
inline SeatLog playSeat(const TestPeer& peer, PlayerId player,
                        std::optional<std::size_t> quitAfter = std::nullopt,
                        const std::string& say = "") {
    return playSeatUntil(
        peer, player,
        [quitAfter](const SeatLog& log) { return quitAfter && log.messages.size() == *quitAfter; },
        say);
}

/// What a seat heard that the rules hide from it.
inline std::vector<std::string> hiddenThingsHeard(const SeatLog& log, bool rolesAreShown) {
    WireCheck check(rolesAreShown);
    check.setSeat(log.seat);
    for (const auto& message : log.messages) {
        check.hear(*message);
    }
    return check.leaks();
}

} // namespace grumbleton::server
