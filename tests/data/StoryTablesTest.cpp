/*
 * Checks the story maps with their stages, tasks and star milestones, and the reading of a single
 * task file. Helpers build small plists, SetUp supplies a map of seven tasks, and each test adds
 * its own files before it calls loadAllData. Progress then goes in as a string with one digit per
 * task, and the tests follow it through stars, opened stages, unlocked modes and prizes. As in the
 * other tables, a reload must keep the same objects and their progress.
 */
#include "data/CardTable.h"
#include "data/FakeDataFiles.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/RPGInitData.h"
#include "data/StoryTable.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Mode = RPGUnlockGameModeEnum;

// Builds one stage for each count, so {3, 2, 2} gives stage_1 to stage_3 with seven tasks in all.
// The tasks are identical, which leaves their position in the map as the only thing that tells
// them apart.
Plist mapWithTasks(std::initializer_list<std::size_t> taskCounts) {
    Plist map = Plist::dictionary();
    for (const std::size_t count : taskCounts) {
        const std::vector<Plist> tasks(count, dictionaryOf({{"pos", "{10.5, -20}"}}));
        // The number comes from the stages already present plus one, so names start at stage_1 and
        // run without gaps.
        map.set("stage_" + std::to_string(map.count() + 1),
                dictionaryOf({{"tasklist", Plist::array(tasks)}}));
    }
    return map;
}

// One milestone row: the stars it needs, the mode it opens, and a value that carries the hero or
// rage skill ID for modes that need one.
Plist unlockAt(const char* stars, const char* mode, const char* value = "0") {
    return dictionaryOf({{"RPGStarNumber", stars},
                         {"UnLockModeEnumValue", listOf({mode})},
                         {"RPGRewardValue", listOf({value})}});
}

class StoryTables : public testing::Test, public FakeDataFiles {
protected:
    // Only prepares the file and does not load it, so that each test can replace the map or add
    // files first.
    void SetUp() override { files["rpgmap.plist"] = mapWithTasks({3, 2, 2}); }

    /// One letter per task: o for open, - for closed; a capital O starts an open stage.
    std::string openTasks() const {
        std::string text;
        for (const RPGStageInfo& stage : map.getStageList()) {
            for (const RPGTaskInfo& task : stage.getTasklist()) {
                // The capital needs both the first task and its stage to be open. A first task
                // that is open in a closed stage shows as a small o.
                const char open = task.getTaskId() == 1 && stage.getIsOpen() ? 'O' : 'o';
                text += task.getIsOpened() ? open : '-';
            }
        }
        return text;
    }

    // Bound before any load has run, so loading has to fill these objects in place; replacing them
    // would leave the references dangling.
    StoryTable& story = data.story();
    RPGSharedMemory& map = *story.getRPGSharedMemory(GameType::Story);
    const LevelClockInfo& locks = *data.modes().getLevelClockInfo();
};

TEST_F(StoryTables, ProgressOpensTasksAndStages) {
    data.loadAllData();
    // Each digit holds up to three stars as bits, and a higher bit brings the lower ones: 2
    // becomes 3 and 4 becomes 7, so 241 is saved as 371 with 2 + 3 + 1 stars. Short input is
    // padded with zeros to seven digits, a character such as x counts as 0, and the eighth digit
    // is cut off.
    const struct {
        // In the case 1x1 the third task has a star but stays closed, because the second is not
        // done. The fourth opens after the third, yet its stage stays closed, hence the small o.
        const char* progress;
        const char* saved;
        const char* open;
        int stars;
        int newestStage;
    } cases[] = {
        {"71", "7100000", "Ooo----", 4, 1},       {"", "0000000", "O------", 0, 1},
        {"241", "3710000", "OooO---", 6, 2},      {"1x1", "1010000", "Oo-o---", 2, 1},
        {"11111119", "1111111", "OooOoOo", 7, 3},
    };
    // The cases run one after another on the same map, so each update must also close what the
    // previous one opened: the empty string takes 71 back to a single open task.
    for (const auto& [progress, saved, open, stars, newestStage] : cases) {
        SCOPED_TRACE(progress);
        story.updateRPGProcessInfo(progress, GameType::Story);
        EXPECT_EQ(story.getRPGProcessInfo(GameType::Story), saved);
        EXPECT_EQ(openTasks(), open);
        EXPECT_EQ(story.starCount(GameType::Story), stars);
        EXPECT_EQ(map.getNewestStageID(), newestStage);
    }
    // Progress for the tower must not reach the story map, which keeps the 7 stars of the last
    // case.
    story.updateRPGProcessInfo("", GameType::Tower);
    EXPECT_EQ(map.getRPGGottenStarCount(), 7);
}

