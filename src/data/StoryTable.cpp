/*
 * Reads the star milestones and maps of the normal and festival stories and turns the stars won
 * into unlocked modes, heroes and rage skills. Stars come from each story's map, and milestones
 * are kept in maps sorted by star number, which the searches rely on. The layout rows must be
 * loaded before either read, because they name the festival files. Milestones should be read
 * before the maps are built, since building ends by setting the mode locks from them. Only the
 * normal story's stars open anything; festival milestones are just listed and marked.
 */
#include "data/StoryTable.h"

#include <array>

#include "data/CardTable.h"
#include "data/DataSource.h"
#include "data/HeroTable.h"
#include "data/LayoutTable.h"
#include "data/ModeTable.h"

namespace grumbleton {
namespace {

// Positions in the labels of the festival row; position 0 holds the prefix that storyTaskFile
// uses.
constexpr std::size_t kFestivalMapLabel = 1;
constexpr std::size_t kFestivalMilestonesLabel = 2;

// Ties a mode to the setter of its lock flag, so that checking all locks and opening a single one
// share the same table.
struct StarLock {
    RPGUnlockGameModeEnum mode;
    void (LevelClockInfo::*setOpen)(bool);
};

// Only modes opened by stars belong here. Modes that depend on the number of heroes owned are
// handled in checkCurrentGameModeBtnSpriteUnLockStatus.
constexpr std::array<StarLock, 6> kStarLocks = {{
    {RPGUnlockGameModeEnum::PracticeFivePlayers, &LevelClockInfo::setPVC5PeopLeModeClockLevelFlag},
    {RPGUnlockGameModeEnum::PracticeOneVersusOne,
     &LevelClockInfo::setPVC1V1PeopLeModeClockLevelFlag},
    {RPGUnlockGameModeEnum::Tower, &LevelClockInfo::setPVP5PeopLeModeClockLevelFlag},
    {RPGUnlockGameModeEnum::OneVersusOne, &LevelClockInfo::setPVP1V1PeopLeModeClockLevelFlag},
    {RPGUnlockGameModeEnum::DailyTasks, &LevelClockInfo::setGameMissionBtnClockLevelFlag},
    {RPGUnlockGameModeEnum::SpecialCards, &LevelClockInfo::setGameSpecifiedCardBtnClockFlag},
}};

bool isStory(GameType type) {
    return type == GameType::Story || type == GameType::FestivalStory;
}

// The complete flag is not in the row, so a freshly read milestone has to be marked again from the
// player's stars.
RPGUnlockRewardInfo readMilestone(const DataRow& row) {
    RPGUnlockRewardInfo milestone;
    milestone.setRPGStarNumber(row.integer<std::uint16_t>("RPGStarNumber"));
    milestone.setRewardUnlockOrFlag(row.flag("RewardUnlockOrFlag"));
    milestone.setUnLockModeEnumValueArrayList(
        row.integers<RPGUnlockGameModeEnum>("UnLockModeEnumValue"));
    milestone.setRPGRewardType(row.integer<GameRewardType>("RPGRewardType"));
    milestone.setRPGRewardValue(row.integers<std::uint16_t>("RPGRewardValue"));
    milestone.setRPGRewardID(row.integer<std::uint16_t>("RPGRewardID"));
    milestone.setRPGRewardImage(row.readStringForPlistKey("RPGRewardImage"));
    milestone.setRPGRewardText(row.readStringForPlistKey("RPGRewardText"));
    // Without this key the scale keeps its default of 1.
    if (row.has("RPGRewardImageScale")) {
        milestone.setRPGRewardImageScale(row.real("RPGRewardImageScale"));
    }
    return milestone;
}

/// Milestones that stay keep their addresses.
void readMilestones(const std::vector<DataRow>& rows, StoryTable::Milestones& milestones) {
    StoryTable::Milestones fresh;
    for (const DataRow& row : rows) {
        const RPGUnlockRewardInfo milestone = readMilestone(row);
        // When two rows have the same star number, the first one wins.
        fresh.try_emplace(milestone.getRPGStarNumber(), milestone);
    }
    // Erasing only the star numbers that are gone, then assigning over the rest, keeps the map
    // nodes in place. Clearing the map instead would leave dangling the pointers that
    // getAllRPGUnlockRewardInfo has handed out.
    std::erase_if(milestones, [&](const auto& entry) { return !fresh.contains(entry.first); });
    for (auto& [stars, milestone] : fresh) {
        milestones[stars] = std::move(milestone);
    }
}

} // namespace

// The same row cannot both open and give: RewardUnlockOrFlag decides which of the two its values
// mean.
bool RPGUnlockRewardInfo::opens(RPGUnlockGameModeEnum mode) const {
    return !getRewardUnlockOrFlag() && getUnLockModeEnumValueArrayList().contains(mode);
}

bool RPGUnlockRewardInfo::gives(GameRewardType type) const {
    return getRewardUnlockOrFlag() && getRPGRewardType() == type;
}

std::uint16_t RPGUnlockRewardInfo::firstRewardValue() const {
    return getRPGRewardValue().empty() ? 0 : getRPGRewardValue().front();
}

void StoryTable::readRPGUnlockRewardInfoByPlist(const DataSource& source) {
    readMilestones(source.rows("RPGUnlockRewardInfo.plist"), normal_.milestones);
    const std::string festival = festivalFile(kFestivalMilestonesLabel);
    // With no festival file the empty row list removes every festival milestone.
    readMilestones(festival.empty() ? std::vector<DataRow>() : source.rows(festival),
                   festival_.milestones);
    // The reload has overwritten the complete flags. Before the first build there are no stars to
    // mark them from.
    if (mapsAreBuilt_) {
        markReachedMilestones();
    }
}

void StoryTable::RPGStageInfoVectorInit(const DataSource& source) {
    normal_.map.read(source.dictionary("rpgmap.plist"));
    const std::string festival = festivalFile(kFestivalMapLabel);
    festival_.map.read(festival.empty() ? DataRow() : source.dictionary(festival));
    // The local texts are loaded once only. Loading them on a later rebuild would put them over
    // progress that updateRPGProcessInfo has brought in since.
    if (!mapsAreBuilt_) {
        normal_.map.updateRPGStatusFromString(getLocalRPGProgressInfo());
        festival_.map.updateRPGStatusFromString(getLocalFestivalRPGProgressInfo());
        mapsAreBuilt_ = true;
    }
    checkCurrentGameModeBtnSpriteUnLockStatus();
    cards_.checkCurrentPlayerSpecifiedCardUnLockStatus();
}

// Changes the map alone. Lock flags and complete flags stay as they are until the methods that set
// them are called.
void StoryTable::updateRPGProcessInfo(std::string_view progress, GameType type) {
    if (isStory(type)) {
        story(type).map.updateRPGStatusFromString(progress);
    }
}

std::string StoryTable::getRPGProcessInfo(GameType type) const {
    return isStory(type) ? story(type).map.getRPGStatusForSave() : std::string();
}

std::uint16_t StoryTable::getGameRPGAllTaskStarTotalNumber() const {
    return static_cast<std::uint16_t>(normal_.map.maxStarCount());
}

std::map<std::uint16_t, RPGUnlockRewardInfo*> StoryTable::getAllRPGUnlockRewardInfo(GameType type) {
    std::map<std::uint16_t, RPGUnlockRewardInfo*> pointers;
    for (auto& [stars, milestone] : story(type).milestones) {
        pointers[stars] = &milestone;
    }
    return pointers;
}

ArrayList<RPGUnlockRewardInfo*> StoryTable::getRewardOrUnlockNodeInfoByCurrentPlayerGotStarNumber(
    GameType type, std::uint32_t extraStars) {
    // The sum is made in 64 bits so that a large extraStars cannot wrap. With 10 stars won and 3
    // extra, an unmarked milestone at 12 is listed and one at 15 is not.
    const std::uint64_t reach = std::uint64_t{starCount(type)} + extraStars;
    ArrayList<RPGUnlockRewardInfo*> reached;
    for (auto& [stars, milestone] : story(type).milestones) {
        if (stars <= reach && !milestone.getRewardOrUnlockCompleteFlag()) {
            reached.add(&milestone);
        }
    }
    return reached;
}

// Also clears the flag of milestones above the star count, and opens nothing, unlike
// updateRPGUnlockRewardCompleteStatusByLatestRPGProgressInfo.
void StoryTable::markReachedMilestones() {
    for (const GameType type : {GameType::Story, GameType::FestivalStory}) {
        const std::uint16_t won = starCount(type);
        for (auto& [stars, milestone] : story(type).milestones) {
            milestone.setRewardOrUnlockCompleteFlag(won >= stars);
        }
    }
}

void StoryTable::updateRPGUnlockRewardCompleteStatusByLatestRPGProgressInfo() {
    const std::uint16_t won = starCount(GameType::Story);
    for (auto& [stars, milestone] : normal_.milestones) {
        // Milestones come in rising star order, so none after this one can be reached either.
        if (stars > won) {
            break;
        }
        // Reward rows are marked complete below without giving anything here. Each mode of an
        // opening row gets the same first reward value, which only heroes and rage skills use as
        // an id.
        if (!milestone.getRewardUnlockOrFlag()) {
            for (const RPGUnlockGameModeEnum mode : milestone.getUnLockModeEnumValueArrayList()) {
                open(mode, milestone.firstRewardValue());
            }
        }
        milestone.setRewardOrUnlockCompleteFlag(true);
    }
}

// Flags are set both ways, so a lock closes again if the stars or heroes no longer suffice. A mode
// that no milestone opens needs 0 stars and is therefore open.
void StoryTable::checkCurrentGameModeBtnSpriteUnLockStatus() {
    LevelClockInfo& locks = *modes_.getLevelClockInfo();
    const std::uint16_t won = starCount(GameType::Story);
    for (const StarLock& lock : kStarLocks) {
        (locks.*lock.setOpen)(won >= getSpecifiedGameModeNeedRPGStarNumber(lock.mode));
    }
    // The remaining modes count the heroes owned against the levels held in the lock record
    // itself.
    const int owned = heroes_.getAlreadyPurchaseHeroCountNumber();
    locks.setPVC8PeopSelectedModeClockLevelFlag(owned >= locks.getPVC8PeopleUnlockLevel());
    locks.setPVP5PeopSelectedModeClockLevelFlag(owned >= locks.getPVP5PeopleUnlockLevel());
    locks.setPVP8PeopSelectedModeClockLevelFlag(owned >= locks.getPVP8PeopleUnlockLevel());
    locks.setPVP1V1FreeModeUnlockLevelFlag(owned >= locks.getPVP1V1FreeModeUnlockLevel());
    locks.setPVP1V1RankModeUnlockLevelFlag(owned >= locks.getPVP1V1RankModeUnlockLevel());
}

std::uint16_t StoryTable::getSpecifiedGameModeNeedRPGStarNumber(RPGUnlockGameModeEnum mode) const {
    return starsOfLast([mode](const RPGUnlockRewardInfo& row) { return row.opens(mode); });
}

std::uint16_t StoryTable::getHeroUnlockNeedStarNumberByHeroID(std::uint16_t hero) const {
    return starsOfLast([hero](const RPGUnlockRewardInfo& row) {
        return row.gives(GameRewardType::Hero) && row.firstRewardValue() == hero;
    });
}

// One milestone can enhance several kinds of card, so the whole value list is searched, not just
// its first entry as for heroes.
std::uint16_t StoryTable::getCardEnhanceNeedStarNumberByGeneralCardID(std::uint16_t kind) const {
    return starsOfLast([kind](const RPGUnlockRewardInfo& row) {
        return row.gives(GameRewardType::CardEnhancement) && row.getRPGRewardValue().contains(kind);
    });
}

std::uint16_t StoryTable::getRageSkillUnlockNeedStarNumberByRageSkillID(
    std::uint16_t rageSkillID) const {
    return starsOfLast([rageSkillID](const RPGUnlockRewardInfo& row) {
        return row.opens(RPGUnlockGameModeEnum::RageSkill) && row.firstRewardValue() == rageSkillID;
    });
}

std::string StoryTable::festivalFile(std::size_t label) const {
    const GameNodeInfo* row = layouts_.findGameNodeInfo(kFestivalFilesRow);
    const std::string stem = row ? row->labelText(label) : std::string();
    return stem.empty() ? stem : stem + ".plist";
}

// Ascending order makes the last match the highest: if milestones at 5 and 12 both match, the
// result is 12.
std::uint16_t StoryTable::starsOfLast(
    const std::function<bool(const RPGUnlockRewardInfo&)>& matches) const {
    std::uint16_t needed = 0;
    for (const auto& [stars, milestone] : normal_.milestones) {
        if (matches(milestone)) {
            needed = stars;
        }
    }
    return needed;
}

// An id with no hero or rage skill record is passed over. Modes that are neither of these nor in
// kStarLocks, such as Manual, change nothing.
void StoryTable::open(RPGUnlockGameModeEnum mode, std::uint16_t id) {
    if (mode == RPGUnlockGameModeEnum::Hero) {
        if (HeroCardInfo* hero = heroes_.getSingleHeroDetailInfo(id)) {
            hero->setHeroBoughtStatus(true);
        }
    } else if (mode == RPGUnlockGameModeEnum::RageSkill) {
        if (GameRageSkillInfo* skill = cards_.getSingleGameRageSkillInfoByGameRageSkillID(id)) {
            skill->setRageSkillWhetherUnlockFlag(true);
        }
    }
    for (const StarLock& lock : kStarLocks) {
        if (lock.mode == mode) {
            (modes_.getLevelClockInfo()->*lock.setOpen)(true);
        }
    }
}

} // namespace grumbleton
