/*
 * Picks the heroes that signing in earns out of the hero table, tells from today's number where
 * the day grid opens, and books a reward into the local player or card data. The functions keep no
 * state of their own.
 */
#include "meta/signin/SignInRules.h"

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"

namespace grumbleton {
namespace {

constexpr std::uint16_t kNeverSold = 999;
/// The grid opens at its top while today lies in one of these first rows.
constexpr int kRowsShownFromTheTop = 3;

} // namespace

std::vector<HeroCardInfo*> signInHeroes() {
    std::vector<HeroCardInfo*> heroes;
    // The result points at the table's own heroes, not at copies.
    for (HeroCardInfo* hero : gameData().heroes().getAllHeroDetailInfo()) {
        if (hero->getHeroPurchaseCountRequireValue() != kNeverSold &&
            hero->getCurrentHeroGotTheWayEnumInfo() == HeroGotTheWayEnumInfo::SignIn) {
            heroes.push_back(hero);
        }
    }
    return heroes;
}

bool opensAtTheBottom(int today) {
    // Rounds up to a row: day 15 gives 19 / 5 = 3 and stays at the top, day 16 gives 20 / 5 = 4
    // and opens at the bottom.
    return today > 0 && (today + kDaysPerRow - 1) / kDaysPerRow > kRowsShownFromTheTop;
}

void applySignInReward(const SingleRegisterRewardInfo& reward) {
    PlayerInfo& player = playerInfo();
    const auto amount = static_cast<std::int32_t>(reward.rewardNumber);
    switch (reward.rewardType) {
    case GameRewardType::Diamonds:
    case GameRewardType::Gold:
        player.receiveCurrency(reward.rewardType, amount);
        break;
    case GameRewardType::SpecialCard:
        if (SpecialCardInfo* card =
                gameData().cards().getSingleSpecialCardInfoBySpecialCardID(reward.rewardID)) {
            // The card is the shared table's, so its count changes for every reader.
            card->currentPossessNumber += reward.rewardNumber;
        }
        break;
    default:
        break;
    }
}

} // namespace grumbleton
