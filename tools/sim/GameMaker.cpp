/*
 * Turns a seed into a game of one variant. The constructor snapshots the rule tables and a new
 * account and works out what each hero earns at each level, so that makeVeteran mostly copies.
 * make() draws the account, the line-up and, where floors were set, the tower floor from one
 * random sequence in that order, so reordering these steps changes the game a seed gives. Games
 * share the rules snapshot, and can reuse one veteran account in turn, which the mutex guards
 * while it is rebuilt.
 */
#include "tools/sim/GameMaker.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include "data/GameTables.h"
#include "data/RPGInitData.h"
#include "data/TowerTable.h"
#include "rules/hosts/DataSnapshots.h"
#include "rules/variants/GameVariants.h"
#include "rules/variants/PVCPagodaGameServer.h"

namespace grumbleton {
namespace {

// The Earned array in the header has 31 entries, for levels 0 to 30, so the two must change
// together.
constexpr int kTopLevel = 30;
constexpr int kTutorialFinished = 2;
constexpr std::uint32_t kVeteranLordship = 20000;

} // namespace

const std::map<std::string, LocalGameType>& GameMaker::variants() {
    static const std::map<std::string, LocalGameType> names = [] {
        std::map<std::string, LocalGameType> named;
        for (const GameVariant& variant : gameVariants()) {
            if (!variant.name.empty()) {
                named.emplace(variant.name, variant.type);
            }
        }
        return named;
    }();
    return names;
}

GameMaker::GameMaker(const GameTables& tables, LocalGameType type, std::string taskFile,
                     int heroLevel)
    : tables_(tables),
      type_(type),
      taskFile_(std::move(taskFile)),
      heroLevel_(heroLevel),
      rules_(snapshotRuleTables(tables)),
      newAccount_(snapshotProfile(tables)) {
    for (const auto& [id, hero] : newAccount_.heroes) {
        // Entries follow the order of the account's heroes, since makeVeteran walks both in step
        // without looking up an id.
        Earned& earned = earnedByLevel_.emplace_back();
        for (int level = 0; level <= kTopLevel; ++level) {
            earned[static_cast<std::size_t>(level)] = rules_->computerHero(id, level);
            for (auto& option : earned[static_cast<std::size_t>(level)].rageSkills) {
                option.bought = option.unlocked;
            }
        }
    }
}

void GameMaker::setTowerFloors(int first, int last) {
    const auto count = static_cast<int>(
        tables_.tower().getCurrentGamePagodaDetailDataInfo()->getTowerInfo().size());
    // With 10 floors, 3 to 10 passes, while 0 to 5 and 3 to 11 throw and leave the earlier range
    // in place.
    if (first < 1 || last < first || last > count) {
        throw std::invalid_argument("no such floors");
    }
    firstTowerFloor_ = first;
    lastTowerFloor_ = last;
}

int GameMaker::seatCount() const {
    const GameVariant* variant = findGameVariant(type_);
    return variant != nullptr ? variant->seatCount : 5;
}

std::shared_ptr<const PlayerProfile> GameMaker::account(GameRandom& random) const {
    if (type_ == GameTypeStory && heroLevel_ == 0) {
        return std::make_shared<PlayerProfile>(newAccount_);
    }
    const std::scoped_lock lock(veteranMutex_);
    // A count above 1 means that a game still holds the account, so that game keeps it and a fresh
    // copy is made here. The returned pointer is copied before the lock is released, so the next
    // caller sees it counted.
    if (!veteran_ || veteran_.use_count() > 1) {
        veteran_ = std::make_shared<PlayerProfile>(newAccount_);
        // The old pointers lead into the account just replaced.
        veteranHeroes_.clear();
        for (auto& [id, hero] : veteran_->heroes) {
            veteranHeroes_.push_back(&hero);
        }
    }
    makeVeteran(random);
    return veteran_;
}

// The caller must hold veteranMutex_, as this writes to the shared account.
void GameMaker::makeVeteran(GameRandom& random) const {
    // Who owns every hero and has bought whatever its level unlocks.
    PlayerProfile& profile = *veteran_;
    profile.tutorialProgress = kTutorialFinished;
    profile.lordshipPoints = type_ == GameTypeStory ? 0 : kVeteranLordship;
    // The heroes are those of the new account, in the same order.
    auto earnedByLevel = earnedByLevel_.begin();
    bool bought = false;
    for (HeroProfile* hero : veteranHeroes_) {
        bought = bought || !hero->owned;
        hero->owned = true;
        hero->level = heroLevel_ > 0 ? heroLevel_ : 1 + random.index(kTopLevel);
        // A heroLevel of 40 stays the hero's level but earns what level 30 does, where the table
        // ends.
        const ComputerHeroRules& earned =
            (*earnedByLevel++)[static_cast<std::size_t>(std::clamp(hero->level, 0, kTopLevel))];
        hero->maxHp = earned.maxHp;
        hero->startRage = earned.startRage;
        // Every level lists the same rage skills, so they are mostly copied over in place.
        if (hero->rageSkills.size() == earned.rageSkills.size()) {
            static_assert(std::is_trivially_copyable_v<PlayerPossibleSelectRageAbilityInfo>);
            std::memcpy(hero->rageSkills.data(), earned.rageSkills.data(),
                        earned.rageSkills.size() * sizeof(PlayerPossibleSelectRageAbilityInfo));
        } else {
            hero->rageSkills = earned.rageSkills;
        }
    }
    if (bought) {
        profile.roster.forget();
    }
}

std::unique_ptr<LocalGame> GameMaker::make(std::uint32_t seed, GameEnvironment environment) const {
    // Not the game's own sequence, so that the line-up says nothing about the shuffle.
    GameRandom random(~seed, nullptr);
    environment.tables = rules_;
    environment.profile = account(random);
    environment.seed = seed;
    environment.computerPlaysHumans = true;
    const GameVariant* variant = findGameVariant(type_);
    if (variant == nullptr) {
        throw std::invalid_argument("no variant plays that type of game");
    }
    std::any lineUp;
    if (type_ == GameTypeStory) {
        // std::any_cast needs the exact type, so the const here is part of what a reader of the
        // line-up must name.
        lineUp =
            std::shared_ptr<const RPGInitData>(std::make_shared<RPGInitData>(tables_, taskFile_));
    } else if (variant->drawLineUp) {
        lineUp = variant->drawLineUp(tables_, *environment.profile, random);
    }
    if (type_ == GameTypeTower && firstTowerFloor_ > 0) {
        const auto& floors = tables_.tower().getCurrentGamePagodaDetailDataInfo()->getTowerInfo();
        // Floors count from 1 and rows from 0: floors 3 to 5 give 2 plus 0 to 2, so rows 2 to 4.
        const int index =
            firstTowerFloor_ - 1 + random.index(lastTowerFloor_ - firstTowerFloor_ + 1);
        auto climb = std::any_cast<TowerClimb>(lineUp);
        // The rest of the drawn climb stays as it was.
        climb.floor = snapshotTowerFloor(
            tables_, floors.at(static_cast<std::size_t>(index)).bossHeroID, index);
        lineUp = std::move(climb);
    }
    return variant->make(std::move(environment), lineUp);
}

} // namespace grumbleton
