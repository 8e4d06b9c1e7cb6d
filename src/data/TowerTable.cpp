/*
 * Turns the tower's plist rows into floors, bosses and rewards, and answers questions about them.
 * Each boss keeps a pointer back to the tower data, through which it looks up a floor when asked
 * for its skills there. Reading may be repeated: floors and bosses are updated in place, while the
 * reward list is replaced as a whole.
 */
#include "data/TowerTable.h"

#include <set>

#include "data/DataSource.h"
#include "data/GameStringTable.h"
#include "data/HeroTable.h"

namespace grumbleton {
namespace {

PagodaTowerInfo readFloor(const DataRow& row) {
    PagodaTowerInfo floor;
    // The flags come as numbers, and a value other than 0 means open. Their order matters, since
    // place n here governs place n of the boss's skill list.
    for (const int isOpen : row.integers<int>("SkillOpen")) {
        floor.SkillOpen.add(isOpen != 0);
    }
    floor.additionalRage = row.integer("additionalRage");
    floor.additionalHp = row.integer("additionalHp");
    floor.additionalCard = row.integer("additionalCard");
    floor.OpenRage = row.integer("OpenRage") != 0;
    floor.rageLevel = row.integer("rageLevel");
    floor.BossLevel = row.integer("BossLevel");
    floor.VarezoHeroRelivePrice = row.integer("VarezoHeroRelivePrice");
    floor.VarezoHeroRestructuringPrice = row.integer("VarezoHeroRestructuringPrice");
    floor.bossHeroID = row.integer<std::uint16_t>("VarezoFloorBossID");
    for (const DataRow& supply : row.rows("VarezoFloorSupplyList")) {
        floor.supplies.add({.supplyID = supply.integer<std::uint16_t>("SupplyID"),
                            .amount = supply.integer<std::uint8_t>("SupplyAmount")});
    }
    return floor;
}

} // namespace

// Walks the boss's own skill list and keeps the places that the floor marks as open. With skills
// 11, 12, 13 and flags 1, 0 the result is just 11: the second is closed, and the third has no
// flag, which counts as closed. Without a tower the loop never starts.
ArrayList<std::uint32_t> PVCPagodaBossInfo::getSpecifiedHeroSkillIDList(
    std::uint8_t floorIndex) const {
    const PagodaTowerInfo* floor = tower_ ? tower_->getPagodaTowerInfo(floorIndex) : nullptr;
    ArrayList<std::uint32_t> skills;
    for (int place = 0; floor && place < getHeroSkillIDList().count(); ++place) {
        if (floor->SkillOpen.hasIndex(place) && floor->SkillOpen.at(place)) {
            skills.add(getHeroSkillIDList().at(place));
        }
    }
    return skills;
}

void PagodaInitData::read(const DataSource& source, HeroTable& heroes) {
    readBosses(source, heroes);
    const std::vector<DataRow> rows = source.rows("PagodaTowerInfo.plist");
    // Resizing a deque at its end leaves references to the remaining floors valid, and the
    // transform then overwrites them in place. A shorter file destroys the floors past its end.
    floors_.resize(rows.size());
    std::ranges::transform(rows, floors_.begin(), readFloor);
}

void PagodaInitData::readBosses(const DataSource& source, HeroTable& heroes) {
    std::set<std::uint32_t> seen;
    for (const DataRow& row : source.rows("PagodaBossInfo.plist")) {
        const auto id = row.integer<std::uint32_t>("BossCardID");
        // The first row of an id wins within one reading. The set is local, so a later reading
        // updates the same records again.
        if (!seen.insert(id).second) {
            continue;
        }
        PVCPagodaBossInfo& boss = bosses_.obtain(id).record;
        boss.setTable(&heroes);
        boss.setTower(this);
        boss.setHeroCardID(id);
        boss.setHeroSkillIDList(row.integers<std::uint32_t>("BossSkillList"));
        boss.setHeroDefaultSkinID(row.integer<std::uint32_t>("heroSkin"));
        boss.setHeroCardName(source.strings().getUiStringForKey(row.plainText("BossCardName")));
        // Copies the name set just above, so it has to follow that call.
        boss.setHeroShortName(boss.getHeroCardName());
        boss.setHeroCardSkillImageName(row.plainText("BossCardSkillImageName"));
        boss.setHeroMaxHp(row.integer<std::uint32_t>("BossMaxHp"));
        boss.setCurrentHeroPracticeLevel(row.integer<std::uint8_t>("BossLevel"));
        boss.setBossDefaultRageSkillID(row.integer<std::uint16_t>("BossRageSkill"));
    }
}

const PagodaTowerInfo* PagodaInitData::getPagodaTowerInfo(int index) const {
    const auto place = static_cast<std::size_t>(index);
    return index >= 0 && place < floors_.size() ? &floors_[place] : nullptr;
}

TowerTable::TowerTable(HeroTable& heroes) : heroes_(heroes) {
    // Hands out the address of a member, so this table must stay where it is for as long as the
    // hero table uses it.
    heroes_.setTowerData(&tower_);
}

void TowerTable::initCurrentGamePagodaDetailDataInfo(const DataSource& source) {
    tower_.read(source, heroes_);
}

void TowerTable::readGameVarezoDetailInfoByPlist(const DataSource& source) {
    ArrayList<TowerFloorDetail> floors;
    for (const DataRow& row : source.rows("PVCPagodaModeRewardInfo.plist")) {
        const BattleReward reward{row.integer<std::uint32_t>("PVCPagodaModeRewardExpNumber"),
                                  row.integer<std::uint32_t>("PVCPagodaModeRewardGoldNumber"),
                                  row.integer<std::uint32_t>("PVCPagodaModeRewardDiamondNumber")};
        floors.add({reward, row.plainText("PVCVarezoBackgroundImageName"),
                    row.plainText("PVCVarezoBossBackgroundImageName")});
    }
    setGameVarezoDetailInfoArray(std::move(floors));
}

BattleReward TowerTable::totalReward(int passedFloors) const {
    const ArrayList<TowerFloorDetail>& floors = getGameVarezoDetailInfoArray();
    BattleReward total;
    // A count beyond the last floor is cut to the list's length, and one below 1 adds nothing.
    // With gold of 10, 20 and 30, two passed floors add 30 and five add 60.
    for (int index = 0; index < std::min(passedFloors, floors.count()); ++index) {
        total.experience += floors.at(index).reward.experience;
        total.gold += floors.at(index).reward.gold;
        total.diamonds += floors.at(index).reward.diamonds;
    }
    return total;
}

} // namespace grumbleton
