// Every task of the baked campaign: what it names exists, and it can be won.

#include <gmock/gmock.h>

#include <set>

#include "data/CardTable.h"
#include "data/GameTables.h"
#include "data/HeroTable.h"
#include "data/RPGInitData.h"
#include "data/SceneryTable.h"
#include "data/StoryRules.h"
#include "data/StoryTable.h"
#include "tools/sim/Simulation.h"

namespace grumbleton {
namespace {

// The four values that pick a task. The file is left out when one is listed and filled in by
// add().
struct Task {
    GameType type;
    int stage;
    int number;
    int difficulty;
    std::string file = {};
};

/// The kind that each guided play asks for.
const std::map<int, CARDDETAILTYPE> kGuidedKinds{
    {0, BASH},        {2, DODGE},         {3, BEER},     {15, BLUFF},
    {32, PICKPOCKET}, {34, ARMWRESTLING}, {47, RAMPAGE}, {48, EXPIREDCLOAKINGDEVICE},
    {52, STIMPACK},   {56, BASH},         {60, TRAY}};
// Steps with these ids ask for no particular card. Any id that is neither here nor among the
// guided kinds fails checkGuide().
const std::set<int> kGuidedControls{1, 4, 8, 24, 51};

class Campaign : public testing::Test {
protected:
    // Lists the whole campaign for the tests to walk. The tables must be loaded first, since add()
    // looks up the file name in them.
    Campaign() {
        tables_.loadAllData();
        // Stage 0 is listed by hand: the prologue at difficulty 0, then five drills at difficulty
        // 1.
        add({GameType::Story, 0, 1, 0});
        for (int drill = 0; drill <= 4; ++drill) {
            add({GameType::Story, 0, drill, 1});
        }
        for (const GameType type : {GameType::Story, GameType::FestivalStory}) {
            for (const RPGStageInfo& stage :
                 tables_.story().getRPGSharedMemory(type)->getStageList()) {
                const bool three = hasDifficulties(type, stage.getStageID());
                for (int number = 1; number <= stage.getTaskCount(); ++number) {
                    // Stages with difficulties are listed at 1, 2 and 3, the others once at 0. A
                    // stage of four tasks gives twelve entries or four.
                    for (const int difficulty : three ? std::vector{1, 2, 3} : std::vector{0}) {
                        add({type, stage.getStageID(), number, difficulty});
                    }
                }
            }
        }
    }

    void add(Task task) {
        task.file =
            storyTaskFile(tables_.layouts(), task.type, task.stage, task.number, task.difficulty);
        tasks_.push_back(task);
    }

    // Seats are numbered from 0 without gaps, and exactly one of them holds the boss. A missing
    // seat ends this check early, as the lines after it read from the seat.
    void checkSeats(const RPGInitData& setup) {
        EXPECT_EQ(setup.getRPGPlayerInfoArr().count(), setup.getGamePlayerCount());
        int bosses = 0;
        for (int number = 0; number < setup.getGamePlayerCount(); ++number) {
            const RPGInitPlayerData* seat = setup.getRPGPlayerInfo(number);
            ASSERT_NE(seat, nullptr);
            bosses += seat->getAssignedRole() == GameRoleLord ? 1 : 0;
            for (const std::uint16_t hero : seat->getSelectHeroIDList()) {
                EXPECT_NE(tables_.heroes().getSingleHeroDetailInfo(hero), nullptr) << hero;
            }
            for (const std::uint16_t skill : seat->getRageAbilityList()) {
                // 0 passes without a lookup; any other value must be a skill in the card table.
                EXPECT_TRUE(skill == 0 ||
                            tables_.cards().getSingleGameRageSkillInfoByGameRageSkillID(skill))
                    << skill;
            }
        }
        EXPECT_EQ(bosses, 1);
    }

    /// The kinds of all the cards that the task lays out, each of which must be a different one.
    std::set<CARDDETAILTYPE> checkCards(const RPGInitData& setup) {
        // Works on a copy of the draw deck with all starting hands added, so a card that lies both
        // in the deck and in a hand, or in two hands, is caught as a duplicate.
        ArrayList<CardId> cards = setup.getCustomDrawDeck();
        for (const RPGInitPlayerData& seat : setup.getRPGPlayerInfoArr()) {
            cards.addAll(seat.getStartHandCards());
        }
        std::set<CardId> seen;
        std::set<CARDDETAILTYPE> kinds;
        for (const CardId id : cards) {
            const Card card(id);
            EXPECT_TRUE(seen.insert(id).second) << id << " twice";
            EXPECT_NE(tables_.cards().getSingleGeneralCardInfo(card.getCardDetailType()), nullptr);
            EXPECT_TRUE(card.isRed() || card.isBlack()) << id;
            kinds.insert(card.getCardDetailType());
        }
        return kinds;
    }

    static void checkGuide(const RPGInitData& setup, const std::set<CARDDETAILTYPE>& kinds) {
        for (const RPGGuildFlowPath& step : setup.getGuildFlowPathList()) {
            for (const auto& item : step.getOperationList()) {
                if (const auto* bubble = dynamic_cast<RPGTaskGuildDialogData*>(item.get())) {
                    // The lookup by id must return this very object. If two dialogues shared an
                    // id, one of them would fail here.
                    EXPECT_EQ(setup.getRPGGuildDialogDataAsID(bubble->getID()), bubble);
                    EXPECT_NE(bubble->getDialogueTxt(), "");
                    EXPECT_NE(setup.getRPGPlayerInfo(bubble->getSeatNum()), nullptr);
                } else if (const auto* point =
                               dynamic_cast<RPGTaskGuildOperationData*>(item.get())) {
                    // A play that needs a kind of card is possible only if the task lays out such
                    // a card, in a hand or in the deck.
                    const auto play = kGuidedKinds.find(point->getID());
                    EXPECT_TRUE(play != kGuidedKinds.end()
                                    ? kinds.contains(play->second)
                                    : kGuidedControls.contains(point->getID()))
                        << "operation " << point->getID();
                }
            }
        }
    }

