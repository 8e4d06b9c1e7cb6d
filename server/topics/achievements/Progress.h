#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "data/ProgressCounter.h"
#include "server/Exchange.h"

namespace grumbleton::server {

/// Something that happened once or more: a game played or won, gold earned, a task done.
struct ProgressEvent {
    ProgressCounter counter = ProgressCounter::None;
    std::uint32_t amount = 1;
};

/// The one call that moves achievements and daily tasks on. A topic calls it after it has changed
/// the account, and after `Rewards::announce`, so that the new levels count:
///
///     rewards.announce();
///     recordProgress(exchange, {{ProgressCounter::GamesPlayed}, {ProgressCounter::TowerWins}});
///
/// `events` are what the request did, counted once each: call it only for a change that is new,
/// never for a report that is sent again. Standings (the player's level, heroes owned, the best
/// hero's level, story stars) are read from the account itself, so a topic that only changed those
/// passes nothing. Gold is counted by `Rewards` as it is paid. Every step that this reaches and
/// every task that this moves is pushed after the reply.
void recordProgress(Exchange& exchange, std::initializer_list<ProgressEvent> events = {});

/// The same for another player, such as each person at a table that is settled: it works on
/// `exchange.edit(player)`, in the same transaction, and pushes to that player after the commit.
void recordProgress(Exchange& exchange, PlayerId player, const std::vector<ProgressEvent>& events);

/// The stars of the player's normal story.
std::uint32_t storyStarsOf(const Exchange& exchange);
std::uint32_t storyStarsOf(const Exchange& exchange, const Account& account);

} // namespace grumbleton::server
