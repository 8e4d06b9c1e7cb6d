/*
 * Holds the fixed side of the daily sign-in: the names of the stored fields, the rewards of one
 * cycle and the heroes earned by signing in. Rewards go by position in a cycle that starts over,
 * while heroes go by the running total of sign-ins.
 */
#include "server/topics/signin/SignInCalendar.h"

#include "data/HeroTable.h"
#include "model/Card.h"
#include "server/store/Document.h"

namespace grumbleton::server {

void describe(Document& field, SignInState& state) {
    field("takenInCycle", state.takenInCycle);
    field("signIns", state.signIns);
    field("lastDay", state.lastDay);
    field("lastLookedAtDay", state.lastLookedAtDay);
}

namespace {

constexpr CardId kBottomsUp = 30;
constexpr CardId kSecondRound = 286;

SingleRegisterRewardInfo diamonds(std::uint16_t amount) {
    return {GameRewardType::Diamonds, 0, amount};
}
SingleRegisterRewardInfo gold(std::uint16_t amount) {
    return {GameRewardType::Gold, 0, amount};
}
SingleRegisterRewardInfo cards(CardId card, std::uint16_t amount) {
    return {GameRewardType::SpecialCard, static_cast<std::uint16_t>(card), amount};
}

} // namespace

// The 21 entries are built once, at the first call. A player's takenInCycle is an index into them,
// so a change in the middle alters what players partway through get next.
const std::vector<SingleRegisterRewardInfo>& signInCycle() {
    // Three weeks of the landlord's favours, a better one at the end of each.
    static const std::vector<SingleRegisterRewardInfo> cycle = {
        gold(500),
        gold(800),
        cards(kBottomsUp, 1),
        gold(1000),
        diamonds(10),
        gold(1200),
        diamonds(20),
        gold(800),
        gold(1000),
        cards(kSecondRound, 1),
        gold(1500),
        diamonds(15),
        gold(1800),
        diamonds(30),
        gold(1000),
        gold(1500),
        cards(kBottomsUp, 2),
        gold(2000),
        diamonds(20),
        gold(2500),
        diamonds(50),
    };
    return cycle;
}

std::vector<SignInHero> signInHeroes(const HeroTable& heroes) {
    constexpr std::uint16_t kNeverSold = 999;
    std::vector<SignInHero> found;
    for (const HeroCardInfo& hero : heroes.all()) {
        // Heroes marked 999 are left out, so they are neither shown as a target nor granted by a
        // sign-in.
        if (hero.getHeroPurchaseCountRequireValue() != kNeverSold &&
            hero.getCurrentHeroGotTheWayEnumInfo() == HeroGotTheWayEnumInfo::SignIn) {
            found.push_back({static_cast<std::uint16_t>(hero.getHeroCardID()),
                             hero.getHeroGotNeedConditionInfo()});
        }
    }
    return found;
}

std::optional<SignInHero> heroAhead(const HeroTable& heroes, std::uint16_t signIns) {
    for (const SignInHero& hero : signInHeroes(heroes)) {
        // Strictly more: with heroes at 7 and 30, a count of 7 gives the one at 30. The first
        // match is taken, so this is the nearest hero only while the table lists them by rising
        // count.
        if (hero.signInsNeeded > signIns) {
            return hero;
        }
    }
    return std::nullopt;
}

} // namespace grumbleton::server
