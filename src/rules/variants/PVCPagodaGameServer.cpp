/*
 * Runs one tower floor as a duel in which the human seat may go through several heroes while the
 * computer seat keeps one boss. startGame seats the two, runs the opening steps in order and
 * enters the turn loop; a fallen seat then goes to checkGameOver, which either ends the floor or
 * brings the next hero into the same seat. heroes_ decides between the two: it holds the heroes
 * that can still be chosen and shrinks as they fall. The end of the file builds the variant and
 * draws a random line-up for it.
 */
#include "rules/variants/PVCPagodaGameServer.h"

#include <span>
#include <stdexcept>

#include "data/GameTables.h"
#include "data/TowerTable.h"
#include "rules/cards/GameCard.h"
#include "rules/hosts/DataSnapshots.h"
#include "rules/skills/SkillIDS.h"

namespace grumbleton {
namespace {

// Compared with a floor index that counts from 0, so the ninth floor is the first to pass.
constexpr int kFirstFloorWithEnhancedCards = 8;
constexpr float kHeroShownPause = 0.7f;

} // namespace

PVCPagodaGameServer::PVCPagodaGameServer(GameEnvironment environment, TowerFloor floor,
                                         Heroes heroes)
    : LocalGame(std::move(environment)), floor_(std::move(floor)), heroes_(std::move(heroes)) {
    std::erase_if(heroes_, [](const auto& hero) { return hero.remainingLife == 0; });
    if (heroes_.empty()) {
        throw std::invalid_argument("no tower hero has life left");
    }
}

void PVCPagodaGameServer::startGame(int, GameRole) {
    initDrawDeck();
    // climber() and boss() read the front and the back of the seat list, so the human takes seat 0
    // and the boss seat 1. The roles below are listed in the same order, and endFloor relies on
    // the climber being the Intruder.
    addSeat(SeatKind::Human, 0);
    addSeat(SeatKind::Computer, 1).setAiRoleCheat(true);
    if (floor_.index >= kFirstFloorWithEnhancedCards) {
        setup().initCardStrength();
    }
    broadcaster().broadcastGameStart();
    const bool ready = runSteps({
        [&] { setup().beginDealing(); },
        [&] {
            setup().assignRoles({GameRoleIntruder, GameRoleLord});
        },
        [&] { selectBoss(); },
        [&] { selectClimber(); },
        [&] { wait(0.5f); },
        [&] { selectRageSkill(); },
        [&] { wait(0.5f); },
        [&] { setup().selectStartCard(true); },
        [&] { boss().drawCards(floor_.extraCards); },
    });
    if (ready) {
        setup().openPlay();
        runTurns(climber());
    }
}

void PVCPagodaGameServer::initDrawDeck() {
    // The same for every game, so listed once.
    static const DeckList deck = DeckList()
                                     .initNew1v1DrawDeck()
                                     .initSTIMPACKDrawDeck()
                                     .initBashDrawDeck()
                                     .initSeniorDodgeDrawDeck();
    piles().initAllEntityCard(deck);
}

void PVCPagodaGameServer::selectBoss() {
    GamePlayer& seat = boss();
    seat.setHeroLevel(floor_.level);
    seat.setHeroBottomFrameEnumValue(floor_.frame);
    seat.setGeneral(General::createFromID(floor_.boss, seat), floor_.maxHp, floor_.startRage);
    // Skin 0 stands for no special skin and leaves the one the hero came with.
    if (floor_.skin != 0) {
        seat.getGeneral().setGeneralSkinID(floor_.skin);
    }
    for (const SkillId skill : floor_.skills) {
        seat.acquireSkill(skill);
    }
    broadcaster().broadcastBossSelectedHero(seat);
    wait(kHeroShownPause);
}

// Serves the opening and each later change of hero, since the choices are read from heroes_ as it
// stands at the call.
void PVCPagodaGameServer::selectClimber() {
    GamePlayer& seat = climber();
    IdList choices;
    for (const SingleGameVarezoHeroInfo& hero : heroes_) {
        choices.push_back(hero.heroID);
    }
    setup().askPlayerSelectGeneral(seat, choices);
    broadcaster().broadcastBossSelectedHero(seat);
    const auto chosen =
        std::ranges::find(heroes_, seat.getHeroID(), &SingleGameVarezoHeroInfo::heroID);
    // The life carried over is turned into a loss from the maximum: a hero with a maximum of 4 and
    // 1 life left loses 3. Remaining life at or above the maximum gives 0 or less, and nothing is
    // lost.
    if (const int wounds = seat.getMaxHP() - chosen->remainingLife; wounds > 0) {
        resolver().loseHp(seat, ChangeByTowerWounds, wounds);
    }
    wait(kHeroShownPause);
}

void PVCPagodaGameServer::selectRageSkill() {
    setup().offerBoughtRageSkills(climber());
    // A floor without rage takes the boss's maximum down to 0. With rage but skill 0, the maximum
    // stays as it was and no skill is given.
    if (!floor_.hasRage) {
        boss().setMaxRage(0);
    } else if (floor_.rageSkill != 0) {
        setup().giveRageSkill(boss(), floor_.rageSkill, floor_.rageLevel);
    }
    boss().setRage(floor_.startRage);
    broadcaster().broadcastAllPlayersSelectedRageSkills();
}

// Must run once per death, as it changes heroes_. With three different heroes the first two deaths
// return nothing and the third returns Lost. Removal goes by hero ID, so entries sharing one would
// leave together.
std::optional<GameOverType> PVCPagodaGameServer::checkIfGameFinish(const GamePlayer& dead) {
    if (&dead == &boss()) {
        return GameOverType::Won;
    }
    std::erase_if(heroes_, [&](const auto& hero) { return hero.heroID == dead.getHeroID(); });
    return heroes_.empty() ? std::optional(GameOverType::Lost) : std::nullopt;
}

// Returns true in both cases, so the result does not tell the caller whether the floor has ended.
bool PVCPagodaGameServer::checkGameOver(GamePlayer& seat, DamageStruct* damage) {
    if (const std::optional<GameOverType> result = checkIfGameFinish(seat)) {
        endFloor(*result, damage);
    } else {
        wait(1.0f);
        ChangeHeroOver();
    }
    return true;
}

// checkIfGameFinish has already struck off the fallen hero, so selectClimber offers only the
// others. The newcomer gets a fresh choice of rage skill and a new starting hand, while the boss
// keeps its skill and rage.
void PVCPagodaGameServer::ChangeHeroOver() {
    GamePlayer& seat = climber();
    broadcaster().broadcastPlayerEnterPhase(boss(), GamePhaseFinish);
    selectClimber();
    setup().offerBoughtRageSkills(seat);
    broadcaster().broadcastAllPlayersSelectedRageSkills();
    piles().drawCards(seat, GameSetup::kStartHandSize, DrawReason::TowerHeroChange);
    setup().exchangeStartCards({&seat});
    trigger(TriggerEvent::HeroChanged, &seat);
    seat.acquireSkill(SkillPlayerCardHeap);
    boss().skip();
    broadcaster().broadcastWashCard();
    wait(2.5f);
}

void PVCPagodaGameServer::PlayerRecoveryHp() {
    GamePlayer& seat = climber();
    const CardList beers = seat.getHandCardsforType(BEER);
    if (!seat.isWounded() || beers.empty()) {
        return;
    }
    broadcaster().broadcastClearCenterDeck();
    wait(0.25f);
    broadcaster().broadcastVarezoGameGameOverPlayerRecoveryHp(beers);
    wait(0.95f);
    // One life is asked for per Beer, so three Beers ask for 3 even if the climber lacks only 1.
    resolver().recoverHP(seat, {.amount = countOf(beers), .who = &seat});
    wait(2.5f);
}

void PVCPagodaGameServer::endFloor(GameOverType result, const DamageStruct* damage) {
    // The game ends before an enhanced Arm Wrestling gets to heal its winner, whose life carries
    // over.
    if (damage != nullptr && damage->from != nullptr && isKind(damage->card, ARMWRESTLING) &&
        damage->card->getIsStrength()) {
        resolver().recoverHP(*damage->from,
                             {.amount = 1, .who = damage->from, .card = damage->card});
    }
    PlayerRecoveryHp();
    // Sent after both recoveries, because either of them can change the life reported here.
    broadcaster().broadcastPagodaGameOver(result, climber().getCurrentHP());
    finish(result == GameOverType::Won ? GameRoleIntruder : GameRoleLord);
}

namespace {

// std::span::first requires at least this many elements, so the account needs three heroes or
// more.
constexpr std::size_t kClimberCount = 3;

// Boss and floor are drawn independently, so any boss of the tower can meet the climbers on any of
// its floors.
TowerClimb drawClimb(const GameTables& tables, const PlayerProfile& account, GameRandom& random) {
    const PagodaInitData& tower = *tables.tower().getCurrentGamePagodaDetailDataInfo();
    IdList bosses;
    for (const HeroCardInfo& boss : tower.bosses()) {
        bosses.push_back(static_cast<HeroId>(boss.getHeroCardID()));
    }
    const HeroId boss = random.pick(bosses);
    const int floor = random.index(static_cast<int>(tower.getTowerInfo().size()));
    const IdList heroes = shuffledHeroes(account, random);
    PVCPagodaGameServer::Heroes climbers;
    for (const HeroId hero : std::span(heroes).first(kClimberCount)) {
        climbers.push_back({hero, static_cast<std::uint8_t>(account.heroes.at(hero).maxHp)});
    }
    return {snapshotTowerFloor(tables, boss, floor), std::move(climbers)};
}

} // namespace

GameVariant towerVariant() {
    return {.name = "tower",
            .type = GameTypeTower,
            .make = [](GameEnvironment environment,
                       const std::any& lineUp) -> std::unique_ptr<LocalGame> {
                // The line-up is only read. The constructor takes floor and climbers by value, so
                // striking heroes off during play leaves the stored line-up as it was.
                const auto& climb = lineUpOf<TowerClimb>(lineUp);
                return std::make_unique<PVCPagodaGameServer>(std::move(environment), climb.floor,
                                                             climb.climbers);
            },
            .drawLineUp = [](const GameTables& tables, const PlayerProfile& account,
                             GameRandom& random) -> std::any {
                return drawClimb(tables, account, random);
            }};
}

} // namespace grumbleton
