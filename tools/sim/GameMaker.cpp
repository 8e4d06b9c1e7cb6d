#include "tools/sim/GameMaker.h"

#include <span>

#include "data/GameTables.h"
#include "data/RPGInitData.h"
#include "data/TowerTable.h"
#include "rules/hosts/DataSnapshots.h"
#include "rules/variants/PVC1V1GameServer.h"
#include "rules/variants/PVC3v3GameServer.h"
#include "rules/variants/PracticeGames.h"
#include "rules/variants/RPGGame.h"

namespace grumbleton {
namespace {

constexpr int kTopLevel = 30;
constexpr int kTutorialFinished = 2;
constexpr std::uint32_t kVeteranLordship = 20000;
constexpr std::size_t kTeamSize = 3;

IdList shuffledHeroes(const PlayerProfile& account, GameRandom& random) {
    IdList heroes = account.ownedHeroes();
    random.shuffle(heroes);
    return heroes;
}

PVC3v3GameServer::Team teamOf(std::span<const HeroId> heroes, const PlayerProfile& account,
                              GameRandom& random) {
    PVC3v3GameServer::Team team;
    for (const HeroId id : heroes) {
        const HeroProfile& hero = account.heroes.at(id);
        RageSkillOptions skills = hero.rageSkills;
        std::erase_if(skills, [](const auto& option) { return !option.bought; });
        const auto skill =
            skills.empty() ? PlayerPossibleSelectRageAbilityInfo{} : random.pick(skills);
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

std::unique_ptr<LocalGame> teamBattle(const GameEnvironment& environment, GameRandom& random) {
    const PlayerProfile& account = *environment.profile;
    const IdList heroes = shuffledHeroes(account, random);
    const auto own = teamOf(std::span(heroes).first(kTeamSize), account, random);
    const auto opponent = teamOf(std::span(heroes).last(kTeamSize), account, random);
    return std::make_unique<PVC3v3GameServer>(environment, own, opponent);
}

std::unique_ptr<LocalGame> towerFloor(const GameEnvironment& environment, const GameTables& tables,
                                      GameRandom& random) {
    const PagodaInitData& tower = *tables.tower().getCurrentGamePagodaDetailDataInfo();
    IdList bosses;
    for (const HeroCardInfo& boss : tower.bosses()) {
        bosses.push_back(static_cast<HeroId>(boss.getHeroCardID()));
    }
    const HeroId boss = random.pick(bosses);
    const int floor = random.index(static_cast<int>(tower.getTowerInfo().size()));
    const IdList heroes = shuffledHeroes(*environment.profile, random);
    PVCPagodaGameServer::Heroes climbers;
    for (const HeroId hero : std::span(heroes).first(kTeamSize)) {
        climbers.push_back(
            {hero, static_cast<std::uint8_t>(environment.profile->heroes.at(hero).maxHp)});
    }
    return std::make_unique<PVCPagodaGameServer>(
        environment, snapshotTowerFloor(tables, boss, floor), std::move(climbers));
}

} // namespace

const std::map<std::string, LocalGameType>& GameMaker::variants() {
    static const std::map<std::string, LocalGameType> names{{"standard5", GameTypeFiveStandard},
                                                            {"standard8", GameTypeEightStandard},
                                                            {"rage5", GameTypeFiveRage},
                                                            {"rage8", GameTypeEightRage},
                                                            {"duel", GameTypeDuel},
                                                            {"tower", GameTypeTower},
                                                            {"3v3", GameTypeThreeVsThree}};
    return names;
}

GameMaker::GameMaker(const GameTables& tables, LocalGameType type, std::string taskFile,
                     int heroLevel)
    : tables_(tables),
      type_(type),
      taskFile_(std::move(taskFile)),
      heroLevel_(heroLevel),
      rules_(snapshotRuleTables(tables)),
      newAccount_(snapshotProfile(tables)) {}

int GameMaker::seatCount() const {
    return type_ == GameTypeEightStandard || type_ == GameTypeEightRage ? 8 : 5;
}

PlayerProfile GameMaker::account(GameRandom& random) const {
    PlayerProfile profile = newAccount_;
    if (type_ == GameTypeStory && heroLevel_ == 0) {
        return profile;
    }
    // A veteran, who owns every hero and has bought whatever its level unlocks.
    profile.tutorialProgress = kTutorialFinished;
    profile.lordshipPoints = type_ == GameTypeStory ? 0 : kVeteranLordship;
    for (auto& [id, hero] : profile.heroes) {
        hero.owned = true;
        hero.level = heroLevel_ > 0 ? heroLevel_ : 1 + random.index(kTopLevel);
        ComputerHeroRules earned = rules_->computerHero(id, hero.level);
        hero.maxHp = earned.maxHp;
        hero.startRage = earned.startRage;
        hero.rageSkills = std::move(earned.rageSkills);
        for (auto& option : hero.rageSkills) {
            option.bought = option.unlocked;
        }
    }
    return profile;
}

std::unique_ptr<LocalGame> GameMaker::make(std::uint32_t seed, GameEnvironment environment) const {
    // Not the game's own sequence, so that the line-up says nothing about the shuffle.
    GameRandom random(~seed, nullptr);
    environment.tables = rules_;
    environment.profile = std::make_shared<PlayerProfile>(account(random));
    environment.seed = seed;
    environment.computerPlaysHumans = true;
    switch (type_) {
    case GameTypeFiveStandard:
        return std::make_unique<PVC5StandardGame>(environment);
    case GameTypeEightStandard:
        return std::make_unique<PVC8StandardGame>(environment);
    case GameTypeEightRage:
        return std::make_unique<PVC8RageGame>(environment);
    case GameTypeDuel:
        return std::make_unique<PVC1V1GameServer>(environment);
    case GameTypeThreeVsThree:
        return teamBattle(environment, random);
    case GameTypeTower:
        return towerFloor(environment, tables_, random);
    case GameTypeStory:
        return std::make_unique<RPGGame>(environment,
                                         std::make_shared<RPGInitData>(tables_, taskFile_));
    default:
        return std::make_unique<PVC5RageGame>(environment);
    }
}

} // namespace grumbleton
