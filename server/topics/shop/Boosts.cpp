/*
 * Keeps boosts and the membership as end times in the account's BoostAccount, so nothing has to
 * count down: each query compares the stored end with the now it is given. A boost granted while
 * it runs is extended, whereas a membership is refused until the running one is over.
 */
#include "server/topics/shop/Boosts.h"

#include <algorithm>

#include "server/store/Account.h"
#include "server/topics/shop/ShopAccount.h"

namespace grumbleton::server {
namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kMinutesPerHour = 60;
/// 65,535 hours would read as a boost without end.
constexpr std::int64_t kMostMinutes = 65'534 * kMinutesPerHour + 59;

// Rounds up: 61 seconds left give (61 + 59) / 60 = 2 minutes, 60 give 1.
std::int64_t minutesUntil(std::int64_t end, std::int64_t now) {
    return end <= now ? 0 : (end - now + kSecondsPerMinute - 1) / kSecondsPerMinute;
}

bool isTimed(GameBufferMarkEnumType kind) {
    return kind == GameBufferMarkEnumType::DoubleExperienceTime ||
           kind == GameBufferMarkEnumType::DoubleGoldTime;
}

} // namespace

bool grantBoost(Account& account, GameBufferMarkEnumType kind, std::int64_t seconds,
                std::int64_t now) {
    if (!isTimed(kind) || seconds <= 0) {
        return false;
    }
    // Reached only after the checks, since the lookup adds an entry of 0 for a kind not yet held.
    std::int64_t& end = account.part<BoostAccount>().ends[kind];
    // With now at 1000, 300 seconds move an end of 1600 to 1900, and a lapsed end of 400 to 1300.
    end = std::min(std::max(end, now) + seconds, now + kMostMinutes * kSecondsPerMinute);
    return true;
}

bool boostRuns(const Account& account, GameBufferMarkEnumType kind, std::int64_t now) {
    const auto& ends = account.part<BoostAccount>().ends;
    const auto end = ends.find(kind);
    return end != ends.end() && end->second > now;
}

ArrayList<AccordingTimeCountGameBufferInfo> boostsLeft(const Account& account, std::int64_t now) {
    ArrayList<AccordingTimeCountGameBufferInfo> boosts;
    for (const auto& [kind, end] : account.part<BoostAccount>().ends) {
        if (const std::int64_t minutes = std::min(minutesUntil(end, now), kMostMinutes);
            minutes > 0) {
            // 90 minutes go out as 1 hour and 30 minutes.
            boosts.add({kind, static_cast<std::uint16_t>(minutes / kMinutesPerHour),
                        static_cast<std::uint16_t>(minutes % kMinutesPerHour)});
        }
    }
    return boosts;
}

GamePlayerMemberShipRole membershipOf(const Account& account, std::int64_t now) {
    const BoostAccount& shop = account.part<BoostAccount>();
    // The kind stays in the account after its time, so the end alone decides.
    return shop.membershipEnds > now ? shop.membershipKind : GamePlayerMemberShipRole::None;
}

std::uint32_t membershipMinutesLeft(const Account& account, std::int64_t now) {
    return static_cast<std::uint32_t>(
        minutesUntil(account.part<BoostAccount>().membershipEnds, now));
}

bool grantMembership(Account& account, GamePlayerMemberShipRole kind, std::int64_t seconds,
                     std::int64_t now) {
    if (kind == GamePlayerMemberShipRole::None || seconds <= 0 ||
        membershipOf(account, now) != GamePlayerMemberShipRole::None) {
        return false;
    }
    BoostAccount& shop = account.part<BoostAccount>();
    shop.membershipKind = kind;
    shop.membershipEnds = now + seconds;
    return true;
}

} // namespace grumbleton::server