TEST_F(StoryTables, TasksAreWalkedAcrossStages) {
    // Arrives before any task exists, so it has to be kept and applied once the map is loaded.
    // Otherwise the newest task below would not be 2.
    story.setLocalRPGProgressInfo("1");
    data.loadAllData();
    const auto next = [this](int stage, int task) {
        // Starts as the answer for no next task. The pair is -1, -1 after the last task of the
        // last stage and for a stage that does not exist.
        std::pair found{-1, -1};
        map.getNextStageIDAndTaskID(stage, task, &found.first, &found.second);
        return found;
    };
    EXPECT_EQ(next(1, 2), std::pair(1, 3));
    EXPECT_EQ(next(1, 3), std::pair(2, 1));
    EXPECT_EQ(next(3, 2), std::pair(-1, -1));
    EXPECT_EQ(next(0, 1), std::pair(-1, -1));
    // Counts tasks from 1 across all stages: 3 + 2 + 2 makes this one the seventh.
    EXPECT_EQ(map.getGameRPGTaskIndexValue(3, 2), 7);
    EXPECT_EQ(map.getTaskInfoStageID(map.getTaskInfoByID(2, 1)), 2);
    EXPECT_EQ(map.getNewestTaskIDInNewestStage(1), 2);
    // Stage 2 is not open yet, so it has no newest task and gives 0.
    EXPECT_EQ(map.getNewestTaskIDInNewestStage(2), 0);
    EXPECT_EQ(map.getTaskInfoByID(1, 1)->getTaskPosInStage(), (StagePoint{10.5f, -20}));
    // Seven tasks with three stars each.
    EXPECT_EQ(story.getGameRPGAllTaskStarTotalNumber(), 21);
}

TEST_F(StoryTables, DecorationsAreReadByTheirType) {
    // Every entry carries a duration and a parameter, so what arrives in the loaded effect depends
    // on its type alone.
    const auto effect = [](const char* type, const char* position) {
        return dictionaryOf({{"effecttype", type},
                             {"effectpos", position},
                             {"effectdur", "3"},
                             {"effectparam", listOf({"0.5"})}});
    };
    files["rpgmap.plist"] = dictionaryOf(
        {{"stage_1", dictionaryOf({{"effectlist", listOf({effect("0", "1,2"), effect("9", ""),
                                                          effect("2", "{100,50}")})}})}});
    data.loadAllData();

    const auto& effects = map.getStageInfoByID(1)->getEffectList();
    // Type 9 is unknown and dropped, which moves the image up to index 1. The assertion guards the
    // indexing below.
    ASSERT_THAT(effects, SizeIs(2));
    // The particle effect keeps a duration of 0 and a default position, although its entry has
    // text for both.
    EXPECT_EQ(std::get<RPGStageParticleSystemEffect>(effects[0]).getEffectDur(), 0);
    EXPECT_EQ(std::get<RPGStageParticleSystemEffect>(effects[0]).getEffectPos(), StagePoint());
    const auto& image = std::get<RPGStageImageEffect>(effects[1]);
    // The x value comes out 55 higher than in the file, while y is unchanged.
    EXPECT_EQ(image.getImagePos(), (StagePoint{155, 50}));
    EXPECT_EQ(image.getEffectParam(0), 0.5f);
    // Only one parameter was given; asking for one past the end gives 0.
    EXPECT_EQ(image.getEffectParam(1), 0);
}

