/*
 * Checks the training road from its plain distance arithmetic up to the screens that walk along
 * it. Most road tests use a small made-up road of 600 metres, while the panel and result tests use
 * the packaged awards. The screens read the player's distance when they are created, so standAt
 * comes first wherever the starting point matters. Walking and counting run over frames, and the
 * tests wait for a visible end state.
 */
#include <gmock/gmock.h>

#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/touch/LabelledButtons.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "meta/shop/cards/SpecialCardConfigLayer.h"
#include "modes/training/AITrianRoadLayer.h"
#include "modes/training/PVCModeSelectGameRole.h"
#include "modes/training/PVCResultLayer.h"
#include "modes/training/TrainingRoad.h"
#include "modes/training/TrainingWidgets.h"
#include "modes/training/TreasurePanelSprite.h"
#include "modes/training/TreasureSprite.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;

/// Two stretches: stops at 100, 300 (the first chest), then 400, 600.
TrainingAwards twoStretches() {
    TrainingAwards awards;
    for (const auto& [hero, first, second] : {std::tuple{5, 100, 200}, std::tuple{6, 100, 200}}) {
        AITrainAward award;
        award.setHeroID(hero);
        for (const int length : {first, second}) {
            AITrainAwardItem item;
            item.setHeroId(hero);
            // An item stores the length of its own leg, not its place on the road. The legs add up
            // across heroes: 100 and 200 put hero 5's stops at 100 and 300, and hero 6's at 400
            // and 600.
            item.setAwardDistance(length);
            item.setAwardContext(
                {"Hero " + std::to_string(hero) + " at " + std::to_string(length)});
            award.addAwardItem(item);
        }
        awards.add(award);
    }
    return awards;
}

// A stretch ends just before its chest: 299 is still in the first with 1 metre to go, while 300 is
// already in the second with 100 to go. At the very end, 600, nothing is left to reach but the
// last page stays; beyond the road each answer falls back to 0.
TEST(TrainingRoadTest, DistancesFallOnTheirStretchPageAndNextStop) {
    const TrainingAwards awards = twoStretches();
    EXPECT_THAT(stretchEnds(awards), ElementsAre(300, 600));
    struct Case {
        int distance;
        int stretch;
        int page;
        int toNext;
    };
    for (const Case& each : {Case{0, 0, 0, 100}, Case{299, 0, 0, 1}, Case{300, 1, 1, 100},
                             Case{599, 1, 1, 1}, Case{600, 0, 1, 0}, Case{900, 0, 0, 0}}) {
        EXPECT_EQ(stretchOf(awards, each.distance), each.stretch) << each.distance;
        EXPECT_EQ(pageOf(awards, each.distance), each.page) << each.distance;
        EXPECT_EQ(distanceToNextStop(awards, each.distance), each.toNext) << each.distance;
    }
}

class TrainingScreensTest : public GameTest {
protected:
    void standAt(int distance) { playerInfo().setPlayerDistance(distance); }
};

TEST_F(TrainingScreensTest, TheChestsOfThePackagedRoadStandAtItsTenAwards) {
    EXPECT_THAT(chestDistances(trainingAwards()),
                ElementsAre(420, 1050, 2310, 4830, 9030, 15330, 23730, 34230, 46830, 61530));
    // Each chest distance must also have a gift picture, so a change to the packaged awards needs
    // matching entries there.
    for (const int chest : chestDistances(trainingAwards())) {
        EXPECT_FALSE(TreasureSprite::giftFileName(chest).empty()) << chest;
    }
}

// The words belong to the last stop at or before the distance, so 350 still speaks for the chest
// at 300. Its text says 200 because twoStretches writes the leg's length into it. Distance 0 has
// its own text in the game data, and beyond the last stop there is none.
TEST_F(TrainingScreensTest, TheDialogueIsThatOfTheStopJustPassed) {
    const TrainingAwards awards = twoStretches();
    const auto said = [&](int distance) { return dialogueAt(awards, distance); };
    EXPECT_EQ(said(0), spokenTexts(gameData().dojo().getAITrainAwardZeroMeter()));
    EXPECT_THAT(said(150), ElementsAre("Hero 5 at 100"));
    EXPECT_THAT(said(300), ElementsAre("Hero 5 at 200")) << "the chest reached exactly";
    EXPECT_THAT(said(350), ElementsAre("Hero 5 at 200")) << "the last of the stretch before";
    EXPECT_TRUE(said(700).empty());
}

