/*
 * Drives the seat panels of the battle table through touches and passing time, then reads back
 * their widgets, pictures and reported events. The fixture's seat() builds the panels and connects
 * callbacks that write short names into `events`, so comparing that list checks both the number
 * and the order of reports. Several tests look once right after a call and again after wait(),
 * because a panel changes its state at once while its bars and effects catch up. The layout table
 * is checked apart, without the fixture.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "battle/BattleColors.h"
#include "battle/panels/HeroBuffNode.h"
#include "battle/panels/SeatPlaces.h"
#include "data/CardTable.h"
#include "harness/SampleSeats.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The next number, kHero + 1, must be a known hero as well, since the duel test seats it as the
// successor.
constexpr int kHero = 2;

class SeatPanelTest : public GameTest {
protected:
    /// Five seats with heroes of 4 hit points. Seat 1 faces right; 3 and 4 are mirrored.
    void seat(GameType type = GameType::PracticeDojo, int count = 5,
              ModeType mode = ModeType::FiveSeats) {
        AllHeroLayer* layer = add(createSampleSeats(count, type, mode));
        layer->registHeroEventListener(recorders());
        panels = layer->getHeros();
        for (HeroLayer* panel : panels) {
            // With false as the second argument an intruder's marker still shows the unknown role,
            // while the lord's shows the lord. The tests of the fan rely on both.
            panel->updateRole(panel->getSeat() == 2 ? GameRoleLord : GameRoleIntruder, false);
            seatHero(panel, kHero, 4);
        }
        wait(0.6F);
    }

    // The callbacks hold a pointer to the fixture and append to `events`, so they must not be
    // called after the test object is gone.
    SeatCallbacks recorders() {
        const auto note = [this](const char* event) {
            // The inner function copies the fixture pointer and the text pointer, so it outlives
            // `note`. The text itself isn't copied, which is fine for the string literals passed
            // below.
            return [this, event] { events.emplace_back(event); };
        };
        SeatCallbacks callbacks;
        callbacks.releaseHero = note("released");
        callbacks.longTouchHero = note("pressed");
        callbacks.doChatEvent = note("chat");
        callbacks.releaseDefectButton = note("skill tip");
        callbacks.releaseAbilityButton = note("skill");
        callbacks.timeOut = note("time out");
        callbacks.equipTouchEnd = note("equipment");
        // This one reports the tag of the item it receives, so a test can tell whose chat was
        // asked for. The plain "chat" above comes from a swipe on the portrait.
        callbacks.GameFastChatBtnEvent = [this](Node* item) {
            events.push_back("chat with " + std::to_string(item->getTag()));
        };
        return callbacks;
    }

    // Empties the list as it returns it, so the next check sees only what happened since. Tests
    // that read `events` directly check everything since the start.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    /// Presses the role marker and lets go over the fan's item with that picture.
    void chooseInFan(HeroLayer* panel, std::string_view picture) {
        // One unbroken gesture: the press opens the fan, the wait gives its items time to appear,
        // and letting go over an item chooses it. The item is looked up after the wait because its
        // position is needed then.
        press(centerOf(panel->getRoleInstance()));
        wait(0.2F);
        slideTo(centerOf(findByPicture(picture, panel)));
        release();
    }

    static std::string pictureOf(Node* sprite) {
        // The cast is unchecked, so the caller must pass a node that really is a Sprite.
        return static_cast<Sprite*>(sprite)->getPictureName();
    }

    // Empty until seat() runs. A test that builds its own layer has to ask that layer for its
    // panels.
    ArrayList<HeroLayer*> panels;
    std::vector<std::string> events;
};

TEST(SeatPlacesTest, SeatsGoRoundFromTheRightEdgeToTheLeft) {
    struct Case {
        int count;
        int position;
        GameType type;
        SeatPlace place;
    };
    // A negative scale mirrors the panel. With eight seats, positions 3 and 5 mirror each other
    // across a width of 1000: their panels stand at 706 and 294, their small bars at 656 and 344.
    // The two rows for position 4 of 6 differ in game type alone, which lifts the panel from 630
    // to 660 and leaves the small bar where it was.
    const Case cases[] = {
        {2, 1, GameType::Tower, {{500, 668}, -1, {500, 530}}},
        {3, 2, GameType::Story, {{150, 604}, -1, {232, 468}}},
        {5, 1, GameType::PVP, {{900, 428}, 1, {768, 388}}},
        {5, 3, GameType::PVP, {{332, 668}, -1, {374, 524}}},
        {6, 4, GameType::Story, {{226, 630}, -1, {318, 498}}},
        {6, 4, GameType::Asynchronous3V3, {{226, 660}, -1, {318, 498}}},
        {7, 3, GameType::PVP, {{620, 668}, 1, {580, 532}}},
        {8, 2, GameType::PVP, {{907, 574}, 1, {762, 468}}},
        {8, 3, GameType::PVP, {{706, 668}, 0.9F, {656, 519}}},
        {8, 5, GameType::PVP, {{294, 668}, -0.9F, {344, 519}}},
    };
    for (const auto& [count, position, type, expected] : cases) {
        SCOPED_TRACE(testing::Message() << position << " of " << count);
        const SeatPlace place = seatPlace(count, position, type, 1000);
        EXPECT_EQ(place.panel, expected.panel);
        EXPECT_EQ(place.scale, expected.scale);
        EXPECT_EQ(place.smallBar, expected.smallBar);
    }
}

TEST_F(SeatPanelTest, TheOrderStartsAtTheLocalSeatAndClosesUpOverTheDead) {
    AllHeroLayer* layer = add(AllHeroLayer::create(
        ModeType::FiveSeats,
        ArrayList<GameStartGotResponse::GameRoomPlayerInfo>{{kComputerPlayerId, 0},
                                                            {kComputerPlayerId, 1},
                                                            {kLocalHumanPlayerId, 2},
                                                            {kComputerPlayerId, 3}},
        GameType::Story));
    // The local player has seat 2, so the order is 2, 3, 0, 1 and index 1 is seat 3. Removing it
    // leaves 2, 0, 1, renumbered 0 to 2 without a gap.
    layer->removeFromOrder(layer->getHeros()[1]);

    std::vector<std::pair<int, int>> order;
    for (const HeroLayer* panel : layer->getHeros()) {
        order.emplace_back(panel->getHeroIdInList(), panel->getSeat());
    }
    EXPECT_THAT(order, ElementsAre(std::pair(0, 2), std::pair(1, 0), std::pair(2, 1)));
}

TEST_F(SeatPanelTest, EveryTextReadsTheRightWayRoundOnAMirroredPanel) {
    seat();
    HeroLayer* panel = panels[4];
    // The range label needs a weapon; without one the count of four below would not hold.
    panel->setEquipment(CardSubTypeWeapon, sampleCard(TRASH));
    wait(0.5F);
    ASSERT_LT(panel->getScaleX(), 0);
    const std::vector<Label*> labels = findAll<Label>(panel);
    EXPECT_EQ(labels.size(), 4U) << "name, hit points, hand and range";
    for (const Label* label : labels) {
        // The x axis of the label's world transform must point right. The label therefore has to
        // undo the negative scale of its panel.
        EXPECT_GT(label->getNodeToWorldTransform().a, 0) << label->getString();
    }
}

TEST_F(SeatPanelTest, HitPointsChangeColourAtOnceAndDrainAPointASecond) {
    seat();
    Node* widget = panels[1]->getHealthPointInstance();
    EXPECT_EQ(find<Label>(widget)->getColor(), kWhite);

    // The argument is a change, not a new total: 4 - 2 leaves 2. The label follows at once, while
    // the bar needs two seconds to fall from 100 to 50 and so passes 75 after the first.
    panels[1]->setHealthPoint(-2);
    EXPECT_EQ(find<Label>(widget)->getString(), "2");
    EXPECT_EQ(find<Label>(widget)->getColor(), Color(255, 204, 51));
    wait(1);
    EXPECT_NEAR(find<ProgressTimer>(widget)->getPercentage(), 75, 2);

    // This loss arrives with the bar still near 75. It reaches 25 within 1.1 seconds, so the drain
    // is timed by the latest loss and not by the distance left.
    panels[1]->setHealthPoint(-1);
    wait(1.1F);
    EXPECT_EQ(find<Label>(widget)->getColor(), kWarningColor);
    EXPECT_EQ(find<ProgressTimer>(widget)->getPercentage(), 25);
}

TEST_F(SeatPanelTest, TheRageBarRunsToItsValueAndAnInterruptionJumpsAhead) {
    seat();
    HeroLayer* panel = panels[1];
    panel->updateRage(SkillMagician, 0, 4, false);
    EXPECT_NE(findByPicture("gameui_ragepipe_pointer_42.png", panel), nullptr);
    EXPECT_EQ(panel->getChildByTag(HeroLayer::kUnknownRageSkillTag), nullptr);

    // The value is held to the maximum of 4. Half a second later the bar is about half way, on a
    // picture numbered in the forties or fifties.
    panel->setCurrentRage(9);
    wait(0.5F);
    EXPECT_EQ(panel->getCurrentRage(), 4);
    EXPECT_THAT(pictureOf(panel->getRangeBarMaskSprite()), testing::MatchesRegex("rage_h00[45].*"));
    // Interrupting the run first jumps to its old goal, 4 of 4 or picture 0100, and only then runs
    // down to 2 of 4, picture 0050.
    panel->setCurrentRage(2);
    EXPECT_EQ(pictureOf(panel->getRangeBarMaskSprite()), "rage_h0100.png");
    wait(1.1F);
    EXPECT_EQ(pictureOf(panel->getRangeBarMaskSprite()), "rage_h0050.png");
}

TEST_F(SeatPanelTest, TheTowerRageSkillAddsItsHitPointOncePerHero) {
    seat();
    panels[1]->updateRage(SkillRageTower, 0, 3, false);
    panels[1]->updateRage(SkillRageTower, 0, 3, false);
    EXPECT_EQ(panels[1]->getMaxHealth(), 5);
    // Seating a hero again starts the count afresh, even for the same hero: 3 hit points plus the
    // one from the skill make 4.
    seatHero(panels[1], kHero, 3);
    panels[1]->updateRage(SkillRageTower, 0, 3, false);
    EXPECT_EQ(panels[1]->getHealth(), 4);
}

// A missing picture or animation fails any test by itself.
TEST_F(SeatPanelTest, EveryRageSkillLaunchesAndCleansUpOnBarsOfEveryLength) {
    seat();
    HeroLayer* panel = panels[3];
    panel->updateRage(SkillMagician, 0, 3, false);
    for (const GameRageSkillInfo& skill : gameData().cards().allRageSkills()) {
        // The maximum of 0 with a current rage of 1 is deliberately among the cases. The launch
        // below runs on the last bar, with a maximum of 6.
        for (int max = 0; max <= 6; ++max) {
            panel->updateRage(skill.getRageSkillID(), 1, max, max % 2 == 0);
        }
        const int children = panel->getChildrenCount();
        panel->playTriggleRangeAnimation();
        // A second launch during the first must not add another effect, hence one extra child and
        // not two. After 2.4 seconds that child has to be gone.
        panel->playTriggleRangeAnimation();
        EXPECT_EQ(panel->getChildrenCount(), children + 1);
        wait(2.4F);
        EXPECT_EQ(panel->getChildrenCount(), children);
    }
}

TEST_F(SeatPanelTest, EquipmentDiscardedTogetherLeavesARefilledSlotAlone) {
    seat();
    HeroLayer* panel = panels[1];
    for (int kind = TRASH; kind <= VULTURE; ++kind) {
        const CardId card = sampleCard(static_cast<CARDDETAILTYPE>(kind));
        panel->setEquipment(subTypeByCardId(card), card);
    }
    panel->removeEquipment(CardSubTypeOffensiveHorse);
    panel->removeEquipment(CardSubTypeWeapon);
    // The slot is refilled while the removal of the old weapon is still under way. The end of that
    // removal must not take the new card with it or leave it shrunk.
    panel->setEquipment(CardSubTypeWeapon, sampleCard(TRASH));
    wait(0.5F);

    EXPECT_EQ(panel->equippedCard(CardSubTypeWeapon), sampleCard(TRASH));
    EXPECT_EQ(panel->getEquipment(CardSubTypeWeapon)->getScale(), 1);
    EXPECT_EQ(panel->equippedCard(CardSubTypeOffensiveHorse), std::nullopt);
    EXPECT_EQ(panel->checkIsCardEquip(sampleCard(CRUISER)), CardSubTypeDefensiveHorse);
    EXPECT_EQ(findByPicture("icon_equipsmall_32.png"), nullptr);
    // Two reports match the two removals; putting equipment on adds none.
    EXPECT_THAT(events, ElementsAre("equipment", "equipment"));
}

TEST_F(SeatPanelTest, AllThreeJudgeCardsShowOnTheirSecondAdditionAndCloseUp) {
    seat();
    HeroLayer* panel = panels[1];
    // Only differences of this count are compared, so the one sprite taken off doesn't affect the
    // result.
    const auto shown = [&] { return findAll<Sprite>(panel->getHeroBuffNode()).size() - 1; };
    EXPECT_FALSE(panel->addJudgeCard(BASH, 1, false));
    for (const CARDDETAILTYPE kind : {LAXATIVE, RUSSIANROULETTE, LUCKYLOTTERY}) {
        const std::size_t before = shown();
        // The first addition returns true and shows nothing yet; the second returns false and
        // brings the picture. False is also the answer for a card that is no judge card, as with
        // BASH above.
        EXPECT_TRUE(panel->addJudgeCard(kind, sampleCard(kind), false));
        EXPECT_EQ(shown(), before);
        EXPECT_FALSE(panel->addJudgeCard(kind, sampleCard(kind), false));
        EXPECT_EQ(shown(), before + 1);
    }
    panel->removeJudgeCard(sampleCard(RUSSIANROULETTE));
    wait(0.5F);

    EXPECT_THAT(panel->judgeCards(), ElementsAre(sampleCard(LAXATIVE), sampleCard(LUCKYLOTTERY)));
    const Sprite* top = findByPicture("icon_buff_cards_18.png");
    // The lottery was third and is now second. With pictures stacked without gaps, the middle of
    // the second lies one and a half heights up.
    EXPECT_FLOAT_EQ(top->getPositionY(), top->getHeight() * 1.5F);
    EXPECT_EQ(top->getScale(), 1);
}

TEST_F(SeatPanelTest, ThePortraitTellsATapFromALeaveAndFromTheChatSwipe) {
    seat();
    const Point face = centerOf(panels[1]->getHeroImageInstance());
    tap(face);
    EXPECT_THAT(takeEvents(), ElementsAre("pressed", "released"));
    drag(face, face + Point{-200, -150});
    EXPECT_THAT(takeEvents(), ElementsAre("pressed", "released"));
    // Both drags move by -150 in y. The one that strays 200 sideways is a mere leave, the one that
    // strays 20 counts as the chat swipe.
    drag(face, face + Point{20, -150});
    EXPECT_THAT(takeEvents(), ElementsAre("pressed", "released", "chat"));
}

TEST_F(SeatPanelTest, TheSkillButtonExplainsItselfAtOnceOnlyWhileUnavailable) {
    seat();
    tap(panels[0]->getAbilityButtonInstance());
    EXPECT_THAT(takeEvents(), ElementsAre("skill tip", "skill"));
    panels[0]->setAbilityButtonCanTouch(true);
    tap(panels[0]->getAbilityButtonInstance());
    // Waiting past the hold time proves that a short tap leaves no tip pending.
    wait(1.5F);
    EXPECT_THAT(takeEvents(), ElementsAre("skill"));
    // "skill" is reported whether or not the button is available or a tip was shown, so its
    // receiver can't take it as permission.
    hold(panels[0]->getAbilityButtonInstance(), 0.4F);
    EXPECT_THAT(takeEvents(), ElementsAre("skill tip", "skill"));
}

TEST_F(SeatPanelTest, ATargetReportsOneTapAndAlwaysReturnsToItsSizeAndPlace) {
    seat(GameType::PracticeDojo, 8);
    HeroLayer* panel = panels[4];
    const Point face = centerOf(panel->getHeroImageInstance());
    const Point place = panel->getPosition();
    panel->setHighLight(true, GameRoleLord);
    step();
    tap(face);
    // A highlighted seat reports no "pressed", unlike a portrait tapped without the highlight.
    EXPECT_THAT(events, ElementsAre("released"));
    EXPECT_FLOAT_EQ(panel->getScaleX(), -0.9F);

    press(face);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.9F * 1.2F);
    // The highlight ends under the finger, when the panel is enlarged to 0.9 * 1.2 = 1.08. The two
    // injuries then overlap by design: the second must not take the shaken pose of the first for
    // the place to return to.
    panel->setHighLight(false, GameRoleLord);
    release();
    panel->Injured();
    wait(0.1F);
    panel->Injured();
    wait(1);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 0.9F);
    EXPECT_NEAR(panel->getRotation(), 0, 0.01);
    EXPECT_LT(panel->getPosition().distanceTo(place), 0.01);
}

TEST_F(SeatPanelTest, OnlyTheLatestLimitedBarTimesOut) {
    seat();
    panels[0]->enterPhase(GamePhasePlay, 1);
    // Replaces the one-second bar of the same seat. After 2.8 seconds that bar, the limit of 0 and
    // the removed bar would have reported if they still counted; the single report comes from this
    // one, at three seconds.
    panels[0]->enterPhase(GamePhaseDiscard, 3);
    panels[1]->enterPhase(GamePhasePlay, kNoTimeLimit);
    panels[2]->enterPhase(GamePhasePlay, 0);
    panels[3]->enterPhase(kPhaseChoosing, 1);
    EXPECT_NE(findByText("Choosing"), nullptr);
    panels[3]->removeProgressBar();
    wait(2.8F);
    EXPECT_THAT(events, IsEmpty());
    wait(0.5F);
    EXPECT_THAT(events, ElementsAre("time out"));
    EXPECT_EQ(find<ProgressTimer>(panels[1]->getProgressHolder())->getPercentage(), 100);
}

TEST_F(SeatPanelTest, AGuessInTheFanMarksTheSeatAsAnAlly) {
    seat();
    HeroLayer* panel = panels[3];
    EXPECT_EQ(pictureOf(panel->getRoleInstance()), "gameui_icon_playerregion_role_unknow.png");
    // A tap without sliding to an item leaves the guess unset.
    tap(panel->getRoleInstance());
    EXPECT_EQ(panel->getGuessRole(), GameRoleNone);

    chooseInFan(panel, "gameui_icon_playerregion_role_guard.png");
    EXPECT_EQ(pictureOf(panel->getRoleInstance()), "gameui_icon_playerregion_role_guard.png");
    panel->setHighLight(true, GameRoleLord);
    EXPECT_NE(findByPicture("gameui_sequence_selectabletarget_y_0001.png"), nullptr);
    panel->setHighLight(false, GameRoleLord);

    chooseInFan(panel, "emoji_icon.png");
    // The marker shows the guard by now, so this picture is found in the fan. Choosing it takes
    // the guess back.
    chooseInFan(panel, "gameui_icon_playerregion_role_unknow.png");
    EXPECT_EQ(panel->getGuessRole(), GameRoleNone);
    EXPECT_THAT(events, IsEmpty()) << "there is no chat with the computer";
    EXPECT_EQ(findByPicture("emoji_icon.png"), nullptr);
}

TEST_F(SeatPanelTest, TheLordsFanInANetworkedGameOffersOnlyChat) {
    seat(GameType::PVP);
    chooseInFan(panels[2], "gameui_icon_playerregion_role_unknow.png");
    chooseInFan(panels[2], "emoji_icon.png");
    EXPECT_EQ(pictureOf(panels[2]->getRoleInstance()), "gameui_icon_playerregion_role_lord.png");
    EXPECT_THAT(events, ElementsAre("chat with 2"));
}

TEST_F(SeatPanelTest, ADeadSeatShowsItsRoleAndShrugsOffLateEvents) {
    seat();
    HeroLayer* panel = panels[0];
    panel->updateRage(SkillMagician, 3, 3, false);
    panel->setRageButton(true, false);
    // The effect is still running when the seat dies, so death has to clear it up together with
    // the widgets.
    panel->playTriggleRangeAnimation();
    panel->dead(true);
    // Sixteen rounds of a quarter second give four seconds, long enough for late calls to meet the
    // death effects at many points. The getters below return null by then, so these methods must
    // cope with missing widgets.
    for (int round = 0; round < 16; ++round) {
        panel->dead(true);
        panel->Injured();
        panel->setHealthPoint(-1);
        panel->updateCardNumber(-1);
        panel->setCurrentRage(round % 3);
        panel->setRageButton(true, true);
        panel->playTriggleRangeAnimation();
        panel->setAbilityButtonCanTouch(true);
        panel->setOutLumia(ColorType::Red);
        panel->updateRole(GameRoleIntruder, true);
        panel->trusteeship(true);
        wait(0.25F);
    }
    EXPECT_FALSE(panel->getisAlive());
    EXPECT_EQ(panel->getHealthPointInstance(), nullptr);
    EXPECT_EQ(panel->getRageBarInstance(), nullptr);
    EXPECT_EQ(panel->getAbilityButtonInstance(), nullptr);
    EXPECT_EQ(findByPicture("gameui_label_Defeated_invader.png")->getOpacity(), 255);
    EXPECT_EQ(findByPicture("gameui_icon_playerregion_hosts.png"), nullptr);
}

// The role markers rock and a seat's glow fades in over parts of the table drawn again each time
// they change: in poses held for two frames each, and all the way to where they end.
TEST_F(SeatPanelTest, RockingMarkersAndFadingGlowsHoldEachPoseForTwoFrames) {
    seat();
    HeroLayer* const rocking = panels[1];
    Node* const marker = rocking->getRoleInstance();
    Sprite* const glow = rocking->getOutLumiaInstance();
    rocking->setOutLumia(ColorType::Green);
    using Look = std::tuple<float, int, float>;
    std::vector<Look> looks;
    for (int frame = 0; frame < 80; ++frame) {
        step();
        looks.emplace_back(marker->getRotation(), glow->getOpacity(), glow->getScaleX());
    }
    int moves = 0;
    for (std::size_t frame = 1; frame < looks.size(); ++frame) {
        const bool moved = looks[frame] != looks[frame - 1];
        moves += moved ? 1 : 0;
        if (frame >= 2) {
            // Two changes may not fall on neighbouring frames. Marker and glow are compared as one
            // tuple, so they also have to change on the same frames; stepping alternately would
            // fail. At most 40 of the 79 comparisons can then be moves.
            EXPECT_FALSE(moved && looks[frame - 1] != looks[frame - 2]) << "frame " << frame;
        }
    }
    EXPECT_GT(moves, 20) << "the marker rocks";
    EXPECT_EQ(std::get<1>(looks.back()), 255);
    EXPECT_FLOAT_EQ(std::get<2>(looks.back()), 1);
}

TEST_F(SeatPanelTest, TheNextHeroOfADuelInheritsNothing) {
    seat(GameType::PVP, 2, ModeType::OneVersusOneFree);
    HeroLayer* panel = panels[0];
    seatHero(panel, kHero, 4, true);
    panel->updateRage(SkillMagician, 3, 3, false);
    panel->setRageButton(true, false);
    // Takes more than the hero's 4 points, and the bar's drain is still running when the hero
    // dies. The successor's bar must nevertheless stand at 100.
    panel->setHealthPoint(-5);
    panel->dead1V1(true);
    wait(1.5F);
    EXPECT_EQ(panel->getHeroImageInstance(), nullptr);

    seatHero(panel, kHero + 1, 3);
    wait(0.6F);
    EXPECT_EQ(findByPicture("gameui_label_Defeated_devil.png"), nullptr);
    EXPECT_EQ(find<ProgressTimer>(panel->getHealthPointInstance())->getPercentage(), 100);
    EXPECT_EQ(pictureOf(panel->getRageButton()), "gameui_icon_playerregion_rageskillimgae_off.png");
    EXPECT_EQ(panel->getCurrentRage(), 0);
    EXPECT_NE(panel->getAbilityButtonInstance(), nullptr);
}

TEST_F(SeatPanelTest, UnknownHeroesSkillsAndCardsAreSkipped) {
    seat();
    seatHero(panels[1], 60000, 9);
    panels[1]->updateRage(999, 1, 3, false);
    // LAXATIVE is a delayed card, not equipment, so the weapon slot must stay empty.
    panels[1]->setEquipment(CardSubTypeWeapon, sampleCard(LAXATIVE));
    EXPECT_EQ(panels[1]->getHeroID(), kHero);
    EXPECT_EQ(panels[1]->getRageIconButtonInstance(), nullptr);
    EXPECT_EQ(panels[1]->getEquipment(CardSubTypeWeapon), nullptr);
}

} // namespace
} // namespace grumbleton
