/*
 * Settles a practice game in two steps: takePracticeBaseline records the profile as the game ends,
 * and applyPracticeSettlement later writes the server's rewards on top of that record and returns
 * what the heroes gained.
 */
#include "modes/dojo/PracticeSettlement.h"

#include "app/AccountImport.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "net/DojoMessages.h"

namespace grumbleton {

PracticeBaseline takePracticeBaseline(GameConfigDataManage& data, std::uint16_t heroID) {
    const PlayerInfo& player = *data.getPlayerInfo();
    PracticeBaseline baseline{player.getGold(), player.getDiamond(), heroID};
    // For a hero that is not found the level and experience stay 0.
    if (const HeroCardInfo* hero = data.heroes().getSingleHeroDetailInfo(heroID)) {
        baseline.hero = {hero->getCurrentHeroPracticeLevel(),
                         hero->getCurrentHeroPracticeExperience(),
                         hero->getCurrentHeroPracticeMaxExperience()};
    }
    return baseline;
}

ArrayList<GameSingleHeroGotExpInfo> applyPracticeSettlement(
    const ClientReceivePVCPracticeDojoModeGameWinInfoResponse& settlement,
    const PracticeBaseline& baseline, GameConfigDataManage& data) {
    PlayerInfo& player = *data.getPlayerInfo();
    importLordship(settlement.lordship, player);
    // Set from the baseline, so applying the settlement again cannot add twice: from 500 gold the
    // sum starts at 500 even if the profile already reads 620.
    player.setGold(balanceAfterReward(baseline.gold, settlement.gold.total()));
    player.setDiamond(balanceAfterReward(baseline.diamonds, settlement.diamonds.total()));
    importHeroResults(settlement.heroResults, data);

    ArrayList<GameSingleHeroGotExpInfo> gains = settlement.heroResults;
    for (GameSingleHeroGotExpInfo& gain : gains) {
        // Other heroes keep the before values the settlement came with.
        if (gain.heroID == baseline.heroID) {
            gain.levelBefore = baseline.hero.level;
            gain.experienceBefore = baseline.hero.experience;
            gain.maxExperienceBefore = baseline.hero.maxExperience;
        }
    }
    return gains;
}

} // namespace grumbleton
