/*
 * Checks story games from the task to the result: a task is built in memory, a game is made from
 * it, and the test then reads the outcome, the seats and the recorded messages. The fixture keeps
 * the seat descriptions, the scripted player, the recorder and the environment from one game to
 * the next. A test changes those first, then calls makeTask, then run or setUpOnly, because a task
 * takes the seats as they stand at that moment. The last test does without the fixture and puts
 * story skills through a table of short fights.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "data/FakeDataFiles.h"
#include "data/RPGInitData.h"
#include "net/GameSetupMessages.h"
#include "net/LocalMessages.h"
#include "rules/Scenario.h"
#include "rules/ai/Enhancement.h"
#include "rules/game/Invariants.h"
#include "rules/hosts/LocalGameServer.h"
#include "rules/skills/GameSkill.h"
#include "rules/variants/RPGGame.h"

namespace grumbleton::scenario {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Moment = RPGGameTriggerEventType;
using Item = RPGTaskGuildType;

// The id of a condition; with the parameters 0 and 1, as makeTask passes them, it is met by the
// death of the foe in seat 1.
constexpr int kSeatDies = 22;
// With ConditionAtLeast and a number it is met once the turn count gets there: 3 stops an idle
// game at turn count 3, and 1 stops it before a turn is played.
constexpr int kRoundLimit = 1;
constexpr HeroId kHero = 1;

// Task data holds its numbers as decimal text, so the enum goes through int into a string. An item
// that needs no id, such as AwaitDialog, leaves it at 0.
Plist item(Item type, int id = 0) {
    return dictionaryOf(
        {{"RPGTaskGuildType", std::to_string(static_cast<int>(type))}, {"id", std::to_string(id)}});
}

// A step fires when moment, round and seat agree with the game, and -1 agrees with whatever round
// or seat it is. The start of the guide counts as round 0 and seat 8, a seat number that the game
// refuses for a player.
Plist step(Moment moment, int round, int seat, std::initializer_list<Plist> items) {
    return dictionaryOf({{"TriggerEventType", std::to_string(static_cast<int>(moment))},
                         {"TriggerRound", std::to_string(round)},
                         {"TriggerSeatNum", std::to_string(seat)},
                         {"OperationList", listOf(items)}});
}

// What the two parameters mean depends on the id: the round limit takes a comparison and a number,
// kSeatDies two plain numbers.
GameResultCondition condition(int id, int first, int second) {
    GameResultCondition result;
    result.setResultConditionId(id);
    result.setPram1(first);
    result.setPram2(second);
    return result;
}

/// A duel that the human, a lord with a Bash, wins by killing an intruder with one life left.
class StoryGame : public testing::Test {
protected:
    // The human is given no seat number and sits in seat 0. The foe has 1 of its 3 lives, so a
    // single Bash that meets no Dodge or Beer decides the duel. An AI seat gets a null controller;
    // the other one shares `player`, which a test scripts before it calls run.
    StoryGame() {
        for (RPGInitPlayerData* seat : {&human, &foe}) {
            seat->setSelectHeroIDList({kHero});
        }
        human.setStartHandCards({card(BASH)});
        foe.setSeatNum(1);
        foe.setSeatType(1);
        foe.setAssignedRole(GameRoleIntruder);
        foe.setStartMaxHP(3);
        foe.setStartHP(1);
        environment.sink = recorder;
        environment.controllerFor = [this](LocalGame&, GamePlayer& seat) -> SeatController* {
            return seat.isAI() ? nullptr : &player;
        };
        // Checks the rules' invariants at each event the game reports, so a state that is broken
        // halfway and mended by the end still fails the test.
        environment.observer = [](LocalGame& game, const GameEvent&) {
            EXPECT_EQ(findViolation(game), std::nullopt);
        };
    }

    // Id and guide pass through a fake data file, as they have no setter here; the rest is set on
    // the finished object. A later change to human or foe needs a new task to take effect.
    std::shared_ptr<RPGInitData> makeTask(const std::string& id, Plist guide = {}) {
        FakeDataFiles files;
        files.files["task"] = dictionaryOf({{"id", id}, {"RPGGuildFlowPathList", guide}});
        auto task = std::make_shared<RPGInitData>(files.data, "task");
        task->setRPGTimeOut(-1);
        // Thirty Bluffs, so that drawing brings no further Bash, Dodge or Beer: the fight hangs on
        // the starting hands and the script alone.
        task->setCustomDrawDeck(ArrayList<CardId>(IdList(30, card(BLUFF))));
        task->setRPGPlayerInfoArr({human, foe});
        task->setSuccessCondition(condition(kSeatDies, 0, 1));
        // This is how a human without a script loses: nobody has died when the turn count reaches
        // 3.
        task->setFaitureCondition(condition(kRoundLimit, ConditionAtLeast, 3));
        return task;
    }

    // The game has ended when this returns. Recorded messages are cleared first, so counts belong
    // to this run alone. The reference, and whatever seat() returned, is good until the next run
    // replaces the game.
    RPGGame& run(const std::shared_ptr<RPGInitData>& task) {
        recorder->entries.clear();
        game = std::make_unique<RPGGame>(environment, task);
        game->startGame(0, GameRoleNone);
        return *game;
    }

    /// Ends the task before its first turn.
    RPGGame& setUpOnly(const std::shared_ptr<RPGInitData>& task) {
        // Overwrites the winning condition in the caller's task, which is therefore of no use for
        // a full game afterwards. As no draw phase has taken place, hands and rage are just what
        // the set-up gave: the human holds one Bash, not a Bash and drawn cards.
        task->setSuccessCondition(condition(kRoundLimit, ConditionAtLeast, 1));
        return run(task);
    }

    // Needs a game made by run or setUpOnly, and a number that is seated in it, since the result
    // is dereferenced unchecked.
    GamePlayer& seat(int number) { return *game->findPlayerAsSeatNum(number); }

    // Changes a copy and then swaps the pointer, so a holder of the old profile sees no change.
    // The new one applies to games made from now on and stays for the rest of the test.
    void changeProfile(const std::function<void(PlayerProfile&)>& change) {
        auto profile = std::make_shared<PlayerProfile>(*environment.profile);
        change(*profile);
        environment.profile = profile;
    }

    // Turns bubbles and orders into short texts in the order they were sent and skips other
    // messages. A dialog item with id 4 shows up as "bubble 4", an operation item with id 2 as
    // "order 2".
    std::vector<std::string> guideMessages() const {
        std::vector<std::string> seen;
        for (const auto& [message, audience] : recorder->entries) {
            if (const auto* bubble = message->as<LocalServerNoticeClientExcuteBubbleDisplay>()) {
                seen.push_back("bubble " + std::to_string(bubble->getOperateID()));
            } else if (const auto* order = message->as<LocalServerNoticeClientExcuteOperate>()) {
                seen.push_back("order " + std::to_string(order->operationID));
            }
        }
        return seen;
    }

    RPGInitPlayerData human;
    RPGInitPlayerData foe;
    ScriptedController player;
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    GameEnvironment environment = testEnvironment();
    // Declared last and so destroyed first, while the player and the recorder that the game was
    // given still exist.
    std::unique_ptr<RPGGame> game;
};

// The first run has no script and reaches the round limit; the other two kill the foe with the
// Bash. Task "010" is won just like "31" but sends no result message.
TEST_F(StoryGame, EndsByItsConditionsAndOnlyTheOpeningTaskEndsUnannounced) {
    const auto results = [&] {
        return recorder->all<LocalServerNoticeClientRPGGameOverResponse>().size();
    };
    EXPECT_EQ(run(makeTask("31")).getOutcome(), GameOverType::Lost);
    EXPECT_EQ(game->getGameStatData().getTurnCount(), 3);
    EXPECT_EQ(results(), 1U);

    player.script = {play(BASH, 1)};
    EXPECT_EQ(run(makeTask("31")).getOutcome(), GameOverType::Won);
    EXPECT_EQ(results(), 1U);

    player.script = {play(BASH, 1)};
    EXPECT_EQ(run(makeTask("010")).getOutcome(), GameOverType::Won);
    EXPECT_EQ(results(), 0U);
}

// In task "11" the human keeps the 1 of 2 lives set here, and the foe dies with a Beer in hand.
// Once the tutorial progress is 2, the same Bash no longer wins, as the Beer counts, and the human
// has 5 of 6 lives, both four more than the task says.
TEST_F(StoryGame, TheFirstLessonsFixTheLifeAndAllowNoRescueUntilTheTutorialIsDone) {
    human.setStartMaxHP(2);
    human.setStartHP(1);
    foe.setStartHandCards({card(BEER)});
    player.script = {play(BASH, 1)};
    EXPECT_EQ(run(makeTask("11")).getOutcome(), GameOverType::Won);
    EXPECT_EQ(std::pair(seat(0).getCurrentHP(), seat(0).getMaxHP()), std::pair(1, 2));

    changeProfile([](PlayerProfile& profile) { profile.tutorialProgress = 2; });
    player.script = {play(BASH, 1)};
    EXPECT_EQ(run(makeTask("11")).getOutcome(), GameOverType::Lost);
    EXPECT_EQ(std::pair(seat(0).getCurrentHP(), seat(0).getMaxHP()), std::pair(5, 6));
}

TEST_F(StoryGame, SetsTheTableAsTheTaskSays) {
    foe.setSelectHeroSkinIDList({0x8000});
    foe.setAdditionalAbilityList({SkillRPGSpectre});
    foe.setCardStrength(GamePlayer::StrengthNever);
    human.setSelectHeroSkinIDList({777});
    const auto task = makeTask("31");
    // The human's starting Bash is taken out of this deck and not added to it, which leaves Rob,
    // Dodge and Beer, still in the order given.
    task->setCustomDrawDeck({card(ROB), card(BASH), card(DODGE), card(BEER)});
    // An opened card outweighs StrengthNever: the foe may enhance a Beer but not a Bash. A closed
    // card is barred for the human too, who has no such setting.
    task->setAdditionalCardEnhancementOpen({BEER});
    task->setAdditionalCardEnhancementClose({DODGE});
    setUpOnly(task);

    EXPECT_EQ(idsOf(game->piles().pile(CardPiles::Pile::Draw).cards()), (Cards{ROB, DODGE, BEER}));
    EXPECT_EQ(idsOf(seat(0).getAllHandCards()), Cards{BASH});
    EXPECT_EQ(seat(0).getGeneral().getGeneralSkinID(), 777);
    EXPECT_EQ(seat(1).getGeneral().getGeneralSkinID(), 101);
    EXPECT_EQ(seat(0).getHeroLevel(), 5);
    EXPECT_NE(seat(1).findSkillByID(SkillRPGSpectre), nullptr);
    EXPECT_TRUE(ai::isCanEnhancement(BEER, seat(1)));
    EXPECT_FALSE(ai::isCanEnhancement(BASH, seat(1)));
    EXPECT_FALSE(ai::isCanEnhancement(DODGE, seat(0)));
}

// Setting 0 gives neither skill nor rage. The others give the skill at level 2, with 3 rage for
// setting 1 and 5 for settings 2 and 3, so the 9 asked for is not granted in full.
TEST_F(StoryGame, GivesRageAndRageSkillsByTheTasksSetting) {
    foe.setRageAbilityList({SkillEmpress});
    foe.setRageSkillLv(GameSkill::kEnhanced);
    foe.setStartRage(9);
    foe.setStartMaxRage(2);
    struct Row {
        int setting, level, rage;
    };
    // The first entry has to name Row, because the type of the list is deduced from it; the bare
    // braces after it are then converted.
    for (const Row row : {Row{0, 0, 0}, {1, 2, 3}, {2, 2, 5}, {3, 2, 5}}) {
        const auto task = makeTask("31");
        task->setRageAbilityType(row.setting);
        setUpOnly(task);
        EXPECT_EQ(seat(1).getRageSkillLevel(SkillEmpress), row.level) << row.setting;
        EXPECT_EQ(seat(1).getCurrentRage(), row.rage) << row.setting;
        EXPECT_EQ(seat(0).getRageSkill(), nullptr);
    }
}

// The steps are listed out of order on purpose. The wildcard step fires in seat 0's first draw
// phase, sends order 2 and stops there. Order 9 follows as seat 1 prepares, and seat 1's draw
// phase then releases bubble 3. That step is now used up, so round 2 adds just bubble 4, and the
// end of the game bubble 5.
TEST_F(StoryGame, GuideItemsRunOnceAndAnOrderLeavesTheRestForTheNextMatchingMoment) {
    run(makeTask("31", listOf({step(Moment::DrawPhase, 2, 1, {item(Item::Dialog, 4)}),
                               step(Moment::DrawPhase, -1, -1,
                                    {item(Item::Operation, 2), item(Item::Dialog, 3)}),
                               step(Moment::PreparePhase, 1, 1, {item(Item::Operation, 9)}),
                               step(Moment::GameDecided, -1, -1, {item(Item::Dialog, 5)}),
                               step(Moment::GuideStarted, 0, 8, {item(Item::Dialog, 1)})})));
    EXPECT_THAT(guideMessages(),
                ElementsAre("bubble 1", "order 2", "order 9", "bubble 3", "bubble 4", "bubble 5"));
}

// Without the special beer the guide's own bubble and order are replaced by order 3, and card 417
// joins the Bash in hand. With it the guide runs as written and the hand stays at one card.
TEST_F(StoryGame, TheSpecialCardLessonMakesDoWithAPlainBeer) {
    human.setStartMaxHP(3);
    human.setStartHP(3);
    const Plist guide =
        listOf({step(Moment::GuideStarted, -1, -1,
                     {item(Item::DialogWithoutWait, 15001), item(Item::Operation, 51)})});
    setUpOnly(makeTask("15", guide));
    EXPECT_THAT(guideMessages(), ElementsAre("order 3"));
    EXPECT_EQ(idsOf(seat(0).getAllHandCards()), (Cards{BASH, CardId{417}}));

    changeProfile([](PlayerProfile& profile) { profile.specialBeerAvailable = true; });
    setUpOnly(makeTask("15", guide));
    EXPECT_THAT(guideMessages(), ElementsAre("bubble 15001", "order 51"));
    EXPECT_EQ(seat(0).getHandCardsCount(), 1);
}

// Time passes before each look, which shows that 20 seconds do not close a bubble;
// playerOperationOver does. Closing bubble 1 brings bubble 2, which itself does not wait, but
// AwaitDialog after it holds back order 3 until the second close. The host owns this game, so the
// fixture's `game` stays null and seat() cannot be used here.
TEST_F(StoryGame, ABubbleHoldsTheScriptUntilItIsClosed) {
    ManualClock clock;
    environment.clock = &clock;
    const Plist guide = listOf({step(Moment::GuideStarted, -1, -1,
                                     {item(Item::Dialog, 1), item(Item::DialogWithoutWait, 2),
                                      item(Item::AwaitDialog), item(Item::Operation, 3)})});
    LocalGameServer host(std::make_unique<RPGGame>(environment, makeTask("31", guide)));
    host.startGame();
    for (const char* latest : {"bubble 1", "bubble 2", "order 3"}) {
        clock.advance(20s);
        EXPECT_EQ(guideMessages().back(), latest);
        host.playerOperationOver();
    }
}

// Each fault goes into a fresh copy of the foe, so one alone must be enough: a seat already taken
// by the human, a seat out of range, no hero, an unknown role. The constructor itself throws,
// before a game can be started.
TEST_F(StoryGame, RefusesATaskThatMakesNoGame) {
    const std::vector<std::function<void(RPGInitPlayerData&)>> faults{
        [](auto& seat) { seat.setSeatNum(0); }, [](auto& seat) { seat.setSeatNum(8); },
        [](auto& seat) { seat.setSelectHeroIDList({}); },
        [](auto& seat) { seat.setAssignedRole(static_cast<GameRole>(9)); }};
    for (const auto& fault : faults) {
        RPGInitPlayerData broken = foe;
        fault(broken);
        const auto task = makeTask("31");
        task->setRPGPlayerInfoArr({human, broken});
        EXPECT_THROW(RPGGame(environment, task), std::invalid_argument);
    }
    EXPECT_THROW(RPGGame(environment, std::make_shared<RPGInitData>()), std::invalid_argument);
}

// clang-format off

TEST(Skills, StorySkills) {
    const std::vector finish{GamePhaseFinish};
    const std::vector discarding{GamePhaseDiscard};
    // Shared by several rows: one Bash, played at seat 1.
    const Seat attacker{.hand = {BASH}, .says = {play(BASH, 1)}};
    // A row holds a name, the seats before, the seats expected after and, where it matters, the
    // phases to run; without them seat 0 still plays its script. A field left out means the usual
    // state, with 4 lives: a Bash leaves {.hp = 3, .rage = 1}, a drunk one {.hp = 2, .rage = 2}.
    // In the two rows on free enhancement both cards are enhanced but one is paid for, so 2 rage
    // become 1.
    check({
        {"rage and a card at the end of the turn",
         {{.skills = {SkillAddRageForFinish, SkillRPGSpectre}}, {.skills = {SkillAddThreeRageForFinish}}},
         {{.rage = 1, .hand = 1}, {}}, finish},
        {"the healthiest seat loses a life", {{.skills = {SkillFinishLoseHp}}, {.hp = 3}}, {{.hp = 3, .rage = 1}, {.hp = 3}}, finish},
        {"but not on a tie", {{.skills = {SkillFinishLoseHp}}, {}}, {{}, {}}, finish},
        {"the turn starts drunk", {{.hand = {BASH}, .skills = {SkillRPGLordofTerror}, .says = {play(BASH, 1)}}, {}},
         {{}, {.hp = 2, .rage = 2}}, {GamePhasePrepare, GamePhasePlay}},
        {"an idle turn heals", {{.hp = 2, .skills = {SkillRPGJustice}}, {}}, {{.hp = 3}, {}}, finish},
        {"a busy one does not", {{.hp = 2, .hand = {DART}, .skills = {SkillRPGJustice}, .says = {play(DART)}}, {}},
         {{.hp = 2, .worn = 1}, {}}, {GamePhasePlay, GamePhaseFinish}},
        {"weapon and armour draw a card each", {{.wears = {DART, HARDENEDSHIELD, CRUISER}, .skills = {SkillRPGDrawCards}}, {}},
         {{.hand = 5, .worn = 3}, {}}, {GamePhaseDraw}},
        {"the hand limit is one lower", {{.hp = 2, .hand = {ROB, ROB}, .skills = {SkillRPGHandCardMaximum}, .says = {discard({ROB})}}, {}},
         {{.hp = 2, .hand = 1}, {}}, discarding},
        {"which a smaller hand does not feel", {{.hp = 2, .hand = {ROB}, .skills = {SkillRPGHandCardMaximum}}, {}},
         {{.hp = 2, .hand = 1}, {}}, discarding},
        {"nor one that the Wheel of Fortune has made room for",
         {{.hp = 2, .rage = 1, .hand = {ROB, ROB}, .skills = {SkillRPGHandCardMaximum}, .rageSkill = SkillNewWheelOfFortune, .rageLevel = 2}, {}},
         {{.hp = 2, .rage = 1, .hand = 2}, {}}, discarding},
        {"a death pays the bystanders", {attacker, {.hp = 1}, {.hp = 1, .skills = {SkillRPGPurifier, SkillRPGShieldOfAiur}}},
         {{}, {.hp = 0}, {.hp = 3, .hand = 3}}},
        {"nobody is asked to rescue",
         {{.hand = {BASH}, .skills = {SkillRPGSkipDying}, .says = {play(BASH, 1)}}, {.hp = 1}, {.hand = {BEER}}},
         {{}, {.hp = 0}, {.hand = 1}}},
        {"the shield lets one damage through",
         {{.rage = 1, .hand = {RAGEBASH}, .says = {enhanced(play(RAGEBASH, 1))}}, {.skills = {SkillRPGHardenedShield}}},
         {{}, {.hp = 3, .rage = 1}}},
        {"a wound gives a second rage", {attacker, {.skills = {SkillAddRageForDamage}}}, {{}, {.hp = 3, .rage = 2}}},
        {"except the one it was rescued from",
         {attacker, {.hp = 1, .hand = {BEER}, .skills = {SkillAddRageForDamage}, .says = {pass, give({BEER})}}},
         {{}, {.hp = 1, .rage = 1}}},
        {"equipment heals and enrages",
         {{.hp = 2, .hand = {DART}, .skills = {SkillRPGRestoreRageForPlayEquipCard, SkillRPGRestoreHpForPlayEquipCard}, .says = {play(DART)}}, {}},
         {{.hp = 3, .rage = 1, .worn = 1}, {}}},
        {"basic cards are enhanced for free, and no others",
         {{.rage = 2, .hand = {BASH, SOOTHE}, .skills = {SkillRPGNoBrainStrengthBasis},
           .says = {enhanced(play(SOOTHE, 1)), enhanced(play(BASH, 1))}}, {}},
         {{.rage = 1}, {.hp = 2, .rage = 2}}},
        {"or the other way round",
         {{.rage = 2, .hand = {BASH, SOOTHE}, .skills = {SkillRPGNoBrainStrengthSkill},
           .says = {enhanced(play(SOOTHE, 1)), enhanced(play(BASH, 1))}}, {}},
         {{.rage = 1}, {.hp = 2, .rage = 2}}},
    });
}

// clang-format on

} // namespace
} // namespace grumbleton::scenario
