/*
 * Reads the data tables once and turns them into plain values for a game: the rules of heroes and
 * bosses, the local player's profile, and one floor of the tower. The rule tables do all their
 * reading in the constructor and afterwards only look things up in their own members. The profile
 * and the floor are simple records, filled in one go and returned by value.
 */
#include "rules/hosts/DataSnapshots.h"

#include <stdexcept>

#include "data/CardTable.h"
#include "data/GameTables.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "data/LayoutTable.h"
#include "data/ModeTable.h"
#include "data/TowerTable.h"

namespace grumbleton {
namespace {

// The highest level worked out in advance. Level 0 counts too, so the arrays by level have 31
// places.
constexpr int kTopLevel = 30;

HeroId idOf(const HeroCardInfo& hero) {
    return static_cast<HeroId>(hero.getHeroCardID());
}

IdList narrowed(const ArrayList<std::uint32_t>& ids) {
    return IdList(ids.begin(), ids.end());
}

// `byId_` points into `heroes_` of the same object, so a copy would point into the original. It is
// therefore built in place by make_shared and shared from there.
class TablesSnapshot final : public RuleTables {
public:
    explicit TablesSnapshot(const GameTables& tables)
        : threshold_(tables.modes().getPveAIPlayerGetAbilityThresholdValue()) {
        // Heroes go in first and tower bosses second, into the same map. A boss with the id of a
        // hero replaces that hero's rules: if hero 40 has 4 life and boss 40 has 8, hero(40)
        // reports 8.
        for (const HeroCardInfo& hero : tables.heroes().all()) {
            add(hero, tables);
        }
        for (const HeroCardInfo& boss :
             tables.tower().getCurrentGamePagodaDetailDataInfo()->bosses()) {
            add(boss, tables);
        }
        for (const PVCBufferInfo& buff : tables.cards().getPVCBuffList()) {
            buffs_.push_back({static_cast<SkillId>(buff.abilityID), buff.pvcAllow == 1});
        }
        // The computer and the set-up ask for heroes all through a game: by their ids' places.
        for (const auto& [id, entry] : heroes_) {
            // Filled only after the last add. With ids 2 and 5 the vector grows to 3 and then to 6
            // places, and places 0, 1, 3 and 4 stay null.
            if (byId_.size() <= id) {
                byId_.resize(std::size_t{id} + 1U, nullptr);
            }
            byId_[id] = &entry;
        }
    }

    const HeroRules& hero(HeroId hero) const override { return entryOf(hero).rules; }

    // Levels outside the table take the nearest one in it: 35 reads level 30, and -1 reads level
    // 0.
    const ComputerHeroRules& computerHero(HeroId hero, int level) const override {
        return entryOf(hero).byLevel[static_cast<std::size_t>(std::clamp(level, 0, kTopLevel))];
    }

    // The level is compared as given, not clamped. If 7 is needed, level 6 gives false and level 7
    // true; a kind with no level stored is false at every level. A kind beyond ANYCARD makes `at`
    // throw std::out_of_range.
    bool isCardEnhanceable(CARDDETAILTYPE kind, HeroId hero, int level) const override {
        const std::optional<int>& needed = entryOf(hero).enhancementLevels.at(kind);
        return needed && level >= *needed;
    }

    std::uint32_t computerAbilityThreshold() const override { return threshold_; }
    const std::vector<Buff>& buffs() const override { return buffs_; }

private:
    struct Entry {
        HeroRules rules;
        std::array<ComputerHeroRules, kTopLevel + 1> byLevel;
        /// By card kind; nothing when no level unlocks the enhanced form.
        std::array<std::optional<int>, ANYCARD + 1> enhancementLevels;
    };

    void add(const HeroCardInfo& hero, const GameTables& tables) {
        const HeroLevelTable& levels = tables.heroLevels();
        const HeroId id = idOf(hero);
        Entry& entry = heroes_[id];
        entry.rules = {static_cast<int>(hero.getHeroMaxHp()), narrowed(hero.getHeroSkillIDList())};
        for (std::uint8_t level = 0; level <= kTopLevel; ++level) {
            // Filled by position, so the order must match the fields of ComputerHeroRules. These
            // are the computer's values; profileOf asks for the player's own through different
            // calls.
            entry.byLevel[level] = {
                levels.getSpecifiedAIHeroAlreadyUnlockMaxLimitBloodValue(id, level),
                levels.getSpecifiedAIHeroAlreadyUnlockMaxRageInitValue(id, level),
                levels.getSpecifiedGameAIHeroAllPossibleSelectRageAbilityInfo(id, level).elements(),
                tables.heroes().getSpecifiedGameHeroBottomFrameEnumValue(id, level)};
        }
        for (std::uint16_t kind = 0; kind <= ANYCARD; ++kind) {
            // The status at level 0 decides what is stored. Enhanced from the start becomes 0,
            // which every level from 0 up satisfies; Locked takes its unlock level from the table;
            // any other status leaves the place empty.
            const auto atFirst =
                levels.getGeneralCardEnhanceStatusNeumByGeneralCardIDAndHeroID(kind, id, 0);
            if (atFirst == GeneralCardEnhanceStatusNeum::Enhanced) {
                entry.enhancementLevels[kind] = 0;
            } else if (atFirst == GeneralCardEnhanceStatusNeum::Locked) {
                entry.enhancementLevels[kind] =
                    levels.getGeneralCardUnlockLevelByGeneralCardIDAndHeroID(kind, id);
            }
        }
    }