TEST_F(TrainingScreensTest, TheCounterCountsInTicksAndAnUnchangedValueSchedulesNothing) {
    auto* counter =
        add(CounterDownLabel::create("0/", "ui_Scoreboard_ai_numberwin.png", 60, 67, '/'));
    counter->setValue(100, true);
    // The gap of 100 spread over 29 ticks is about 3.4, and the step is the whole number 4. Steps
    // of 4 reach 100 after 25 ticks, so the count ends before the planned ticks are used up.
    EXPECT_EQ(counter->getTicks(), 29);
    EXPECT_EQ(counter->getStep(), 4);
    std::vector<int> shown;
    // The limit of 40 frames ends the loop even if the counter never stops.
    for (int frame = 0; frame < 40 && counter->getTicks() > 0; ++frame) {
        step(); // A tick of 1/60 s comes at most once a frame.
        shown.push_back(counter->getValue());
    }
    ASSERT_EQ(shown.size(), 25U) << "stops on the 25th tick";
    EXPECT_EQ(shown.front(), 4);
    EXPECT_EQ(shown.back(), 100);
    EXPECT_EQ(counter->getString(), "100/");

    counter->setValue(100, true); // Would divide 0 by 0.
    EXPECT_EQ(counter->getTicks(), 0);
    EXPECT_EQ(counter->getString(), "100/");
    counter->setValue(97, true);
    // A gap of -3 still gets a step of -1; a step of 0 would never arrive.
    EXPECT_EQ(counter->getStep(), -1);
    wait(1);
    EXPECT_EQ(counter->getValue(), 97);
}

// At distance 0 only the first of the six stops may be touched, and the first box has its full
// colour while the next is darkened.
TEST_F(TrainingScreensTest, ANewRoadOpensOnlyItsStartAndLightsTheFirstBox) {
    standAt(0);
    const TrainingAwards awards = twoStretches();
    auto* road = add(AITrianRoadLayer::create(&awards));
    ASSERT_NE(road, nullptr);
    EXPECT_THAT(road->getMarker()->getPosition(), isNear({36, 45}));
    std::vector<bool> touchable;
    std::vector<Color> colours;
    for (const TreasureNodeData& stop : road->getStops()) {
        // Stops come in two kinds: a road item keeps its touch state on its sign, while the other
        // kind is itself the touch sprite. Colours are gathered from road items only, so their
        // indexes do not match those of the stops.
        if (auto* box = dynamic_cast<AITrianRoadItem*>(stop.node.get())) {
            touchable.push_back(box->getSign()->getIsCanTouch());
            colours.push_back(box->getBox()->getColor());
        } else {
            touchable.push_back(dynamic_cast<TouchSprite*>(stop.node.get())->getIsCanTouch());
        }
    }
    EXPECT_THAT(touchable, ElementsAre(true, false, false, false, false, false));
    EXPECT_EQ(colours[0], kWhite);
    EXPECT_EQ(colours[1], (Color{100, 100, 100}));

    int clicks = 0;
    road->registerTreasureClickedEventDelegate(NodeCallback([&clicks] { ++clicks; }));
    // The tap goes to the last child of the second stop, which is closed at this distance, so the
    // delegate must stay silent.
    tap(road->getStops()[1].node.get()->getChildren().back());
    EXPECT_EQ(clicks, 0) << "a box not yet reached";
}

// The road's signs and the result's next award write their metres as the language does.
TEST_F(TrainingScreensTest, TheRoadWritesItsMetresInTheLanguage) {
    const struct {
        const char* language;
        const char* metres; ///< 300 metres.
    } cases[] = {
        {"en", "300m"},       {"de", "300\u00a0m"},  {"fra", "300\u00a0m"}, {"es", "300\u00a0m"},
        {"it", "300\u00a0m"}, {"ned", "300\u00a0m"}, {"ru", "300\u00a0м"},  {"ch", "300米"},
    };
    const TrainingAwards awards = twoStretches();
    for (const auto& each : cases) {
        switchLanguage(each.language);
        standAt(0);
        auto* road = add(AITrianRoadLayer::create(&awards));
        EXPECT_THAT(visibleTexts(road), testing::Contains(each.metres)) << each.language;
        road->removeFromParent();
    }
}

