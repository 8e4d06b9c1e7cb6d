// Achievements: the player's steps, and the claim of a step's reward.

#include "server/topics/achievements/Achievements.h"

#include <algorithm>
#include <limits>

#include "data/AchievementTable.h"
#include "data/GameTables.h"
#include "net/ProfileMessages.h"
#include "server/Rewards.h"
#include "server/store/Document.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/AchievementState.h"
#include "server/topics/achievements/Progress.h"

namespace grumbleton::server {

void describe(Document& field, AchievementState& state) {
    field("counts", state.counts);
    field("reached", state.reached);
    field("rewarded", state.rewarded);
}

namespace {

std::uint32_t targetOf(const SmallAchievement& step) {
    // A negative target becomes 0; cast as it is, -1 would turn into 4294967295.
    return static_cast<std::uint32_t>(std::max(step.getAch_Max_process(), 0));
}

/// Every step of the tables, in the order of their achievements.
void sendAchievements(Exchange& exchange, const GetAchievementInfoTeleRequest& /*request*/) {
    recordProgress(exchange); // Standings that moved outside any request, such as a new table.
    const AchievementTable& table = exchange.tables().achievements();
    const AchievementState& state = exchange.account().part<AchievementState>();
    ArrayList<ServerAchievementInfo> steps;
    for (const auto& [id, achievement] : table.all()) {
        // One count serves all steps of the achievement, so it is looked up once, outside the
        // inner loop.
        const auto count = state.counts.find(achievement.getCounter());
        for (const std::uint32_t stepID : achievement.getStepIDs()) {
            const SmallAchievement* step = table.getSingleSubAchievementInfo(stepID);
            // An achievement may name a step that the table lacks; it is left out of the list.
            if (step == nullptr) {
                continue;
            }
            const auto tier = static_cast<std::uint16_t>(stepID);
            const std::uint32_t progress = count == state.counts.end() ? 0 : count->second;
            // Progress stops at the step's own target: a count of 70 shows as 50 for a target of
            // 50 and as 70 for a target of 100. Whether a step is reached comes from the stored
            // set and not from this comparison.
            steps.add({tier, std::min(progress, targetOf(*step)), state.reached.contains(tier),
                       state.rewarded.contains(tier)});
        }
    }
    // Pushes of steps that were reached just now follow the list, and the client drops them.
    exchange.reply(GetAchievementInfoTeleResponse(std::move(steps)));
}

/// Reached steps of the tables whose reward is not yet taken: the trophy's badge at login.
std::uint16_t stepsToCollect(const Exchange& exchange) {
    const AchievementTable& table = exchange.tables().achievements();
    const AchievementState& state = exchange.account().part<AchievementState>();
    // A step that was reached but has since left the tables stays in the account. It is not
    // counted, because `claimStep` would refuse it and the badge could never be cleared.
    const auto waiting = std::ranges::count_if(state.reached, [&](std::uint16_t tier) {
        return !state.rewarded.contains(tier) && table.getSingleSubAchievementInfo(tier) != nullptr;
    });
    // Capped before the cast, so that a count above 65535 does not wrap to a small number.
    return static_cast<std::uint16_t>(
        std::min<std::ptrdiff_t>(waiting, std::numeric_limits<std::uint16_t>::max()));
}

} // namespace

void payTableReward(Exchange& exchange, Rewards& rewards, const RewardStruct& reward) {
    // Negative values pay 0 instead of wrapping to a huge amount.
    const auto amount = static_cast<std::uint32_t>(std::max(reward.value, 0));
    switch (reward.kind) {
    case RewardStruct::Kind::Gold:
        rewards.addGold(amount);
        break;
    case RewardStruct::Kind::Diamonds:
        rewards.addDiamonds(amount);
        break;
    case RewardStruct::Kind::Portrait:
        // For a portrait the value is its id and not a quantity.
        exchange.edit().portraits.insert(static_cast<std::uint16_t>(amount));
        break;
    case RewardStruct::Kind::Experience:
        rewards.addPlayerExperience(amount);
        break;
    case RewardStruct::Kind::MasterPoints:
        rewards.addLordship(amount);
        break;
    default: // Nothing on the client either.
        break;
    }
}

namespace {

void claimStep(Exchange& exchange, const GetAchievementRewardTeleRequest& request) {
    const std::uint16_t tier = request.subAchievementID;
    const SmallAchievement* step =
        exchange.tables().achievements().getSingleSubAchievementInfo(tier);
    const AchievementState& state = exchange.account().part<AchievementState>();
    // Together with the insert below, this keeps `rewarded` within `reached` and pays each step at
    // most once.
    if (step == nullptr || !state.reached.contains(tier) || state.rewarded.contains(tier)) {
        exchange.refuse();
        return;
    }
    // The claim is marked before anything is paid, so the payments below already find the step as
    // taken.
    exchange.edit().part<AchievementState>().rewarded.insert(tier);
    Rewards rewards(exchange);
    for (const RewardStruct& reward : step->getRewardList()) {
        payTableReward(exchange, rewards, reward);
    }
    exchange.reply(GetAchievementRewardTeleResponse());
    rewards.announce();
    // The reward may itself have moved a standing, such as lordship, so progress is recorded once
    // more after it is paid.
    recordProgress(exchange);
}

} // namespace

void addAchievementsTopic(Topics& topics) {
    topics.keeps<AchievementState>("achievements");
    topics.handles(sendAchievements);
    topics.handles(claimStep);
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        // Counted afresh for each profile and stored nowhere, so it can't drift from the two sets.
        profile.achievementsToCollect = stepsToCollect(exchange);
    });
}

} // namespace grumbleton::server