    const Entry& entryOf(HeroId hero) const {
        // The bounds test must come before the index. Both branches are lvalues of the same const
        // type, so the result refers to a stored entry and not to a temporary, and stays valid as
        // long as the snapshot does.
        return hero < byId_.size() && byId_[hero] != nullptr ? *byId_[hero] : unknown_;
    }

    // A map, because its entries stay where they are as others are added, which the pointers in
    // `byId_` rely on.
    std::map<HeroId, Entry> heroes_;
    /// Each entry of `heroes_` at its id's place; null where there is none.
    std::vector<const Entry*> byId_;
    // Stands in for ids that were never added, so a lookup gives default rules with no enhanced
    // cards instead of failing.
    Entry unknown_{};
    std::uint32_t threshold_;
    std::vector<Buff> buffs_;
};

HeroProfile profileOf(const HeroCardInfo& hero, const GameTables& tables) {
    const HeroLevelTable& levels = tables.heroLevels();
    const HeroId id = idOf(hero);
    const std::uint8_t level = hero.getCurrentHeroPracticeLevel();
    // Designated initialisers must follow the order in which HeroProfile declares its fields. The
    // life and rage calls take only the id, while the frame and rage skills are asked for at the
    // hero's practice level.
    return {.owned = hero.getHeroBoughtStatus(),
            .inPool = hero.isObtainable(),
            .level = level,
            .skin = static_cast<std::uint16_t>(hero.getHeroDefaultSkinID()),
            .maxHp = levels.getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(id),
            .startRage = levels.getSpecifiedHeroAlreadyUnlockMaxRageInitValue(id),
            .frame = tables.heroes().getSpecifiedGameHeroBottomFrameEnumValue(id, level),
            .rageSkills =
                levels.getSpecifiedHeroAllPossibleSelectRageAbilityInfo(id, level).elements()};
}

} // namespace

std::shared_ptr<const RuleTables> snapshotRuleTables(const GameTables& tables) {
    return std::make_shared<TablesSnapshot>(tables);
}

PlayerProfile snapshotProfile(const GameTables& tables) {
    PlayerProfile profile{.tutorialProgress = tables.layouts().getGameNodeInfoIndex()};
    for (const HeroCardInfo& hero : tables.heroes().all()) {
        profile.heroes[idOf(hero)] = profileOf(hero, tables);
    }
    for (const GameRageSkillInfo& skill : tables.cards().allRageSkills()) {
        if (skill.getRageSkillWhetherEnhancedFlag()) {
            profile.enhancedRageSkills.push_back(skill.getRageSkillID());
        }
    }
    return profile;
}

TowerFloor snapshotTowerFloor(const GameTables& tables, HeroId bossId, int index) {
    const PagodaInitData& tower = *tables.tower().getCurrentGamePagodaDetailDataInfo();
    const PagodaTowerInfo* floor = tower.getPagodaTowerInfo(index);
    const PVCPagodaBossInfo* boss = tower.getBossInfoForId(bossId);
    // Both lookups give null for something unknown, and both results are used below. Inside
    // gameOrNull this exception ends as a logged line and a null game.
    if (floor == nullptr || boss == nullptr) {
        throw std::invalid_argument("the tower has no such floor or boss");
    }
    // The boss's own life and the floor's extra are added, so 8 and 3 give 11, but the starting
    // rage is the floor's value alone. The skills are those the boss has for this floor's index.
    return {.index = index,
            .boss = bossId,
            .skin = static_cast<std::uint16_t>(boss->getHeroDefaultSkinID()),
            .level = floor->BossLevel,
            .frame = tables.heroes().getSpecifiedGameHeroBottomFrameEnumValue(
                bossId, static_cast<std::uint8_t>(floor->BossLevel)),
            .maxHp = static_cast<int>(boss->getHeroMaxHp()) + floor->additionalHp,
            .startRage = floor->additionalRage,
            .extraCards = floor->additionalCard,
            .skills = narrowed(boss->getSpecifiedHeroSkillIDList(static_cast<std::uint8_t>(index))),
            .hasRage = floor->OpenRage,
            .rageSkill = boss->getBossDefaultRageSkillID(),
            .rageLevel = floor->rageLevel};
}

} // namespace grumbleton