// From 250 a gain of 1000 would lead to 1250, but the road ends at 600. The walk passes 300, where
// the page turns once, then 400 and 600.
TEST_F(TrainingScreensTest, AGainAcrossAStretchTurnsThePageOnceAndStopsAtTheRoadsEnd) {
    standAt(250);
    const TrainingAwards awards = twoStretches();
    auto* road = add(AITrianRoadLayer::create(&awards));
    int pages = 0;
    std::vector<int> reached;
    // Both delegates are registered before the walk starts, so that no page or stop goes
    // unrecorded.
    road->registerPageAddEventDelegate(NodeCallback([&pages] { ++pages; }));
    road->registersetDialogContentCallBack(NodeCallback([&reached](Node* box) {
        reached.push_back(dynamic_cast<AITrianRoadItem*>(box)->getDistance());
    }));
    road->rewardSmallMan(1000);
    // The distance is stored as soon as the reward is given, not when the marker arrives.
    EXPECT_EQ(playerInfo().getPlayerDistance(), 600) << "cut at the end of the road";
    ASSERT_TRUE(waitUntil([road] { return !road->isWalking(); }, 30));
    EXPECT_EQ(pages, 1);
    // At the next stretch's start sign the last chest still speaks.
    EXPECT_THAT(reached, ElementsAre(300, 300, 400, 600));
    EXPECT_TRUE(road->getMarker()->isDistanceShown());
    // The marker's position runs along the whole road, so a place on the second page lies beyond
    // the width of one view.
    EXPECT_GT(road->getMarker()->getPositionX(), road->getViewSize().width);
}

// The gain of 100 from 1000 crosses the chest at 1050, so the panel walks 50 metres on one page
// and the remaining 50 on the next.
TEST_F(TrainingScreensTest, ThePracticeResultWalksBothPagesBeforeItsButtonsAndKeepsTheDistance) {
    standAt(1000);
    std::vector<std::string> pressed;
    auto* result = add(PVCResultLayer::create(100, true, GameRoleGuard, 5, ModeType::FiveSeats));
    result->registTouchEventListener(NodeCallback([&pressed] { pressed.push_back("again"); }),
                                     NodeCallback([&pressed] { pressed.push_back("return"); }));
    // The new distance is already there right after creation, so it does not depend on the
    // animation being watched to its end.
    EXPECT_EQ(playerInfo().getPlayerDistance(), 1100);
    EXPECT_EQ(result->getNextAwardDistance(), distanceToNextStop(trainingAwards(), 1100));
    wait(3);
    EXPECT_EQ(result->getCounter()->getValue(), 100);
    // The buttons hang on a parent scaled to 0 until the walk is over; its scale of 1 is the sign
    // that they are ready.
    EXPECT_EQ(result->getAgainButton()->getParent()->getScale(), 0) << "still walking";
    const int firstPage = result->getPanel()->getCurPageNum();
    ASSERT_TRUE(
        waitUntil([result] { return result->getAgainButton()->getParent()->getScale() == 1; }, 20));
    EXPECT_EQ(result->getPanel()->getBoard()->getSmallManMoveDistance(), 50)
        << "the rest of the gain";
    // The page may already have turned during the first three seconds, so an equal number is
    // accepted too.
    EXPECT_GE(result->getPanel()->getCurPageNum(), firstPage);
    tap(result->getAgainButton());
    tap(result->getReturnButton());
    EXPECT_THAT(pressed, ElementsAre("again", "return"));
}

