/*
 * Decides whether a play is worth rage and writes the answer on its card. `CardIsStrength` asks
 * whether the seat can pay, whether its hero is entitled to enhance that kind, and whether the
 * play's first target makes it worthwhile. The last question has its own rule for each kind, and
 * some of those rules act as well as judge: Pickpocket's uses up a flag that the play rules set,
 * and Rummaging's replaces the play's targets.
 */
#include "rules/ai/Enhancement.h"

#include "rules/ai/SeatQueries.h"
#include "rules/cards/GameCard.h"
#include "rules/game/LocalGame.h"
#include "rules/skills/SkillIDS.h"

namespace grumbleton::ai {
namespace {

/// In the tower every hero enhances what this one does.
constexpr HeroId kTowerModelHero = 1;
/// The story task that teaches the enhanced Bash.
constexpr std::string_view kEnhancedBashTask = "21";

// Without rage a seat can still pay through the skill that matches the card's type: one skill
// serves basic cards, the other all the rest.
bool canPayFor(CARDTYPE type, const GamePlayer& seat) {
    const SkillId waiver =
        type == CardTypeBasic ? SkillRPGNoBrainStrengthBasis : SkillRPGNoBrainStrengthSkill;
    return seat.getCurrentRage() > 0 || seat.findSkillByID(waiver) != nullptr;
}

bool wouldEnhancePickpocket(GamePlayer& seat, const GamePlayer& target) {
    // The play rules set this flag when only an enhanced Pickpocket reaches the target, so the
    // choice is already made. Removing it keeps it from forcing the next Pickpocket too.
    if (seat.hasFlag(seatflag::kPickpocketNeedsRage) && seat.getCurrentRage() > 0) {
        seat.removeFlag(seatflag::kPickpocketNeedsRage);
        return true;
    }
    return target.getAllCardsCount() > 1 && target.hasFlag(seatflag::kKnownBeer) &&
           !target.hasFlag(seatflag::kKnownBluff);
}

bool expectsToWinArmWrestling(const GamePlayer& seat, const GamePlayer& target) {
    return target.getHandCardsCount() == 0 ||
           (target.hasFlag(seatflag::kKnownNoBash) && !target.hasFlag(seatflag::kKnownBluff)) ||
           (bashesOf(seat) >= 2 && seat.getHandCardsCount() > target.getHandCardsCount());
}

/// Who picks first from an enhanced Rummaging; null to play it plain.
GamePlayer* rummagingFavourite(GamePlayer& seat) {
    if (seat.isRageFull()) {
        return &seat;
    }
    GamePlayer* lord = seat.getLocalGame().getBoss();
    const bool helpsLord =
        seat.getRole() == GameRoleGuard && lord != nullptr && isFriend(seat, *lord->getNextAlive());
    return helpsLord ? lord : nullptr;
}

/// Enhanced hounds stop at the first seat without a Bash.
bool wouldEnhanceHounds(const GamePlayer& seat) {
    // A seat without the flag is taken to hold a Bash and is passed over, so the victim is the
    // first seat known to lack one, not the nearest.
    const GamePlayer* victim = firstSeatWhere(seatsAfter(seat), [](const GamePlayer& other) {
        return other.hasFlag(seatflag::kKnownNoBash);
    });
    return victim != nullptr && isFoe(seat, *victim) && victim->getArmor() != nullptr &&
           !victim->wears(HARDENEDSHIELD);
}

bool isWorthEnhancing(GamePlayer& seat, CardUseStruct& use) {
    const GamePlayer& target = use.to.empty() ? seat : *use.to.front();
    switch (use.card->getCardDetailType()) {
    case BASH:
    case RAGEBASH:
        return IsStrengthToTargets(seat, target);
    case BEER:
        return true;
    case SPLASHASHTRAY:
        // Each life point that the target has over the seat adds 30 to the limit: 3 against 1
        // gives 60. At equal life the limit is 0, and below that it is negative.
        return !isFriend(seat, target) && target.getAllCardsCount() >= 2 &&
               seat.getLocalGame().random().percent() <=
                   (target.getCurrentHP() - seat.getCurrentHP()) * 30;
    case PICKPOCKET:
        return wouldEnhancePickpocket(seat, target);
    case ARMWRESTLING:
        return seat.isWounded() && expectsToWinArmWrestling(seat, target);
    case RUMMAGING:
        if (GamePlayer* favourite = rummagingFavourite(seat)) {
            use.to = {favourite};
            return true;
        }
        return false;
    case RELEASETHEHOUNDS:
        return wouldEnhanceHounds(seat);
    case RAMPAGE:
        return getAiEnemy(seat).size() > getAiAlly(seat, true).size();
    case BEERFOREVERYONE:
        return seat.getLostHP() >= 2;
    case SOOTHE:
        return target.getCurrentRage() >= 2;
    case LAXATIVE:
        return target.getHandCardsCount() <= 1;
    default:
        return false;
    }
}

} // namespace

bool isCanEnhancement(CARDDETAILTYPE kind, const GamePlayer& seat) {
    const LocalGame& game = seat.getLocalGame();
    // Tests that a ruling exists, not that it is true, so a ruling of false also goes before the
    // table.
    if (const std::optional<bool> ruling = game.overrideEnhancement(kind, seat)) {
        return *ruling;
    }
    const HeroId hero = game.getGameType() == GameTypeTower ? kTowerModelHero : seat.getHeroID();
    return game.tables().isCardEnhanceable(kind, hero, seat.getHeroLevel());
}

bool canAffordEnhancement(CARDDETAILTYPE kind, const GamePlayer& seat) {
    return seat.getCurrentRage() > 0 && isCanEnhancement(kind, seat);
}

bool IsStrengthToTargets(const GamePlayer& seat, const GamePlayer& target) {
    // The order of the tests settles conflicts. The story task accepts any target,
    // SkillNewEthereal refuses even a seat with StrengthSkill, and StrengthSkill with enough rage
    // overrides both EtherealSkill and a worn shield.
    if (isLordAmongGuardsAndTraitors(seat) || !canPayFor(CardTypeBasic, seat)) {
        return false;
    }
    if (seat.getLocalGame().getStoryTaskID() == kEnhancedBashTask) {
        return true;
    }
    if (target.findSkillByID(SkillNewEthereal) != nullptr) {
        return false;
    }
    if (seat.hasSkill("StrengthSkill") &&
        seat.getCurrentRage() >= (hasEnhancedRageSkill(seat) ? 3 : 2)) {
        return true;
    }
    if (target.hasSkill("EtherealSkill") && target.getHandCardsCount() > 0) {
        return false;
    }
    return !target.wears(HARDENEDSHIELD) || seat.wears(TRAY);
}

void CardIsStrength(GamePlayer& seat, CardUseStruct& use) {
    if (use.card == nullptr) {
        return;
    }
    // `isWorthEnhancing` must stay last in the chain: it can remove a flag and change the targets,
    // which must not happen when the seat cannot enhance the card anyway.
    use.card->setIsStrength(seat.getCanPlayerStrength() != GamePlayer::StrengthNever &&
                            seat.getMaxRage() > 0 && canPayFor(use.card->getCardType(), seat) &&
                            isCanEnhancement(use.card->getCardDetailType(), seat) &&
                            isWorthEnhancing(seat, use));
}

} // namespace grumbleton::ai
