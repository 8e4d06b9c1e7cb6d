/*
 * Judges whether a card is worth playing, either on a given target or, for a card without one, for
 * the seat that holds it. The public questions pick a small rule by the card's kind, and a kind
 * without a rule is accepted. Equipment is sorted out by subtype first, and a change of weapon is
 * also weighed against the target ranking. Asking can have effects: Pickpocket's rule may flag the
 * user for the enhancement rules to read, and Arm Wrestling's may draw a random number, so the
 * same question can get two answers.
 */
#include "rules/ai/PlayRules.h"

#include "rules/ai/Enhancement.h"
#include "rules/ai/TargetRanking.h"
#include "rules/cards/EquipCard.h"
#include "rules/game/LocalGame.h"

namespace grumbleton::ai {
namespace {

/// The story task that teaches the Stimpack.
constexpr std::string_view kStimpackTask = "12";
/// With fewer seats alive than this, everybody is a neighbour and range is worth nothing.
constexpr int kSeatsForRangeToMatter = 4;

// Cards with a target.

bool wouldGiveBeer(GamePlayer& user, const GamePlayer& target) {
    if (target.getGuessRole(user.getRole()) == GameRoleNone) {
        return false;
    }
    // A lone Traitor skips the test of friend and foe below: only the lord gets its Beer, and only
    // while a Guard or an Intruder is alive.
    if (isLoneTraitor(user)) {
        const Survivors alive(user.getLocalGame());
        return target.getRole() == GameRoleLord && alive.guards + alive.intruders > 0;
    }
    const bool savingLastBeer = user.getHandCardsCountforType(BEER) == 1 &&
                                user.getCurrentHP() >= 2 && user.getLostHP() <= 2 &&
                                !getAiOneLifeAlly(user, true).empty();
    return !isFoe(user, target) && !savingLastBeer;
}

bool IsUseSplashashtray(const GamePlayer& user, const GamePlayer& target) {
    if (!target.isHaveCards()) {
        return false;
    }
    // Cards in hand settle it for friend and foe alike. The caller decides whose side to ask
    // about, as `relieveLaxative` does with a friend.
    if (target.getHandCardsCount() > 0) {
        return true;
    }
    const int worn = target.getEquipCount();
    // Both of these would gain by the loss.
    if (target.hasSkill("DirtyTricksSkill") ||
        (worn == 1 && target.wears(HARDENEDSHIELD) && target.isWounded())) {
        return false;
    }
    // A foe with neither hand nor equipment is worth it only for a Lucky Lottery, so a Laxative is
    // left lying on it. A seat that is not a foe is accepted.
    return worn > 0 || target.containsSameBuff(LUCKYLOTTERY) || !isFoe(user, target);
}

bool reachesWithPickpocket(GamePlayer& user, const GamePlayer& target) {
    const int rage = user.getCurrentRage();
    if (user.distanceTo(target) < 2 ||
        (user.hasSkill("MagicianSkill") && rage >= (hasEnhancedRageSkill(user) ? 1 : 2))) {
        return true;
    }
    if (rage > 0 && isCanEnhancement(PICKPOCKET, user)) {
        // This yes holds only for the enhanced card. The flag tells `wouldEnhancePickpocket` so;
        // without it the card could be played plain on a target out of its reach.
        user.addFlag(seatflag::kPickpocketNeedsRage);
        return true;
    }
    return false;
}

bool IsUseArmwrestling(const GamePlayer& user, const GamePlayer& target) {
    if (target.getHandCardsCount() == 0) {
        return true;
    }
    // Comes after the test for an empty hand, so an earlier loss does not stop a try against a
    // target with no cards.
    if (user.hasFlag(seatflag::kLostArmWrestling)) {
        return false;
    }
    // More Bashes than the target has cards needs no roll. Otherwise each missing one lowers the
    // limit by 15: with 1 Bash against 4 cards the shortfall is 3 and the limit 55.
    const int shortfall = target.getHandCardsCount() - bashesOf(user);
    return shortfall < 0 || user.getLocalGame().random().percent() < 100 - 15 * shortfall;
}

bool isOpenToLaxative(const GamePlayer& target) {
    const bool immune = (target.hasSkill("HierophantSkill") && hasEnhancedRageSkill(target)) ||
                        target.hasSkill("AlcoholismSkill");
    return !immune && !target.containsSameBuff(LAXATIVE);
}

// Cards without one.

bool wouldDrinkBeer(GamePlayer& seat) {
    const GamePlayer* lord = seat.getLocalGame().getBoss();
    const int beers = seat.getHandCardsCountforType(BEER);
    // A Guard keeps its Beers for a lord below 3 life unless it has more Beers than life points:
    // at 2 life it saves 2 Beers, but with 3 it may drink one. This holds even for a Guard at 1
    // life with a single Beer.
    const bool savingForLord = lord != nullptr && seat.getRole() == GameRoleGuard &&
                               beers <= seat.getCurrentHP() && lord->getCurrentHP() < 3;
    return seat.isWounded() && !savingForLord &&
           (seat.getCurrentHP() == 1 || beers > 1 || getAiOneLifeAllyCount(seat, true) == 0);
}

bool wouldTakeStimpack(const GamePlayer& seat) {
    if (seat.getLocalGame().getStoryTaskID() == kStimpackTask) {
        return true;
    }
    return !isLordAmongGuardsAndTraitors(seat) &&
           (!seat.hasFlag(seatflag::kStimpack) || seat.hasFlag(seatflag::kDying));
}

bool wouldAttackEverybody(GamePlayer& seat) {
    if (getAiOneLifeAllyCount(seat, false) > 0) {
        return false;
    }
    const LocalGame& game = seat.getLocalGame();
    const Survivors alive(game);
    // With Intruders gone and Guards left, a seat at one life may be a Guard, so the lord holds
    // back for anyone that weak.
    if (seat.getRole() == GameRoleLord && alive.intruders == 0 && alive.guards > 0) {
        return std::ranges::count(game.getOtherPlayers(seat), 1, &GamePlayer::getCurrentHP) == 0;
    }
    const GamePlayer* lord = game.getBoss();
    return seat.getRole() != GameRoleTraitor || lord == nullptr || lord->getCurrentHP() != 1 ||
           alive.guards + alive.intruders == 0;
}

/// Only for a side that is outnumbered, so that it is more likely to strike the other.
bool wouldStartRoulette(const GamePlayer& seat) {
    const Survivors alive(seat.getLocalGame());
    switch (seat.getRole()) {
    case GameRoleLord:
    case GameRoleGuard:
        // The 1 stands for the lord: with 2 Guards alive that side counts 3, so it takes 4
        // Traitors and Intruders together to outnumber it.
        return alive.traitors + alive.intruders > alive.guards + 1;
    case GameRoleIntruder:
        return alive.intruders <= alive.guards + alive.traitors;
    default:
        return true;
    }
}

// Equipment.

bool isAnyFoeWithin(const GamePlayer& seat, int range) {
    return std::ranges::any_of(getAiEnemy(seat),
                               [&](GamePlayer* foe) { return seat.distanceTo(*foe) <= range; });
}

bool isSmallTable(const GamePlayer& seat) {
    return countOf(seat.getLocalGame().getAlivePlayers()) < kSeatsForRangeToMatter;
}

bool wouldWieldTrashCan(const GamePlayer& seat) {
    return !seat.hasSkill("DarkAssassinSkill") &&
           (seat.getWeapon() == nullptr || isSmallTable(seat) ||
            isAnyFoeWithin(seat, traitsOf(TRASH).reach));
}

/// Nothing when the target gives no reason either way.
std::optional<bool> weaponSuitsTarget(const GamePlayer& seat, CARDDETAILTYPE weapon,
                                      const GamePlayer& target) {
    const bool reachesNow = seat.inMyAttackRange(target);
    const bool wouldReach = seat.distanceTo(target) <= traitsOf(weapon).reach;
    // Reach decides before any effect of the weapon. If the target is in range now and stands at
    // distance 3, a weapon of reach 2 is refused whatever else it offers.
    if (reachesNow != wouldReach) {
        return wouldReach;
    }
    const bool cloaked = target.wears(EXPIREDCLOAKINGDEVICE);
    if (weapon == TRAY) {
        return !cloaked && !target.wears(HARDENEDSHIELD);
    }
    if (weapon == POOLCUE || (weapon == BARSTOOL && (seat.getHandCardsCount() > 4 || cloaked))) {
        return true;
    }
    return std::nullopt;
}

bool wouldChangeWeapon(GamePlayer& seat, CARDDETAILTYPE weapon, const TargetRanking& ranking) {
    const bool hasTrashCan = seat.wears(TRASH);
    if (hasTrashCan && isSmallTable(seat) && !seat.hasSkill("DarkAssassinSkill")) {
        return false;
    }
    // A verdict of false is returned as well. Only a missing or dead target, or one that gives no
    // reason, leads on to the comparison of ranges.
    if (const GamePlayer* target = ranking.getAiTargetForAiPlayer(); target && target->isAlive()) {
        if (const std::optional<bool> verdict = weaponSuitsTarget(seat, weapon, *target)) {
            return *verdict;
        }
    }
    const int range = traitsOf(weapon).reach;
    if (hasTrashCan && ranking.getAiTargetForAiPlayer(seat, BASH, TargetRanking::FirstTwo)) {
        return false;
    }
    // Equal range is enough to change. A worn Trash Can also gives way to a shorter weapon,
    // provided that some foe stands within the new reach.
    return range >= seat.getAttackRange() || (hasTrashCan && isAnyFoeWithin(seat, range));
}

bool wouldChangeArmour(const GamePlayer& seat, CARDDETAILTYPE armour) {
    const int life = seat.getCurrentHP();
    // Taking a shield off heals.
    const bool cashInShield = seat.wears(HARDENEDSHIELD) && life <= 2;
    switch (armour) {
    case EXPIREDCLOAKINGDEVICE:
        return dodgesOf(seat) == 0 || cashInShield;
    case TOILETPAPER:
        // The flag is set by `askPlayerPlayCard` once nothing else can be played. At 2 life this
        // case then needs at least 4 cards in hand, at 1 life 3.
        return cashInShield || (seat.hasFlag(seatflag::kNothingToPlay) && life <= 2 &&
                                seat.getHandCardsCount() >= life + 2);
    case HARDENEDSHIELD:
        return life < 3;
    default:
        return (dodgesOf(seat) > 0 && seat.getCurrentRage() == 0) || cashInShield;
    }
}

} // namespace

bool isCanPlayerToPlayerPlayCard(GamePlayer& user, GamePlayer& target, CARDDETAILTYPE kind,
                                 CARDCOLOUR colour) {
    // Turns the user away before the rules below, which weigh distance, sides and hands as between
    // two different seats.
    if (&user == &target && kind != ENRAGE && kind != BEER && kind != LUCKYLOTTERY) {
        return false;
    }
    switch (kind) {
    case BASH:
    case RAGEBASH:
        return !(colour == CardColourBlack && target.hasSkill("InscrutableSkill")) &&
               user.canSlashWithoutTrashIncludeWeapon() && user.inMyAttackRange(target);
    case BEER:
        return wouldGiveBeer(user, target);
    case SPLASHASHTRAY:
    case CHEATCARD_SPLASHASHTRAY:
    case CHEATCARD_PICKPOCKET:
        return IsUseSplashashtray(user, target);
    case PICKPOCKET:
        // The reach must be asked last, because asking can flag the user. In the other order a
        // target not worth robbing could leave the flag behind for a later Pickpocket.
        return IsUseSplashashtray(user, target) && reachesWithPickpocket(user, target);
    case ARMWRESTLING:
        return IsUseArmwrestling(user, target);
    case ENRAGE:
    case CHEATCARD_ENRAGE:
        return !target.isRageFull();
    case SOOTHE:
    case CHEATCARD_SOOTHE:
        return target.getCurrentRage() >= (user.hasFlag(seatflag::kNothingToPlay) ? 1 : 2);
    case LAXATIVE:
        return isOpenToLaxative(target);
    default:
        return true;
    }
}

bool isCanPlayerToPlayerPlayCard(GamePlayer& user, GamePlayer& target, const GameCard& card) {
    return isCanPlayerToPlayerPlayCard(user, target, card.getCardDetailType(),
                                       card.getCardColour());
}

bool queryAiPlayNoTargetCard(GamePlayer& seat, CARDDETAILTYPE kind) {
    switch (kind) {
    case BEER:
        return wouldDrinkBeer(seat);
    case STIMPACK:
        return wouldTakeStimpack(seat);
    case RUMMAGING:
        return !isFoe(seat, *seat.getNextAlive()) ||
               !isFoe(seat, *seat.getNextAlive()->getNextAlive());
    case RELEASETHEHOUNDS:
    case RAMPAGE:
        return wouldAttackEverybody(seat);
    case BEERFOREVERYONE:
        return getRoleLoseHp(getAiAlly(seat, true)) > getRoleLoseHp(getAiEnemy(seat));
    case RUSSIANROULETTE:
        return wouldStartRoulette(seat);
    default:
        return true;
    }
}

bool queryAiPlayNoTargetCard(GamePlayer& seat, const GameCard& card, const TargetRanking& ranking) {
    const CARDDETAILTYPE kind = card.getCardDetailType();
    // Caught before the subtypes, so that `wouldChangeWeapon` never judges a Trash Can as the new
    // weapon.
    if (kind == TRASH) {
        return wouldWieldTrashCan(seat);
    }
    switch (card.getCardSubType()) {
    case CardSubTypeWeapon:
        return seat.getWeapon() == nullptr || wouldChangeWeapon(seat, kind, ranking);
    case CardSubTypeArmour:
        // In the opening task armour is put on whatever is already worn.
        return seat.getLocalGame().getStoryTaskID() == LocalGame::kOpeningTask ||
               seat.getArmor() == nullptr || wouldChangeArmour(seat, kind);
    default:
        return queryAiPlayNoTargetCard(seat, kind);
    }
}

} // namespace grumbleton::ai
