// The daily sign-in: the calendar's state, and today's reward with the sign-in heroes.

#include "data/GameTables.h"
#include "model/AccountInfo.h"
#include "net/ProgressionMessages.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/signin/SignInCalendar.h"

namespace grumbleton::server {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::int64_t today(const Exchange& exchange) {
    // Whole UTC days: second 86,399 is day 0 and 86,400 is day 1.
    return exchange.now() / kSecondsPerDay;
}

bool hasSignedInToday(const Exchange& exchange) {
    return exchange.account().part<SignInState>().lastDay == today(exchange);
}

/// A finished cycle starts again with its first day at the next sign-in.
std::uint8_t takenInCycle(const Exchange& exchange) {
    const SignInState& state = exchange.account().part<SignInState>();
    const bool cycleDone = state.takenInCycle >= signInCycle().size();
    // After the 21st reward the count stays 21 for the rest of that day, so the calendar shows as
    // full; from the next day it reads 0, though the stored value changes only at the sign-in.
    return cycleDone && !hasSignedInToday(exchange) ? 0 : state.takenInCycle;
}

GameServerPlayerRegisterInfo calendarOf(const Exchange& exchange) {
    const SignInState& state = exchange.account().part<SignInState>();
    // The target hero goes out as 0 once none is left ahead.
    const auto ahead = heroAhead(exchange.tables().heroes(), state.signIns);
    GameServerPlayerRegisterInfo calendar{
        .registeredDays = takenInCycle(exchange),
        .cumulativeRegisterTimes = state.signIns,
        .targetHeroId = ahead ? ahead->heroID : std::uint16_t{0},
        .todayRegistered = hasSignedInToday(exchange),
        // The offers follow the first look of the day.
        .runCloseCallback = state.lastLookedAtDay != today(exchange),
    };
    for (const SingleRegisterRewardInfo& reward : signInCycle()) {
        calendar.registerRewards.add(reward);
    }
    return calendar;
}

void sendCalendar(Exchange& exchange, const ClientSendGotGameRegisterInfoRequest& /*request*/) {
    // Built before the look is noted: the other way round, runCloseCallback would be false even on
    // the first look of the day.
    const GameServerPlayerRegisterInfo calendar = calendarOf(exchange);
    if (calendar.runCloseCallback) {
        exchange.edit().part<SignInState>().lastLookedAtDay = today(exchange);
    }
    exchange.reply(ClientSendGotGameRegisterInfoResponse(calendar));
}

// Diamonds and gold go through rewards, cards straight to the account. A reward type without a
// case is passed over in silence, so a new type in signInCycle needs one here.
void payDay(Exchange& exchange, const SingleRegisterRewardInfo& reward, Rewards& rewards) {
    switch (reward.rewardType) {
    case GameRewardType::Diamonds:
        rewards.addDiamonds(reward.rewardNumber);
        break;
    case GameRewardType::Gold:
        rewards.addGold(reward.rewardNumber);
        break;
    case GameRewardType::SpecialCard: {
        std::uint16_t& held = exchange.edit().specialCards[reward.rewardID];
        // Stops at 65,535 instead of wrapping; the sum is made in int.
        held = static_cast<std::uint16_t>(
            std::min<int>(held + reward.rewardNumber, std::numeric_limits<std::uint16_t>::max()));
        break;
    }
    default:
        break;
    }
}

void takeToday(Exchange& exchange, const ClientSendGotGameRegisterRewardInfoRequest& /*request*/) {
    if (hasSignedInToday(exchange)) {
        exchange.refuse();
        return;
    }
    const std::uint8_t day = takenInCycle(exchange);
    // Looked up before signIns goes up: with 6 sign-ins and a hero at 7, this finds that hero and
    // the seventh earns it below. Looked up afterwards, heroAhead would already have passed it by.
    const auto ahead =
        heroAhead(exchange.tables().heroes(), exchange.account().part<SignInState>().signIns);
    Rewards rewards(exchange);
    // The index is 0 to 20 here: today's sign-in is known to be missing, so a full cycle has been
    // read as 0.
    payDay(exchange, signInCycle().at(day), rewards);

    SignInState& state = exchange.edit().part<SignInState>();
    state.takenInCycle = static_cast<std::uint8_t>(day + 1);
    state.lastDay = today(exchange);
    // Holds at the top, since a wrap to 0 would put heroes long earned ahead again.
    if (state.signIns < std::numeric_limits<std::uint16_t>::max()) {
        ++state.signIns;
    }
    if (ahead && state.signIns >= ahead->signInsNeeded) {
        // A hero that the player already has keeps its entry unchanged.
        exchange.edit().heroes.try_emplace(ahead->heroID);
    }
    exchange.reply(ClientSendGotGameRegisterRewardInfoResponse());
    rewards.announce();
    recordProgress(exchange);
}

} // namespace

void addSigninTopic(Topics& topics) {
    topics.keeps<SignInState>("signIn");
    topics.handles(sendCalendar);
    topics.handles(takeToday);
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        profile.signedInToday = hasSignedInToday(exchange);
    });
}

} // namespace grumbleton::server