// Once a won result is in, its halo turns over a picture of the still board below it: the
// dimming and the panel are not drawn again, and every frame looks as the board drawn whole.
TEST_F(TrainingScreensTest, AWonResultTurnsItsHaloOverAPictureOfTheStillBoardBelow) {
    constexpr engine::Size kPixels{512, 384};
    standAt(1000);
    auto* result = add(PVCResultLayer::create(100, true, GameRoleGuard, 5, ModeType::FiveSeats));
    // Drawing is measured only once the buttons are in, because a board that still moves has to be
    // drawn afresh.
    ASSERT_TRUE(
        waitUntil([result] { return result->getAgainButton()->getParent()->getScale() == 1; }, 20));
    // The textures are the key by which the drawn area is split between the panel and the halo.
    const engine::Texture* panel = findByPicture("ui_background_Scoreboard.png")->getTexture();
    const engine::Texture* halo =
        findByPicture("ui_label_quest_questcompletionbg.png")->getTexture();
    expectEightFramesAsDrawnWhole(kPixels, 1, [&](const engine::AreaTally& drawn) {
        EXPECT_GT(areaDrawnWith(drawn, halo), 0);
        // The panel, and the dimming in plain colour.
        EXPECT_EQ(areaDrawnWith(drawn, panel) + areaDrawnWith(drawn, nullptr), 0);
    });
}

// With nothing gained the marker does not move, yet the pages can still be turned. The left button
// stays visible on the first page but does not answer, and opens once the second page is in.
TEST_F(TrainingScreensTest, APanelWithNothingGainedStandsStillAndGreysItsFirstPageButton) {
    auto* panel =
        add(TreasurePanelSprite::create(0, 0, NodeCallback{}, NodeCallback{}, NodeCallback{}));
    panel->showWithAnimationFirst();
    wait(2);
    EXPECT_TRUE(panel->getLeftButton()->isVisible());
    EXPECT_FALSE(panel->getLeftButton()->getIsCanTouch());
    EXPECT_TRUE(panel->getRightButton()->getIsCanTouch());
    EXPECT_EQ(panel->getBoard()->getSmallManMoveDistance(), 0);
    tap(panel->getRightButton());
    // The page number changes with the tap itself, before the page has finished moving.
    EXPECT_EQ(panel->getCurPageNum(), 1);
    wait(2);
    EXPECT_TRUE(panel->getLeftButton()->getIsCanTouch());
}

// The screen is tried in two room modes. For five players it starts on the lord, moves its mark to
// the tapped role and claims one reward on start. In the custom mode the start button does not
// answer at first, while the card button, closed in the other mode, opens the card configuration.
TEST_F(TrainingScreensTest, TheRoleChoiceClaimsTheRewardOfThePickedRoleAndClosesItsStartLater) {
    int rewards = 0;
    auto* early = add(PVCModeSelectGameRole::create(GameRoomMode::FivePlayers));
    // Only the reward handler is given and the others stay empty, so the count comes from the
    // start button alone.
    early->registerCurrentLayerClickedResponseDelegate(
        {.reward = NodeCallback([&rewards] { ++rewards; })});
    wait(1);
    EXPECT_EQ(early->getGamePlayerGameRole(), GameRoleLord);
    Node* traitor = findByPicture("ui_button_pvc5p_role_traitor.png", early);
    tap(traitor);
    EXPECT_EQ(early->getGamePlayerGameRole(), GameRoleTraitor);
    EXPECT_THAT(early->getSelectionMark()->getPosition(), isNear(traitor->getPosition()));
    EXPECT_FALSE(early->getSpecifiedCardInfoLookOverBtnSprite()->getIsCanTouch());
    tap(early->getStartButton());
    EXPECT_EQ(rewards, 1) << "the start claims the reward";
    early->removeFromParent();

    auto* later = add(PVCModeSelectGameRole::create(GameRoomMode::Custom));
    wait(1);
    EXPECT_GT(later->getCurrentPVCPracticeDojoModeGameProgressInfo(), 7);
    EXPECT_TRUE(later->getSpecifiedCardInfoLookOverBtnSprite()->getIsCanTouch());
    EXPECT_FALSE(dynamic_cast<TouchSprite*>(later->getStartButton())->getIsCanTouch());
    tap(later->getSpecifiedCardInfoLookOverBtnSprite());
    wait(1);
    ASSERT_NE(later->getCurrentSpecialCardConfigLayer(), nullptr);
    EXPECT_TRUE(later->getCurrentSpecialCardConfigLayer()->isVisible());
}

} // namespace
} // namespace grumbleton
