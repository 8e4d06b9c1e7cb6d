/*
 * Tells players of ended practices by a chain of timers. `watch` finds the earliest end not yet
 * announced and `arm` sets a numbered timer for it; when that fires, `look` announces what has
 * ended and arms the next. `waits_` holds each player's newest number, which makes older timers
 * harmless.
 */
#include "server/topics/academy/PracticeWatch.h"

#include <algorithm>
#include <chrono>

#include "net/AcademyMessages.h"
#include "server/Exchange.h"
#include "server/topics/academy/AcademyAccount.h"

namespace grumbleton::server {

std::int64_t announceEndedPractices(Exchange& exchange, PlayerId player) {
    std::int64_t nextEnd = 0;
    for (auto& [slotID, slot] : exchange.edit(player).part<AcademyAccount>().slots) {
        if (slot.heroID == 0 || slot.isAnnounced) {
            continue;
        }
        if (slot.endsAt <= exchange.now()) {
            exchange.push(player, ServerSendClientHeroFinishedReadBookResponse(slot.heroID));
            slot.isAnnounced = true;
        } else if (nextEnd == 0 || slot.endsAt < nextEnd) {
            nextEnd = slot.endsAt;
        }
    }
    return nextEnd;
}

void PracticeWatch::watch(const Exchange& exchange) {
    const PlayerId player = exchange.account().playerID;
    std::int64_t nextEnd = 0;
    for (const auto& [slotID, slot] : exchange.account().part<AcademyAccount>().slots) {
        if (slot.heroID != 0 && !slot.isAnnounced && (nextEnd == 0 || slot.endsAt < nextEnd)) {
            nextEnd = slot.endsAt;
        }
    }
    if (nextEnd == 0) {
        waits_.erase(player);
        return;
    }
    arm(player, nextEnd, exchange.now());
}

void PracticeWatch::arm(PlayerId player, std::int64_t endsAt, std::int64_t now) {
    const unsigned wait = ++lastWait_;
    waits_[player] = wait;
    const auto untilTheEnd = std::chrono::seconds(std::max<std::int64_t>(0, endsAt - now));
    // Long waits are cut into pieces of at most `practiceLook`; a look that comes too early
    // announces nothing and arms again.
    const auto delay =
        std::min<std::chrono::milliseconds>(untilTheEnd, thread_.world().settings.practiceLook);
    thread_.after(delay, [this, player, wait] { look(player, wait); });
}

void PracticeWatch::look(PlayerId player, unsigned wait) {
    // The timers are not cancelled, so one that was replaced or forgotten is recognised here by
    // its number.
    const auto found = waits_.find(player);
    if (found == waits_.end() || found->second != wait) {
        return;
    }
    // Stays 0 if the step does not get as far as setting it, which ends the chain.
    std::int64_t nextEnd = 0;
    std::int64_t now = 0;
    thread_.act([&](Exchange& exchange) {
        now = exchange.now();
        nextEnd = announceEndedPractices(exchange, player);
    });
    // After a step that failed, the next academy request looks again.
    if (nextEnd == 0) {
        waits_.erase(player);
    } else {
        arm(player, nextEnd, now);
    }
}

} // namespace grumbleton::server
