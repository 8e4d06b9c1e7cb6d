/*
 * Plays two teams of three whose heroes are settled before the game starts. The constructor checks
 * both teams and lines up their records so that a seat's number is the index of its record;
 * seating, heroes, rage skills and hit points are all read from there. The game ends with the
 * death of either team's leader, whatever became of the others. A line-up comes from the caller or
 * is drawn from the account's heroes.
 */
#include "rules/variants/PVC3v3GameServer.h"

#include <span>
#include <stdexcept>

#include "rules/ai/TrustAI.h"
#include "rules/skills/GameSkill.h"

namespace grumbleton {
namespace {

constexpr int kTeamSize = 3;
// Seats count from 0, so 1 and 4 are the middle seats of 0 to 2 and 3 to 5. The role list in
// `startGame` has Lord and Traitor at these same places.
constexpr int kOwnLeader = 1;
constexpr int kOpposingLeader = 4;

bool isOnOwnTeam(const GamePlayer* seat) {
    return seat->getSeatNum() < kTeamSize;
}

} // namespace

PVC3v3GameServer::PVC3v3GameServer(GameEnvironment environment, const Team& own,
                                   const Team& opponent)
    : LocalGame(std::move(environment)) {
    // The own team has to go in first: `isOnOwnTeam` takes the seats below three for it.
    addTeam(own);
    addTeam(opponent);
}

void PVC3v3GameServer::addTeam(const Team& team) {
    Team placed = team;
    // Heroes outside slots 1 to 3 are dropped before the count. Slots 0, 1, 2 and 3 leave a full
    // team, while 1, 2 and 5 leave two heroes and throw.
    placed.removeIf([](const auto& hero) { return hero.slot < 1 || hero.slot > kTeamSize; });
    if (placed.count() != kTeamSize) {
        throw std::invalid_argument("a 3v3 team needs three heroes");
    }
    // Slots given as 2, 3, 1 are put in the order 1, 2, 3, which become seats 0 to 2 for the own
    // team and 3 to 5 for the opponent.
    std::ranges::stable_sort(placed, {}, &Game3V3ModeSingleHeroInfo::slot);
    records_.addAll(placed);
}

const Game3V3ModeSingleHeroInfo& PVC3v3GameServer::recordOf(const GamePlayer& seat) const {
    return records_.at(seat.getSeatNum());
}

void PVC3v3GameServer::startGame(int, GameRole) {
    initDrawDeck();
    initPlayers();
    broadcaster().broadcastGameStart();
    const bool ready = runSteps({
        [&] { setup().beginDealing(); },
        [&] {
            setup().assignRoles({GameRoleGuard, GameRoleLord, GameRoleGuard, GameRoleIntruder,
                                 GameRoleTraitor, GameRoleIntruder});
        },
        [&] { selectGeneral(); },
        [&] { selectRageSkill(); },
        [&] { setup().initCardStrength(); },
        [&] { wait(0.5f); },
        [&] { selectStartCard(); },
    });
    if (ready) {
        setup().openPlay();
        runTurns(*getBoss());
    }
}

void PVC3v3GameServer::initPlayers() {
    setup().initPlayers(2 * kTeamSize, kOwnLeader);
    for (GamePlayer* seat : getAllPlayers()) {
        seat->setHeroLevel(recordOf(*seat).level);
        seat->setHeroBottomFrameEnumValue(recordOf(*seat).bottomFrame);
    }
    // Relies on the seats being listed by number, so that the first three are the own team.
    const auto middle = getAllPlayers().begin() + kTeamSize;
    const SeatList own(getAllPlayers().begin(), middle);
    const SeatList opposing(middle, getAllPlayers().end());
    TrustAI::setPlayerAllyInGroup(own);
    TrustAI::setPlayerAllyInGroup(opposing);
    // A second pass, since each seat's enemies are the whole of the other group.
    for (GamePlayer* seat : getAllPlayers()) {
        TrustAI::setPlayerEnemyInGroup(*seat, isOnOwnTeam(seat) ? opposing : own);
    }
}

void PVC3v3GameServer::selectGeneral() {
    for (GamePlayer* seat : getAllPlayers()) {
        const Game3V3ModeSingleHeroInfo& record = recordOf(*seat);
        // The general has to be in place before its skin can be set on it.
        seat->setGeneral(General::createFromID(record.heroID, *seat));
        seat->getGeneral().setGeneralSkinID(record.skinID);
        seat->setMaxHP(record.maxLife);
        // Heroes start at full health, with the record's maximum as both values.
        seat->setHP(record.maxLife);
    }
    broadcaster().broadcastAllPlayerSelectedHero();
}

void PVC3v3GameServer::selectRageSkill() {
    for (GamePlayer* seat : getAllPlayers()) {
        const Game3V3ModeSingleHeroInfo& record = recordOf(*seat);
        // An id of 0 means no rage skill. The starting rage below is set all the same.
        if (record.rageSkillID != 0) {
            setup().giveRageSkill(
                *seat, record.rageSkillID,
                record.rageSkillEnhanced ? GameSkill::kEnhanced : GameSkill::kNormal);
        }
        seat->setRage(record.initialMaxRage);
    }
    broadcaster().broadcastAllPlayersSelectedRageSkills();
}

void PVC3v3GameServer::selectStartCard() {
    for (GamePlayer* seat : getAllPlayers()) {
        // The side that moves second gets a card more.
        const int cards = GameSetup::kStartHandSize + (isOnOwnTeam(seat) ? 0 : 1);
        piles().drawCards(*seat, cards, DrawReason::GameStart);
    }
    setup().showStartCards(true);
}

std::optional<GameOverType> PVC3v3GameServer::checkIfGameFinish() const {
    // The own leader is looked at first, so if both leaders are dead the game counts as lost.
    if (findPlayerAsSeatNum(kOwnLeader)->isDead()) {
        return GameOverType::Lost;
    }
    if (findPlayerAsSeatNum(kOpposingLeader)->isDead()) {
        return GameOverType::Won;
    }
    return std::nullopt;
}

// The seat that died is not consulted: unless a leader is dead, the result is false and nothing is
// announced.
bool PVC3v3GameServer::checkGameOver(GamePlayer&, DamageStruct*) {
    const std::optional<GameOverType> result = checkIfGameFinish();
    if (!result) {
        return false;
    }
    broadcaster().broadcast3v3GameOver(*result);
    // The winner is named by the role of the winning leader, Lord for the own team and Traitor for
    // the opponent.
    finish(*result == GameOverType::Won ? GameRoleLord : GameRoleTraitor);
    return true;
}

namespace {

PVC3v3GameServer::Team teamOf(std::span<const HeroId> heroes, const PlayerProfile& account,
                              GameRandom& random) {
    PVC3v3GameServer::Team team;
    for (const HeroId id : heroes) {
        const HeroProfile& hero = account.heroes.at(id);
        // A copy, so that striking out the skills not bought leaves the account as it is.
        RageSkillOptions skills = hero.rageSkills;
        std::erase_if(skills, [](const auto& option) { return !option.bought; });
        // `pick` is not called on an empty list; a hero without a bought skill gets a default
        // record instead.
        const auto skill =
            skills.empty() ? PlayerPossibleSelectRageAbilityInfo{} : random.pick(skills);
        // The slot is worked out before the hero is added, so the team's count of 0, 1 and 2 gives
        // slots 1, 2 and 3, which `addTeam` accepts.
        team.add({.heroID = id,
                  .level = static_cast<std::uint8_t>(hero.level),
                  .skinID = hero.skin,
                  .rageSkillID = skill.rageSkillID,
                  .rageSkillEnhanced = skill.enhanced,
                  .slot = static_cast<std::uint8_t>(team.count() + 1),
                  .maxLife = static_cast<std::uint8_t>(hero.maxHp),
                  .initialMaxRage = static_cast<std::uint8_t>(hero.startRage)});
    }
    return team;
}

} // namespace

GameVariant threeVsThreeVariant() {
    return {.name = "3v3",
            .type = GameTypeThreeVsThree,
            .make = [](GameEnvironment environment,
                       const std::any& lineUp) -> std::unique_ptr<LocalGame> {
                // Read before the environment is moved, so a line-up of the wrong type throws with
                // nothing yet built.
                const auto& teams = lineUpOf<TeamLineUp>(lineUp);
                return std::make_unique<PVC3v3GameServer>(std::move(environment), teams.own,
                                                          teams.opponent);
            },
            .drawLineUp = [](const GameTables&, const PlayerProfile& account,
                             GameRandom& random) -> std::any {
                const IdList heroes = shuffledHeroes(account, random);
                // The teams are the two ends of one shuffled list. From six heroes on the ends do
                // not overlap, and `first` and `last` need at least three.
                auto own = teamOf(std::span(heroes).first(std::size_t{kTeamSize}), account, random);
                auto opponent =
                    teamOf(std::span(heroes).last(std::size_t{kTeamSize}), account, random);
                return TeamLineUp{std::move(own), std::move(opponent)};
            }};
}

} // namespace grumbleton
