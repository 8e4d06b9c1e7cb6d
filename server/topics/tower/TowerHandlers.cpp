// The tower: the run's progress, its heroes, the start of a floor, its report and revivals. Every
// change of a request is stored with its reply, so a request sent again after a lost reply finds
// its work done and is charged or paid nothing more.

#include <algorithm>
#include <limits>
#include <set>

#include "data/CardTable.h"
#include "data/GameTables.h"
#include "data/HeroTable.h"
#include "data/StandingTable.h"
#include "data/TowerTable.h"
#include "model/AccountInfo.h"
#include "net/TowerMessages.h"
#include "server/Energy.h"
#include "server/Profile.h"
#include "server/Rewards.h"
#include "server/topics/Topics.h"
#include "server/topics/achievements/Progress.h"
#include "server/topics/shop/BoostSales.h"
#include "server/topics/tower/TowerClimb.h"

namespace grumbleton::server {
namespace {

using ProgressRequest = ClientGotServerGameVarezoPlayerProgressInfoRequest;
using ProgressReply = ClientGotServerGameVarezoPlayerProgressInfoResponse;
using HeroListRequest = ClientSendServerPlayerSelectedHeroListInfoRequest;
using HeroListReply = ClientSendServerPlayerSelectedHeroListInfoResponse;
using HeroRequest = ClientSendServerPlayerSelectedHeroIDInfoRequest;
using HeroReply = ClientSendServerPlayerSelectedHeroIDInfoResponse;
using Report = ClientSendServerRemoteVarezoGameOverInfoRequest;
using Settlement = ClientSendServerRemoteVarezoGameOverInfoResponse;
using ReviveRequest = ClientSendGameVarezoHeroReliveInfoRequest;
using ReviveReply = ClientSendGameVarezoHeroReliveInfoResponse;
using StartRequest = ClientSendStartVarezoGameInfoRequest;
using StartReply = ClientSendStartVarezoGameInfoResponse;

constexpr GameEnergyModeType kMode = GameEnergyModeType::Tower;

/// The supplies that heal: the hero who fought, the weakest hero, the hero who fought by more.
constexpr std::uint16_t kHealFighter = 1;
constexpr std::uint16_t kHealWeakest = 2;
constexpr std::uint16_t kHealFighterMore = 3;

const std::deque<PagodaTowerInfo>& floorsOf(const Exchange& exchange) {
    return exchange.tables().tower().getCurrentGamePagodaDetailDataInfo()->getTowerInfo();
}

bool isClimbed(const Exchange& exchange) {
    return towerRunOf(exchange).passedFloors >= floorsOf(exchange).size();
}

SingleGameVarezoHeroInfo* findHero(TowerRun& run, std::uint16_t heroID) {
    const auto found = std::ranges::find(run.heroes, heroID, &SingleGameVarezoHeroInfo::heroID);
    return found == run.heroes.end() ? nullptr : &*found;
}

void heal(Exchange& exchange, SingleGameVarezoHeroInfo& hero, int amount) {
    hero.remainingLife = static_cast<std::uint8_t>(
        std::min<int>(hero.remainingLife + amount, towerHeroLifeOf(exchange, hero.heroID)));
}

/// The first of the heroes with the least life, unless even that one is at its most.
SingleGameVarezoHeroInfo* weakestHero(Exchange& exchange, TowerRun& run) {
    const auto weakest =
        std::ranges::min_element(run.heroes, {}, &SingleGameVarezoHeroInfo::remainingLife);
    return weakest == run.heroes.end() ||
                   weakest->remainingLife >= towerHeroLifeOf(exchange, weakest->heroID)
               ? nullptr
               : &*weakest;
}

void sendProgress(Exchange& exchange, const ProgressRequest& request) {
    switch (request.action) {
    case ProgressRequest::Action::Fetch:
        break;
    case ProgressRequest::Action::Restart:
    case ProgressRequest::Action::RestartFromSecondButton:
        restartTower(exchange);
        break;
    default:
        exchange.refuse();
        return;
    }
    exchange.reply(ProgressReply(towerProgressOf(exchange)));
}

/// A run is set up only before it starts, with distinct heroes of the player's own, as many as
/// the slots allow. Each starts with its full life, whatever the request says.
void takeHeroes(Exchange& exchange, const HeroListRequest& request) {
    const TowerRun& run = towerRunOf(exchange);
    // The same list again, after its reply was lost, finds its work done.
    const bool isResent =
        !run.heroes.empty() && run.state == GameVarezoProgressInfo::kNewRun &&
        std::ranges::equal(run.heroes, request.heroes, {}, &SingleGameVarezoHeroInfo::heroID,
                           &SingleGameVarezoHeroInfo::heroID);
    if (isResent) {
        exchange.reply(HeroListReply());
        return;
    }
    std::set<std::uint16_t> seen;
    const bool isValid =
        towerRunOf(exchange).heroes.empty() &&
        request.heroes.count() <= towerHeroSlotsOf(exchange) &&
        std::ranges::all_of(request.heroes, [&](const SingleGameVarezoHeroInfo& hero) {
            return exchange.account().heroes.contains(hero.heroID) &&
                   seen.insert(hero.heroID).second;
        });
    if (!isValid) {
        exchange.refuse();
        return;
    }
    TowerRun& edited = editTowerRun(exchange);
    for (const SingleGameVarezoHeroInfo& hero : request.heroes) {
        edited.heroes.add({hero.heroID, towerHeroLifeOf(exchange, hero.heroID)});
    }
    edited.state = GameVarezoProgressInfo::kNewRun;
    exchange.reply(HeroListReply());
}

/// A new run costs a point of energy; going on with a run is free.
void startFloor(Exchange& exchange, const StartRequest& /*request*/) {
    const TowerRun& run = towerRunOf(exchange);
    const bool hasFighter = std::ranges::any_of(
        run.heroes, [](const SingleGameVarezoHeroInfo& hero) { return hero.remainingLife > 0; });
    if (!hasFighter || isClimbed(exchange)) {
        exchange.refuse();
        return;
    }
    if (run.state != GameVarezoProgressInfo::kRunInProgress) {
        if (!spendEnergy(exchange, kMode)) {
            exchange.refuseWith(StartReply(energyOf(exchange, kMode).remainingEnergy, 0, 0),
                                kNoEnergy);
            return;
        }
        editTowerRun(exchange).state = GameVarezoProgressInfo::kRunInProgress;
    }
    exchange.reply(StartReply(energyOf(exchange, kMode).remainingEnergy, 0, 0));
}

/// The hero is in the fight, and has no life to lose until the floor is reported. A floor that was
/// never reported counts as left.
void sendHeroIn(Exchange& exchange, const HeroRequest& request) {
    TowerRun& run = editTowerRun(exchange);
    SingleGameVarezoHeroInfo* hero = findHero(run, request.heroID);
    const bool isResent = hero && run.heroInUse == request.heroID;
    if (!isResent && (run.state != GameVarezoProgressInfo::kRunInProgress || !hero ||
                      hero->remainingLife == 0 || isClimbed(exchange))) {
        exchange.refuse();
        return;
    }
    hero->remainingLife = 0;
    run.heroInUse = request.heroID;
    exchange.reply(HeroReply());
}

void takeSupply(Exchange& exchange, std::uint8_t floorNumber, std::uint16_t supplyID,
                std::uint16_t fighterID) {
    const PagodaTowerInfo& floor = floorsOf(exchange)[floorNumber - 1];
    const auto offered =
        std::ranges::find(floor.supplies, supplyID, &SingleFloorGameVarezoSupplyInfo::supplyID);
    TowerRun& run = editTowerRun(exchange);
    if (supplyID == 0 || offered == floor.supplies.end() ||
        run.suppliesTaken.contains(floorNumber)) {
        return;
    }
    run.suppliesTaken[floorNumber] = supplyID;
    if (supplyID == kHealFighter || supplyID == kHealFighterMore) {
        heal(exchange, *findHero(run, fighterID), offered->amount);
    } else if (supplyID == kHealWeakest) {
        if (SingleGameVarezoHeroInfo* weakest = weakestHero(exchange, run)) {
            heal(exchange, *weakest, offered->amount);
        }
    } else if (exchange.tables().cards().getSingleSpecialCardInfoBySpecialCardID(supplyID)) {
        std::uint16_t& held = exchange.edit().specialCards[supplyID];
        held = static_cast<std::uint16_t>(
            std::min<int>(held + offered->amount, std::numeric_limits<std::uint16_t>::max()));
    }
}

void grantRewardHero(Exchange& exchange, std::uint8_t floorNumber) {
    const HeroTable& heroes = exchange.tables().heroes();
    const std::uint16_t heroID = heroes.getGameVarezoModeRewardHeroID();
    const HeroCardInfo* hero = heroes.getSingleHeroDetailInfo(heroID);
    if (hero && floorNumber >= hero->getHeroGotNeedConditionInfo()) {
        exchange.edit().heroes.try_emplace(heroID);
    }
}

void payFloor(Exchange& exchange, const Report& report, Rewards& rewards, TowerSettlement& paid) {
    TowerRun& run = editTowerRun(exchange);
    const std::uint8_t floorNumber = ++run.passedFloors;
    run.bestFloor = std::max(run.bestFloor, floorNumber);
    SingleGameVarezoHeroInfo& fighter = *findHero(run, report.heroID);
    fighter.remainingLife = 0;
    heal(exchange, fighter, report.remainingLife);
    takeSupply(exchange, floorNumber, report.supplyID, report.heroID);

    const ArrayList<TowerFloorDetail>& details =
        exchange.tables().tower().getGameVarezoDetailInfoArray();
    if (details.hasIndex(floorNumber - 1)) {
        const BattleReward& reward = details.at(floorNumber - 1).reward;
        paid.experience = rewards.experienceWithBonus(reward.experience);
        paid.gold = rewards.goldWithBonus(reward.gold);
        // The tower's offer, told to the player as every floor paying double gold.
        if (offerIsOpen(exchange, FirstChargeCommodityEnum::Tower)) {
            paid.gold.eventBonus = paid.gold.base;
        }
        paid.diamonds = rewards.diamondsWithBonus(reward.diamonds);
        rewards.addGold(paid.gold.total());
        rewards.addDiamonds(paid.diamonds.total());
        if (const auto gain = rewards.addHeroExperience(report.heroID, paid.experience.total())) {
            paid.heroResults.add(*gain);
        }
    }
    grantRewardHero(exchange, floorNumber);
}

/// Once per floor: the report of the hero in the fight settles it, and the same report sent again
/// is told the same settlement.
void settleFloor(Exchange& exchange, const Report& report) {
    const TowerRun& run = towerRunOf(exchange);
    const bool isResent = run.heroInUse == 0 && run.lastSettlement.heroID != 0 &&
                          run.lastSettlement.heroID == report.heroID &&
                          run.lastSettlement.result == report.result;
    if (!isResent &&
        (run.heroInUse == 0 || report.heroID != run.heroInUse || report.result > Report::kLeft)) {
        exchange.refuse();
        return;
    }
    Rewards rewards(exchange);
    if (!isResent) {
        TowerSettlement paid{.heroID = report.heroID, .result = report.result};
        if (report.result == Report::kWon) {
            payFloor(exchange, report, rewards, paid);
        }
        TowerRun& edited = editTowerRun(exchange);
        edited.heroInUse = 0;
        edited.lastSettlement = paid;
    }
    const TowerSettlement& settled = towerRunOf(exchange).lastSettlement;
    Settlement settlement;
    settlement.towerHeroes = towerRunOf(exchange).heroes;
    for (const ClientSpecialConsumeCardInfo& card : report.consumedCards) {
        const auto held = exchange.account().specialCards.find(card.specialCardID);
        const int count = held == exchange.account().specialCards.end() ? 0 : held->second;
        settlement.specialCardUses.add(
            {card.specialCardID, static_cast<std::uint8_t>(std::min(count, 255))});
    }
    settlement.heroResults = settled.heroResults;
    settlement.experience = settled.experience;
    settlement.gold = settled.gold;
    settlement.diamonds = settled.diamonds;
    settlement.lordship = rewards.lordship();
    exchange.reply(settlement);
    rewards.announce();
    if (isResent) {
        return;
    }
    if (report.result == Report::kWon) {
        recordProgress(exchange, {{ProgressCounter::GamesPlayed},
                                  {ProgressCounter::TowerWins},
                                  {ProgressCounter::TowerFloor, towerRunOf(exchange).bestFloor}});
    } else if (report.result == Report::kLost) {
        recordProgress(exchange, {{ProgressCounter::GamesPlayed}});
    }
}

bool payDiamonds(Exchange& exchange, int price) {
    if (price < 0 || exchange.account().diamonds < price) {
        return false;
    }
    exchange.edit().diamonds -= price;
    return true;
}

/// Every hero of the run back to full life, or, for no ids, a new set of heroes on the same floor.
/// Either way the run begins again with the next start.
void reviveHeroes(Exchange& exchange, const ReviveRequest& request) {
    const TowerRun& run = towerRunOf(exchange);
    const auto& floors = floorsOf(exchange);
    const bool isRestructuring = request.heroIDs.empty();
    const bool mayRestructure =
        vipStandingOf(exchange.tables(), exchange.account().vipValue).grade >=
        exchange.tables().standing().towerRestructuringVipLevel();
    if (floors.empty() || isClimbed(exchange)) {
        exchange.refuse();
        return;
    }
    if (run.heroes.empty()) {
        // A new set sent again after its reply was lost finds the heroes gone and the run waiting
        // for its next start: it is done, and charged nothing more.
        if (isRestructuring && mayRestructure && run.state == GameVarezoProgressInfo::kNewRun) {
            exchange.reply(ReviveReply());
        } else {
            exchange.refuse();
        }
        return;
    }
    const PagodaTowerInfo& floor = floors[run.passedFloors];
    std::set<std::uint16_t> asked(request.heroIDs.begin(), request.heroIDs.end());
    std::set<std::uint16_t> inRun;
    for (const SingleGameVarezoHeroInfo& hero : run.heroes) {
        inRun.insert(hero.heroID);
    }
    // The same revival again, after its reply was lost, finds every hero at full life: it is done,
    // and charged nothing more.
    const bool isResent =
        !isRestructuring && asked == inRun && run.heroInUse == 0 &&
        run.state == GameVarezoProgressInfo::kNewRun &&
        std::ranges::all_of(run.heroes, [&](const SingleGameVarezoHeroInfo& hero) {
            return hero.remainingLife >= towerHeroLifeOf(exchange, hero.heroID);
        });
    if (isResent) {
        exchange.reply(ReviveReply());
        return;
    }
    const bool isValid = isRestructuring ? mayRestructure : asked == inRun;
    const int price =
        isRestructuring ? floor.VarezoHeroRestructuringPrice : floor.VarezoHeroRelivePrice;
    if (!isValid || !payDiamonds(exchange, price)) {
        exchange.refuse();
        return;
    }
    TowerRun& edited = editTowerRun(exchange);
    if (isRestructuring) {
        edited.heroes.clear();
    } else {
        for (SingleGameVarezoHeroInfo& hero : edited.heroes) {
            hero.remainingLife = towerHeroLifeOf(exchange, hero.heroID);
        }
    }
    edited.heroInUse = 0;
    edited.state = GameVarezoProgressInfo::kNewRun;
    exchange.reply(ReviveReply());
}

} // namespace

void addTowerTopic(Topics& topics) {
    topics.keeps<TowerRun>("tower");
    topics.handles(sendProgress);
    topics.handles(takeHeroes);
    topics.handles(startFloor);
    topics.handles(sendHeroIn);
    topics.handles(settleFloor);
    topics.handles(reviveHeroes);
    topics.describesProfile([](const Exchange& exchange, AccountInfo& profile) {
        const TowerRun& run = towerRunOf(exchange);
        const auto floors = static_cast<std::uint8_t>(floorsOf(exchange).size());
        profile.towerFloor = std::min<std::uint8_t>(run.passedFloors + 1, floors);
        profile.towerBestFloor = run.bestFloor;
        profile.towerHeroes.clear();
        for (const SingleGameVarezoHeroInfo& hero : run.heroes) {
            profile.towerHeroes.insert(hero.heroID);
        }
    });
}

} // namespace grumbleton::server