TEST_F(StoryTables, StarsOpenModesHeroesAndRageSkills) {
    files["HeroCardInfo.plist"] =
        dictionaryOf({{"HeroCard", listOf({dictionaryOf({{"HeroCardID", "1"}})})}});
    files["RageSkillInfo.plist"] = listOf({dictionaryOf({{"RageSkillID", "43"}})});
    files["ModeSelectDetailInfo.plist"] = dictionaryOf({{"PVC8PeopleUnlockLevel", "1"}});
    // Milestones are keyed by star number and the first row for a number wins. The second row for
    // 2 stars, with mode 5, is therefore dropped, which leaves that mode unlocked from the start.
    // Hero 99 has no record, so granting that row must not fail.
    files["RPGUnlockRewardInfo.plist"] =
        listOf({unlockAt("9", "6"), unlockAt("1", "6"), unlockAt("2", "7", "1"), unlockAt("2", "5"),
                unlockAt("3", "7", "99"), unlockAt("4", "8", "43")});
    data.loadAllData();
    // Stars 9 and 1 both name this mode. The milestones are walked in star order, so the last one
    // is 9, although its row stands first in the file.
    EXPECT_EQ(story.getSpecifiedGameModeNeedRPGStarNumber(Mode::SpecialCards), 9) << "the last row";
    EXPECT_EQ(story.getRageSkillUnlockNeedStarNumberByRageSkillID(43), 4);
    EXPECT_TRUE(locks.getGameMissionBtnClockLevelFlag()) << "its row repeats a star number";
    EXPECT_FALSE(locks.getGameSpecifiedCardBtnClockFlag());
    EXPECT_FALSE(locks.getPVC8PeopSelectedModeClockLevelFlag());

    story.updateRPGProcessInfo("7", GameType::Story);
    // With 3 stars these are the milestones at 1, 2 and 3, reached but not yet granted, and the
    // next one ahead at 4. The one at 9 is still too far off.
    EXPECT_THAT(story.getRewardOrUnlockNodeInfoByCurrentPlayerGotStarNumber(GameType::Story, 1),
                SizeIs(4));
    // Grants the three reached milestones, so only the one at 4 is left over.
    story.updateRPGUnlockRewardCompleteStatusByLatestRPGProgressInfo();
    EXPECT_THAT(story.getRewardOrUnlockNodeInfoByCurrentPlayerGotStarNumber(GameType::Story, 1),
                SizeIs(1));
    // The milestone at 1 star already opens the mode, despite the 9 reported above. The rage skill
    // needs 4 stars and stays locked.
    EXPECT_TRUE(locks.getGameSpecifiedCardBtnClockFlag());
    EXPECT_TRUE(data.heroes().getSingleHeroDetailInfo(1)->getHeroBoughtStatus());
    EXPECT_FALSE(data.cards()
                     .getSingleGameRageSkillInfoByGameRageSkillID(43)
                     ->getRageSkillWhetherUnlockFlag());
    story.checkCurrentGameModeBtnSpriteUnLockStatus();
    EXPECT_TRUE(locks.getPVC8PeopSelectedModeClockLevelFlag());
}

TEST_F(StoryTables, BothStoriesKeepTheirProgressThroughALanguageChange) {
    // The second and third entries name the files of the festival's map and its prizes, without
    // the extension.
    files["GameNodeInfo0.plist"] = listOf({dictionaryOf(
        {{"NodeId", "wxrpkvyycr"}, {"AdditionalInfo", listOf({"task", "fair", "prizes"})}})});
    files["fair.plist"] = mapWithTasks({2});
    files["prizes.plist"] = listOf({unlockAt("2", "1"), unlockAt("3", "2")});
    data.loadAllData();
    story.updateRPGProcessInfo("7", GameType::Story);
    story.updateRPGProcessInfo("3", GameType::FestivalStory);
    const RPGTaskInfo* task = map.getTaskInfoByID(1, 1);
    // Kept across the reload together with the task pointer; both must still point at the live
    // records afterwards.
    const RPGUnlockRewardInfo* prize = &story.milestones(GameType::FestivalStory).at(2);
    reload();

    EXPECT_EQ(map.getTaskInfoByID(1, 1), task);
    EXPECT_EQ(task->getStarCount(), 3);
    // The festival map has two tasks, so its progress is padded to two digits and not to the seven
    // of the main story.
    EXPECT_EQ(story.getRPGProcessInfo(GameType::FestivalStory), "30");
    // Stops the test here if the record has moved, before the old pointer is read.
    ASSERT_EQ(&story.milestones(GameType::FestivalStory).at(2), prize);
    // The digit 3 is worth two stars, which reaches the prize at 2 but not the one at 3.
    EXPECT_TRUE(prize->getRewardOrUnlockCompleteFlag());
    EXPECT_FALSE(story.milestones(GameType::FestivalStory).at(3).getRewardOrUnlockCompleteFlag());
}

