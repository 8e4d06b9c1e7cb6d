/*
 * Works out the credit figures shown for a win, draws heroes for the rolling opponent cards and
 * prepares a confirmed team for keeping. Everything comes from the arguments and goes out as a new
 * value; the one thing changed outside is the state of the random generator.
 */
#include "modes/threev3/ThreeV3Team.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Random48.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"

namespace grumbleton::threev3 {
namespace {

// The limit is tested before the cast, so a large figure is never converted.
std::uint32_t shown(double reward) {
    return reward >= kShownRewardLimit ? kShownRewardLimit : static_cast<std::uint32_t>(reward);
}

} // namespace

std::uint32_t winReward(std::uint16_t ownCredit, std::uint16_t opponentCredit) {
    const double own = ownCredit;
    const double opponent = opponentCredit;
    const double sum = own + opponent;
    // Two credits of 0 would make the division below 0 / 0.
    if (sum <= 0) {
        return 0;
    }
    const double closer = std::min(own, opponent);
    // The share runs from 0.1 for very unequal credits to 0.25 for equal ones. Own 100 against
    // 300: 0.1 + 0.3 * 100 / 400 = 0.175, of 300 is 52.5, rounded up to 53, so 153 is shown.
    return shown(own + std::ceil(opponent * (0.1 + 0.3 * closer / sum)));
}

std::uint32_t winRewardAfterAttack(std::uint16_t ownCredit, std::uint16_t opponentCredit) {
    // A flat quarter, rounded down here: own 100 against 303 gives 100 + 75 = 175.
    return shown(static_cast<double>(ownCredit) + std::floor(opponentCredit / 4.0));
}

ArrayList<std::uint16_t> randomHeroIDs(const HeroTable& heroes, Random48& random) {
    ArrayList<std::uint16_t> candidates;
    for (const HeroCardInfo& hero : heroes.all()) {
        if (hero.getHeroPurchaseCountRequireValue() != HeroCardInfo::kUnobtainable) {
            candidates.add(static_cast<std::uint16_t>(hero.getHeroCardID()));
        }
    }
    const auto draw = [&] {
        // The factor 2^-31 turns the random number into a fraction of the list: 2^30 with 10
        // candidates gives index 5. The index stays inside the list as long as next() returns less
        // than 2^31.
        return static_cast<int>(static_cast<double>(random.next()) * 0x1p-31 * candidates.count());
    };
    if (!candidates.empty()) {
        for (std::size_t step = 0; step < 2 * heroes.all().size(); ++step) {
            const int first = draw();
            const int second = draw();
            if (first != second) {
                // Swapping only reorders the candidates, so the first three are different entries
                // and no hero is drawn twice from a table without duplicate IDs.
                std::swap(candidates[first], candidates[second]);
            }
        }
    }
    ArrayList<std::uint16_t> drawn;
    for (int index = 0; index < std::min(3, candidates.count()); ++index) {
        drawn.add(candidates[index]);
    }
    return drawn;
}

ArrayList<Game3V3ModeSingleHeroInfo> confirmedTeam(
    const ArrayList<Game3V3ModeSingleHeroInfo>& cards, const HeroTable& heroes,
    const HeroLevelTable& levels) {
    ArrayList<Game3V3ModeSingleHeroInfo> team;
    // Taken by value, so clearing a skill below does not alter the caller's cards.
    for (Game3V3ModeSingleHeroInfo entry : cards) {
        const HeroCardInfo* hero = heroes.getSingleHeroDetailInfo(entry.heroID);
        // A hero that the table lacks counts as level 0. At level 3, a skill that unlocks at level
        // 5 is kept as 0, while the hero and slot stay as they were.
        const int practiceLevel = hero ? hero->getCurrentHeroPracticeLevel() : 0;
        if (entry.rageSkillID != 0 && practiceLevel < levels.getRageSkillUnlockLevelByRageSkillID(
                                                          entry.rageSkillID, entry.heroID)) {
            entry.rageSkillID = 0;
        }
        team.add(entry);
    }
    return team;
}

} // namespace grumbleton::threev3
