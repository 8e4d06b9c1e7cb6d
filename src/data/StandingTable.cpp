/*
 * Loads VIP levels, lordship levels, ranking reward bands and mode rewards from plists and answers
 * questions about them. VIP and lordship levels are kept in maps by level, and searches over VIP
 * levels rely on ascending order to find the lowest that fits. Ranking bands keep the order of
 * their rows, which decides both their index and which band catches a rank that none covers. The
 * medal table has to be loaded before the bands, since each band picks up its medal's image name
 * while it is read. Lookups differ in what they give for an unknown value: null, an empty record,
 * 0, a default image or the last band.
 */
#include "data/StandingTable.h"

#include "data/DataSource.h"
#include "data/Lookup.h"
#include "data/MedalTable.h"

namespace grumbleton {
namespace {

constexpr int kBaseSpecialCardUses = 3;

GamePlayerVIPLevelInfo readVipLevel(const DataRow& row) {
    GamePlayerVIPLevelInfo level;
    // The order runs from the smallest exchange to the largest. An exchange's position in
    // ShopTable::goldExchanges is its index here, so the two orders must agree.
    level.setExchangeBonuses({row.real("300DiamondConvertGoldAdditionPercentage"),
                              row.real("1000DiamondConvertGoldAdditionPercentage"),
                              row.real("3000DiamondConvertGoldAdditionPercentage"),
                              row.real("5000DiamondConvertGoldAdditionPercentage")});
    level.setDailyTaskRewardAdditionPercentage(row.real("DailyTaskRewardAdditionPercentage"));
    level.setGameAcademyExpRewardAdditionPercentage(
        row.real("GameAcademyExpRewardAdditionPercentage"));
    level.setGameManualCrossStageBuyHeroFlag(row.flag("GameManualCrossStageBuyHeroFlag"));
    level.setGameVarezoHeroRestructuringFlag(row.flag("GameVarezoHeroRestructuringFlag"));
    level.setGameManualUnlockHeroHeroID(row.integer<std::uint16_t>("GameManualUnlockHeroHeroID"));
    level.setPlayerVIPImageName(row.plainText("PlayerVIPImageName"));
    level.setSpecifiedCardAdditionTimes(row.integer<std::uint8_t>("SpecifiedCardAdditionTimes"));
    level.setPlayerVIPValue(row.integer<std::uint32_t>("PlayerVIPValue"));
    return level;
}

LordshipLevelRewardInfo readLordshipLevel(const DataRow& row) {
    LordshipLevelRewardInfo level;
    level.setLordshipLevel(row.integer<std::uint8_t>("LordshipLevel"));
    level.setLordshipValue(row.integer<std::uint32_t>("LordshipValue"));
    level.setLordshipImageName(row.readStringForPlistKey("LordshipImageName"));
    level.setLordshipRewardImageName(row.readStringForPlistKey("LordshipRewardImageName"));
    level.setLordshipRewardDiamondValue(row.integer<std::uint16_t>("LordshipRewardDiamondValue"));
    level.setLordshipRewardGoldValue(row.integer<std::uint16_t>("LordshipRewardGoldValue"));
    level.setLordshipRewardExpAdditionValue(
        row.integer<std::uint16_t>("LordshipRewardExpAdditionValue"));
    level.setLordshipFirstWinRewardValue(row.integer<std::uint16_t>("LordshipFirstWinRewardValue"));
    return level;
}

// Turns the rows of either ranking plist into bands in row order; bandOfRank depends on that
// order.
StandingTable::RankingBands readBands(const std::vector<DataRow>& rows, const MedalTable& medals) {
    StandingTable::RankingBands bands;
    for (const DataRow& row : rows) {
        // The reference is good only for this pass, because the next emplace_back may move the
        // whole vector.
        GameStandardRankingRewardInfo& band = bands.emplace_back();
        band.setRankingRangeMin(row.integer("RankingRangeMin"));
        band.setRankingRangeMax(row.integer("RankingRangeMax"));
        band.setEverydayRewards(row.integer("EverydayRewards"));
        band.setCompetitionSeasonOverRewards(row.integer("CompetitionSeasonOverRewards"));
        band.setMedalID(row.integer<std::uint32_t>("RawardMedalID"));
        const GameMedalInfo* medal =
            medals.getSingleGameMedalInfo(static_cast<std::uint8_t>(band.getMedalID()));
        // Medal id 0 means that the band grants no medal. In that case, or when the medal is
        // unknown, the image name is left unset.
        if (band.getMedalID() > 0 && medal != nullptr) {
            band.setMedalImageName(medal->getMedalImageName());
        }
    }
    return bands;
}

// Returns the first band whose inclusive range holds the rank, so an earlier row wins where ranges
// overlap. With bands 1 to 0, 2 to 10 and 11 to 50, rank 1 gets the first, rank 7 the second and
// rank 60 the third.
const GameStandardRankingRewardInfo* bandOfRank(const StandingTable::RankingBands& bands,
                                                int rank) {
    for (const GameStandardRankingRewardInfo& band : bands) {
        const int first = band.getRankingRangeMin();
        // A maximum of 0 marks a band for a single rank; taken literally, it would make the range
        // empty.
        const int last = band.getRankingRangeMax() == 0 ? first : band.getRankingRangeMax();
        if (first <= rank && rank <= last) {
            return &band;
        }
    }
    // A rank outside every range, be it 0, in a gap or past the end, gets the last band, so the
    // last row must hold the rewards meant for everyone else. Null comes back only when no bands
    // are loaded.
    return bands.empty() ? nullptr : &bands.back();
}

} // namespace

void StandingTable::readGamePlayerVIPLevelPrivilegeDescriptionInfoByPlist(
    const DataSource& source) {
    // The level is the row's position and not a column: the first row is level 1, the second level
    // 2. Inserting or reordering rows in the plist renumbers the levels.
    std::uint8_t level = 0;
    for (const DataRow& row : source.rows("GamePlayerVIPLevelInfo.plist")) {
        // Row 256 would wrap the counter from 255 to 0, so reading stops there and level 0 never
        // gets a record.
        if (++level == 0) {
            break; // Levels are one byte.
        }
        vipLevels_.emplace(level, readVipLevel(row));
    }
}

void StandingTable::readGameLordshipLevelRewardDetailInfoByPlist(const DataSource& source) {
    for (const DataRow& row : source.rows("GameLordshipLevelRewardDetailInfo.plist")) {
        const LordshipLevelRewardInfo level = readLordshipLevel(row);
        // Here the level comes from the row itself, so row order does not matter. For a repeated
        // level the first row stays.
        lordshipLevels_.emplace(level.getLordshipLevel(), level);
    }
}

void StandingTable::readStandardRankingSeasonRewardInfoByPlist(const DataSource& source,
                                                               const MedalTable& medals) {
    // The whole vector is replaced, so band pointers handed out earlier must not be kept across a
    // read.
    standardBands_ = readBands(source.rows("StandardRankdetailInfo.plist"), medals);
}

void StandingTable::readAsynchronous3v3RankModeSeasonRewardInfoByPlist(const DataSource& source,
                                                                       const MedalTable& medals) {
    teamBands_ = readBands(source.rows("Asynchronous3v3RankRewardDetailInfo.plist"), medals);
}

void StandingTable::readGamePVPModeRewardInfoByPlist(const DataSource& source) {
    settlementRewards_.clear();
    for (const DataRow& row : source.rows("GamePVPModeRewardInfo.plist")) {
        GamePVPModeRewardInfo& reward = settlementRewards_.emplace_back();
        reward.setGamePVPModeEnumValue(row.integer<GameRoomMode>("GamePVPModeEnumValue"));
        reward.setGamePVPModeRewardID(row.integer<std::uint32_t>("GamePVPModeRewardID"));
        reward.setGamePVPModeRewardImageInfo(row.plainText("GamePVPModeRewardImageInfo"));
        reward.setGamePVPModeRewardTipInfo(row.readStringForPlistKey("GamePVPModeRewardTipInfo"));
    }
}

// Level 0 has no row, so a player without VIP gets an empty record, as does a level past the last
// row.
GamePlayerVIPLevelInfo
StandingTable::getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(
    std::uint8_t level) const {
    return copyOrEmpty(findRecord(vipLevels_, level));
}

// The heroes come in ascending order of the level that unlocks them. A hero id of 0 marks a level
// that unlocks none and is skipped.
ArrayList<std::uint16_t> StandingTable::getVIPUnlockHeroIDArrayList() const {
    ArrayList<std::uint16_t> heroes;
    for (const auto& [level, privileges] : vipLevels_) {
        if (privileges.getGameManualUnlockHeroHeroID() != 0) {
            heroes.add(privileges.getGameManualUnlockHeroHeroID());
        }
    }
    return heroes;
}

// Ascending order makes this the lowest level that unlocks the hero; 0 means that no level does.
// Pass a real hero id, as 0 is what levels without a hero store.
std::uint8_t StandingTable::getSpecifiedHeroUnlockNeedPlayerVIPLevel(std::uint16_t heroID) const {
    for (const auto& [level, privileges] : vipLevels_) {
        if (privileges.getGameManualUnlockHeroHeroID() == heroID) {
            return level;
        }
    }
    return 0;
}

// An unknown level, 0 included, adds nothing and leaves the base of 3 uses; a level with 2
// additional times allows 5.
std::uint8_t StandingTable::specialCardUseLimit(std::uint8_t vipLevel) const {
    const GamePlayerVIPLevelInfo* privileges = findRecord(vipLevels_, vipLevel);
    return static_cast<std::uint8_t>(
        kBaseSpecialCardUses +
        (privileges != nullptr ? privileges->getSpecifiedCardAdditionTimes() : 0));
}

const LordshipLevelRewardInfo*
StandingTable::getGameSingleLordshipLevelRewardDetailInfoByLordshipLevel(int level) const {
    return findRecord(lordshipLevels_, static_cast<std::uint8_t>(level));
}

std::string StandingTable::lordshipImageName(int level) const {
    const LordshipLevelRewardInfo* record =
        getGameSingleLordshipLevelRewardDetailInfoByLordshipLevel(level);
    return record != nullptr ? record->getLordshipImageName() : "ui_icon_lordship_00.png";
}

// The index is the band's zero-based row position, not a rank, and null past the end lets a caller
// step through the bands until it stops.
const GameStandardRankingRewardInfo* StandingTable::getStandardRankingSeasonRewardInfo(
    std::uint8_t index) const {
    return index < standardBands_.size() ? &standardBands_[index] : nullptr;
}

const GameStandardRankingRewardInfo* StandingTable::getCurrentPlayerStandardRankingRewardInfo(
    int rank) const {
    return bandOfRank(standardBands_, rank);
}

// Follows the same rules as the standard ranking, but over the bands of the 3v3 plist.
const GameStandardRankingRewardInfo* StandingTable::getAsynchrous3v3PlayerStandardRankingRewardInfo(
    int rank) const {
    return bandOfRank(teamBands_, rank);
}

// Mode and reward id are matched together; null when no row has both.
const GamePVPModeRewardInfo* StandingTable::getSingleGamePVPModeRewardInfoByRewardIDAndGameMode(
    GameRoomMode mode, std::uint32_t rewardID) const {
    return findRecordIf(settlementRewards_, [=](const GamePVPModeRewardInfo& reward) {
        return reward.getGamePVPModeEnumValue() == mode &&
               reward.getGamePVPModeRewardID() == rewardID;
    });
}

// Finds the lowest level whose restructuring flag is set. Since 0 is the answer for no such level,
// level 0 itself is not allowed to match.
std::uint8_t StandingTable::towerRestructuringVipLevel() const {
    for (const auto& [level, privileges] : vipLevels_) {
        if (level > 0 && privileges.getGameVarezoHeroRestructuringFlag()) {
            return level;
        }
    }
    return 0;
}

} // namespace grumbleton