    GameTables tables_{GameTables::packagedLoader()};
    std::vector<Task> tasks_;
};

TEST_F(Campaign, EveryTaskNamesRealHeroesCardsTextsAndGuideSteps) {
    // Keeps the test from passing on an empty or shortened list, where the loop would have little
    // to check.
    EXPECT_GE(tasks_.size(), 40U);
    for (const Task& task : tasks_) {
        SCOPED_TRACE(task.file);
        const RPGInitData setup(tables_, task.file);
        EXPECT_NE(setup.getGameBGInfo(), nullptr);
        EXPECT_NE(setup.getGameObjectives(), "");
        // A task may have no additional conditions at all, but at most three, and none may be
        // blank.
        EXPECT_THAT(
            setup.getAdditionalConditions().elements(),
            testing::AllOf(testing::Each(testing::Ne("")), testing::SizeIs(testing::Le(3))));
        // Checks both ways: task "010" has no dialogue, and every other task has some.
        EXPECT_EQ(setup.getGameDialog().empty(), setup.getTaskID() == "010");
        for (const GameDialogInfo& line : setup.getGameDialog()) {
            EXPECT_NE(line.getContent(), "");
            // The speaker has to be one of the two heroes shown beside the text.
            EXPECT_THAT(line.getSpeakHeroID(),
                        testing::AnyOf(line.getLeftHeroID(), line.getRightHeroID()));
            EXPECT_NE(tables_.heroes().getSingleHeroDetailInfo(line.getSpeakHeroID()), nullptr);
        }
        EXPECT_NE(tables_.scenery().getRPGGameLoadingDisplayHeroID(task.type, task.stage,
                                                                   task.number, task.difficulty),
                  0U);
        checkSeats(setup);
        // The kinds are gathered first, as the guide is checked against the cards that the task
        // lays out.
        checkGuide(setup, checkCards(setup));
    }
}

TEST_F(Campaign, EveryTaskEndsAndIsWonOnSomeSeedsAndLessOftenAsTheStoryGoesOn) {
    constexpr int kGames = 40;
    // By stage and difficulty.
    std::map<std::pair<int, int>, double> rates;
    for (const Task& task : tasks_) {
        const bool prologue = task.stage == 0 && task.difficulty == 0;
        SimulationResult result =
            simulate(GameMaker(tables_, GameTypeStory, task.file, 0), {.games = kGames});
        EXPECT_EQ(result.failure, std::nullopt) << task.file;
        EXPECT_EQ(result.finished(), kGames) << task.file;
        // Also checked both ways: the prologue is never won, and each other task is won at least
        // once in its 40 games. Looking up a missing "won" gives 0.
        EXPECT_EQ(result.wins["won"] == 0, prologue) << task.file;
        // Festival tasks stay out because the key holds only stage and difficulty, so they would
        // mix with story stages of the same number.
        if (task.type == GameType::Story && task.stage > 0) {
            const int count = tables_.story()
                                  .getRPGSharedMemory(task.type)
                                  ->getStageInfoByID(task.stage)
                                  ->getTaskCount();
            // Adds up to the mean over the tasks of a stage. Four tasks won 20, 10, 30 and 40
            // times out of 40 give 0.125 + 0.0625 + 0.1875 + 0.25 = 0.625.
            rates[{task.stage, task.difficulty}] += 1.0 * result.wins["won"] / kGames / count;
        }
    }
    using Order = std::vector<std::pair<int, int>>;
    // The first order follows the story at the lowest difficulty of each stage; the other two
    // raise the difficulty within stages 4 and 5. Each rate must be strictly below the one before.
    for (const Order& order : {Order{{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}},
                               Order{{4, 1}, {4, 2}, {4, 3}}, Order{{5, 1}, {5, 2}, {5, 3}}}) {
        for (std::size_t index = 1; index < order.size(); ++index) {
            EXPECT_LT(rates[order[index]], rates[order[index - 1]])
                << testing::PrintToString(order[index]);
        }
    }
}

TEST_F(Campaign, EveryMilestoneFallsOnAStarCountThatThePlayerPassesThrough) {
    const RPGSharedMemory& map = *tables_.story().getRPGSharedMemory(GameType::Story);
    // Three stars for each task before the first stage after the introductory ones. If that stage
    // began at task index 13, the limit would be 3 * 12 = 36.
    const int inThrees = 3 * (map.getGameRPGTaskIndexValue(kLastIntroductoryStage + 1, 1) - 1);
    for (const auto& [stars, milestone] : tables_.story().milestones(GameType::Story)) {
        EXPECT_GT(stars, 0);
        // Up to that limit the count rises three at a time, so with 36 a milestone at 30 is met
        // but one at 31 would be stepped over. Beyond it any count is accepted.
        EXPECT_TRUE(stars > inThrees || stars % 3 == 0) << stars;
    }
}

} // namespace
} // namespace grumbleton