TEST_F(StoryTables, ATaskFileGivesSeatsTextsAndTheGuideScript) {
    // All items carry the same wait, text and gesture, so any difference in the loaded operations
    // comes from their type.
    const auto item = [](const char* type, const char* id) {
        return dictionaryOf({{"RPGTaskGuildType", type},
                             {"id", id},
                             {"wait", "0.5"},
                             {"DialogueTxt", "hello"},
                             {"GestureType", "4"}});
    };
    // Task files hold keys such as hello, and the texts come from this table.
    files["GameString.plist"] = dictionaryOf({{"hello", "Good evening"}});
    files["task.plist"] = dictionaryOf({
        {"id", "010"},
        {"AdditionalConditions", listOf({"hello"})},
        {"SuccessCondition", dictionaryOf({{"id", "3"}, {"Pram2", "7"}})},
        {"PlayerInfo", listOf({dictionaryOf({{"SeatNum", "1"}, {"RoleStatus", "1"}}),
                               dictionaryOf({{"StartHandCards", listOf({"17", "65554"})}})})},
        {"RPGGuildFlowPathList",
         listOf({dictionaryOf({{"TriggerEventType", "3"},
                               {"TriggerRound", "-1"},
                               {"OperationList", listOf({item("6", "8"), item("9", "1"),
                                                         item("2", "1"), item("5", "9")})}})})},
    });
    data.loadAllData();
    // Built only after the load, since the texts are looked up through data.
    const RPGInitData task(data, "task.plist");

    EXPECT_EQ(task.getTaskID(), "010");
    EXPECT_THAT(task.getAdditionalConditions(), ElementsAre("Good evening"));
    EXPECT_EQ(task.getStar3Condition().getPram2(), 7);
    // 65554 is 65536 + 18, and only the low 16 bits are kept, which gives card 18.
    EXPECT_THAT(task.getRPGPlayerInfo(0)->getStartHandCards(), ElementsAre(17, 18));
    EXPECT_TRUE(task.getRPGPlayerInfo(0)->getShowRoleStatus());
    // The second player has no role status in the file and counts as hidden; an index past the
    // last player gives null.
    EXPECT_FALSE(task.getRPGPlayerInfo(1)->getShowRoleStatus());
    EXPECT_EQ(task.getRPGPlayerInfo(2), nullptr);

    ASSERT_TRUE(task.isRPGGuild());
    const RPGGuildFlowPath& step = task.getGuildFlowPathList().at(0);
    // A trigger round of -1 fits any round, so 12 is accepted. The row says nothing about the last
    // argument, and then 0 matches while 1 does not.
    EXPECT_TRUE(step.appliesTo(3, 12, 0));
    EXPECT_FALSE(step.appliesTo(3, 12, 1));
    ASSERT_THAT(step.getOperationList(), SizeIs(3)) << "the unknown type is dropped";
    EXPECT_EQ(step.getOperationList()[0]->getWait(), 0.5f);
    EXPECT_EQ(step.getOperationList()[1]->getWait(), 0) << "a lock never waits";
    // Item 8 does have a text in the file, but operations of its type give none. Item 9 gives its
    // text, yet not its gesture: the 4 is left out and -1 is reported.
    EXPECT_EQ(task.getRPGGuildDialogContentAsID(8), "") << "that item shows no bubble";
    EXPECT_EQ(task.getRPGGuildDialogContentAsID(9), "Good evening");
    EXPECT_EQ(task.getRPGGuildDialogDataAsID(9)->getGestureType(), -1);

    // A file that does not exist gives an empty task with no guide and no players, not an
    // exception.
    const RPGInitData missing(data, "absent.plist");
    EXPECT_FALSE(missing.isRPGGuild());
    EXPECT_THAT(missing.getRPGPlayerInfoArr(), IsEmpty());
}

} // namespace
} // namespace grumbleton
