#include "base/Files.h"
#include "base/ResourceMisses.h"
#include "engine/core/Changes.h"
#include "engine/motion/ArmatureData.h"
#include "engine/motion/Beats.h"
#include "support/OwnFilesTest.h"

#include <limits>
#include <tuple>

namespace grumbleton::engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kDoor = R"({"movements": [
    {"name": "open", "duration": 0.25,
     "events": [{"time": 0, "name": "creak"}, {"time": 0.25, "name": "bang"}],
     "tracks": [{"bone": "hinge", "x": [[0, 0], [0.25, 100]], "rotation": [[0, 90]]},
                {"bone": "leaf", "parent": "hinge", "picture": "white.png", "x": [[0, 50]]}]},
    {"name": "swing", "duration": 0.1, "loop": true, "events": [{"time": 0.05, "name": "tick"}],
     "tracks": [{"picture": "white.png", "size": [60, 0], "color": "004000", "additive": true}]}]})";

/// A loop in steps as the baker writes one: a pose each 0.12 s, each change within one frame.
constexpr const char* kFlicker = R"({"movements": [
    {"name": "flicker", "duration": 0.6, "loop": true,
     "tracks": [{"picture": "white.png", "size": [20, 0],
                 "opacity": [[0, 0.2], [0.1, 0.2], [0.125, 0.4], [0.225, 0.4], [0.25, 0.6],
                             [0.35, 0.6], [0.375, 0.8], [0.475, 0.8], [0.5, 1], [0.575, 1],
                             [0.6, 0.2]]}]}]})";

/// A slow glow in steps: a pose each half second, twenty frames, which the beat of 0.12 s does not
/// divide.
constexpr const char* kSlowGlow = R"({"movements": [
    {"name": "glow", "duration": 1.5, "loop": true,
     "tracks": [{"picture": "white.png", "size": [20, 0],
                 "opacity": [[0, 0.2], [0.475, 0.2], [0.5, 0.5], [0.975, 0.5], [1, 0.8],
                             [1.475, 0.8], [1.5, 0.2]]}]}]})";

/// A glow that holds each pose four beats, 0.48 s, as the baker writes it: each change on the
/// frame after its time; and beside it a flicker that holds each pose a beat.
constexpr const char* kBeatGlow = R"({"movements": [
    {"name": "glow", "duration": 2.4, "loop": true,
     "tracks": [{"picture": "white.png", "size": [20, 0],
                 "opacity": [[0, 0.2], [0.475, 0.2], [0.5, 0.4], [0.95, 0.4], [0.975, 0.6],
                             [1.425, 0.6], [1.45, 0.8], [1.9, 0.8], [1.925, 1], [2.375, 1],
                             [2.4, 0.2]]},
                {"picture": "white.png", "size": [20, 0], "x": [[0, 100]],
                 "opacity": [[0, 0.2], [0.1, 0.2], [0.125, 0.6], [0.225, 0.6], [0.25, 0.2],
                             [0.35, 0.2], [0.375, 0.6], [0.475, 0.6], [0.5, 0.2], [0.575, 0.2],
                             [0.6, 0.6], [0.7, 0.6], [0.725, 0.2], [0.825, 0.2], [0.85, 0.6],
                             [0.95, 0.6], [0.975, 0.2], [1.075, 0.2], [1.1, 0.6], [1.175, 0.6],
                             [1.2, 0.2], [1.3, 0.2], [1.325, 0.6], [1.425, 0.6], [1.45, 0.2],
                             [1.55, 0.2], [1.575, 0.6], [1.675, 0.6], [1.7, 0.2], [1.775, 0.2],
                             [1.8, 0.6], [1.9, 0.6], [1.925, 0.2], [2.025, 0.2], [2.05, 0.6],
                             [2.15, 0.6], [2.175, 0.2], [2.275, 0.2], [2.3, 0.6], [2.375, 0.6],
                             [2.4, 0.2]]}]}]})";

class ArmatureTest : public OwnFilesTest {
protected:
    ArmatureTest() {
        supply("door.ExportJson", kDoor);
        supply("flicker.ExportJson", kFlicker);
        supply("glow.ExportJson", kSlowGlow);
        supply("beats.ExportJson", kBeatGlow);
    }

    /// The frames on which the colour at each of `places` changed over `frames` frames.
    std::vector<std::vector<std::uint64_t>> framesOfChange(std::vector<Point> places, int frames) {
        std::vector<std::vector<std::uint64_t>> changed(places.size());
        std::vector<Color> shown;
        for (const Point& place : places) {
            shown.push_back(colorAt(place));
        }
        for (int frame = 0; frame < frames; ++frame) {
            step();
            for (std::size_t which = 0; which < places.size(); ++which) {
                const Color now = colorAt(places[which]);
                if (now != shown[which]) {
                    changed[which].push_back(Director::shared().getFrameCount());
                }
                shown[which] = now;
            }
        }
        return changed;
    }

    Armature* addWatched(std::string_view name = "door") {
        Armature* const armature = add(Armature::create(name), {200, 200});
        armature->setMovementEventCallback(
            [this](Armature*, MovementEventType type, const std::string& movement) {
                constexpr const char* kNames[] = {"start ", "complete ", "loop "};
                events_.push_back(kNames[static_cast<int>(type)] + movement);
            });
        armature->setFrameEventCallback(
            [this](Armature*, const std::string& event) { events_.push_back(event); });
        return armature;
    }

    std::vector<std::string> eventsOfFrames(int frames) {
        step(frames);
        return std::exchange(events_, {});
    }

    std::vector<std::string> events_;
};

TEST_F(ArmatureTest, RaisesEachEventOnceAndOnItsFrame) {
    addWatched()->playByIndex(0);
    EXPECT_THAT(events_, IsEmpty());
    EXPECT_THAT(eventsOfFrames(9), ElementsAre("start open", "creak"));
    EXPECT_THAT(eventsOfFrames(1), ElementsAre("bang", "complete open"));
    EXPECT_THAT(eventsOfFrames(20), IsEmpty());
}

TEST_F(ArmatureTest, FramesAreDrawnOnlyWhileThePoseMoves) {
    Armature* const door = addWatched();
    door->play("swing", Looping::Forever);
    step(2);
    std::ignore = Changes::take();
    EXPECT_THAT(eventsOfFrames(8), ::testing::Contains("loop swing"));
    EXPECT_FALSE(Changes::take()) << "a loop that holds still";

    door->play("open");
    for (int frame = 0; frame < 9; ++frame) {
        std::ignore = Changes::take();
        step();
        EXPECT_TRUE(Changes::take()) << frame;
    }
    step(2);
    std::ignore = Changes::take();
    step(5);
    EXPECT_FALSE(Changes::take()) << "the end of a movement";
}

TEST_F(ArmatureTest, LoopsAsAuthoredOrAsAskedAndOnlyAtTheEndOfAList) {
    Armature* const door = addWatched();
    door->playWithNames({"swing", "swing"});
    EXPECT_THAT(eventsOfFrames(12),
                ElementsAre("start swing", "tick", "complete swing", "start swing", "tick",
                            "loop swing", "tick", "loop swing"));
    door->play("open", Looping::Forever);
    EXPECT_THAT(eventsOfFrames(11),
                ElementsAre("start open", "creak", "bang", "loop open", "creak"));
    door->stop();
    EXPECT_THAT(eventsOfFrames(20), IsEmpty());
}

TEST_F(ArmatureTest, ACallbackThatSwitchesMovementOrRemovesTheNodeEndsTheOldMovement) {
    Armature* const door = addWatched();
    door->setFrameEventCallback([](Armature* self, const std::string& event) {
        if (event == "bang") {
            self->play("swing");
        } else if (event == "tick") {
            self->removeFromParent();
        }
    });
    const WeakRef<Armature> remembered = door;
    door->playWithNames({"open", "open"});
    EXPECT_THAT(eventsOfFrames(40), ElementsAre("start open", "start swing"));
    EXPECT_FALSE(remembered);
}

TEST_F(ArmatureTest, WhatIsMissingOrMalformedStillCompletes) {
    supply("torn.ExportJson", std::string(kDoor).substr(0, 80));
    supply("odd.ExportJson", R"({"movements": [{"name": [], "tracks": [7]}]})");
    for (const char* name : {"absent", "torn", "odd", "door"}) {
        addWatched(name)->play("wave", Looping::Forever);
        EXPECT_THAT(eventsOfFrames(3), ElementsAre("start wave", "complete wave")) << name;
    }
    EXPECT_EQ(Armature::createIfPresent("hero"), nullptr);
    EXPECT_THAT(takeResourceMisses(),
                ElementsAre(::testing::HasSubstr("absent"), "movement door wave"));
}

// An armature damaged in the download folder must not stop the packaged one from playing.
TEST_F(ArmatureTest, ADamagedCopyGivesWayToTheNextFoldersWholeOne) {
    const std::filesystem::path downloaded = dataFolder() / "downloaded";
    std::filesystem::create_directory(downloaded);
    ASSERT_TRUE(writeFile(downloaded / "door.ExportJson", std::string(kDoor).substr(0, 80)));
    std::vector<std::filesystem::path> folders = SearchPaths::shared().getSearchPaths();
    folders.insert(folders.begin(), downloaded);
    SearchPaths::shared().setSearchPaths(folders);
    EXPECT_NE(ArmatureData::read("door.ExportJson").find("open"), nullptr);
    EXPECT_THAT(takeResourceMisses(), ::testing::IsEmpty());
}

TEST_F(ArmatureTest, DrawsBonesUnderTheirParentsAndSwapsTheirPictures) {
    Armature* const door = addWatched();
    door->setAnchorPoint(kAnchorCenter);
    door->play("open");
    removeArmatureFileInfo("door.ExportJson");
    step(5);
    // The hinge has come half way, and its quarter turn points the leaf downwards.
    const Point leaf{250, 150};
    EXPECT_THAT(colorAt(leaf), isNearColor(kWhite));
    door->getBone("leaf")->showPicture("red.png");
    door->setOpacity(128);
    EXPECT_THAT(colorAt(leaf), isNearColor({128, 0, 0}));
}

TEST_F(ArmatureTest, AGlowAddsItsLightAndDoesNotCountTowardsTheSize) {
    add(ColorLayer::create({100, 100, 100, 255}));
    Armature* const door = addWatched();
    door->play("swing");
    EXPECT_THAT(colorAt({225, 225}), isNearColor({100, 164, 100}));
    EXPECT_EQ(door->getContentSize(), Size(20, 20));
}

TEST_F(ArmatureTest, LoopsThatHoldPosesChangeOnTheSameFramesWhenEverTheyStarted) {
    add(ColorLayer::create({0, 0, 0, 255}));
    const Point places[] = {{100, 100}, {300, 100}};
    add(Armature::create("flicker"), places[0])->play("flicker");
    step(7);
    add(Armature::create("flicker"), places[1])->play("flicker");
    const auto changed = framesOfChange({places[0], places[1]}, 60);
    // The later one holds its first pose until the cycle of beats comes round, then keeps step.
    ASSERT_GE(changed[1].size(), 8U);
    EXPECT_THAT(changed[0], ::testing::IsSupersetOf(changed[1]));
    for (const std::uint64_t frame : changed[0]) {
        EXPECT_TRUE(isOnBeat(frame, 0.12f)) << frame;
    }
}

TEST_F(ArmatureTest, ASlowLoopInStepsChangesOnTheBeatWheneverItIsDueAFrameFromOne) {
    add(ColorLayer::create({0, 0, 0, 255}));
    const Point places[] = {{100, 100}, {300, 100}};
    step(3);
    add(Armature::create("glow"), places[0])->play("glow");
    // It holds its first pose until the cycle of beats comes round.
    const std::uint64_t first = Director::shared().getFrameCount() + 1;
    const std::uint64_t start =
        (first + kPoseCycleFrames - 2) / kPoseCycleFrames * kPoseCycleFrames;
    step(11);
    add(Armature::create("flicker"), places[1])->play("flicker");
    const auto changed = framesOfChange({places[0], places[1]}, 480);
    // Due every twenty frames; each shown at most a frame from then, and on a frame of the beat
    // wherever one is that near, as four of each six are.
    const std::vector<std::uint64_t>& glow = changed[0];
    ASSERT_GE(glow.size(), 22U);
    int onBeat = 0;
    for (std::size_t index = 0; index < glow.size(); ++index) {
        const std::uint64_t due = start + 20 * (index + 1);
        EXPECT_LE(std::max(glow[index], due) - std::min(glow[index], due), 1U) << due;
        const bool nearBeat = isOnBeat(due - 1, kPoseBeatSeconds) ||
                              isOnBeat(due, kPoseBeatSeconds) ||
                              isOnBeat(due + 1, kPoseBeatSeconds);
        EXPECT_EQ(isOnBeat(glow[index], kPoseBeatSeconds), nearBeat) << due;
        onBeat += nearBeat ? 1 : 0;
    }
    EXPECT_GE(onBeat * 3, static_cast<int>(glow.size()) * 2 - 2);
    // The flicker on the beat keeps its frames, one change a beat.
    EXPECT_GE(changed[1].size(), 95U);
    for (const std::uint64_t frame : changed[1]) {
        EXPECT_TRUE(isOnBeat(frame, kPoseBeatSeconds)) << frame;
    }
}

// Steps of four beats come round on the same frames of the cycle only every 96 frames: loops that
// would start two and three beats off the first one's steps take its steps instead, holding their
// first pose for under a step, and are drawn on the frames that it is drawn on.
TEST_F(ArmatureTest, LoopsOfStepsThatTheCycleDoesNotDivideKeepStepWithTheFirst) {
    EXPECT_EQ(ArmatureData::read("beats.ExportJson").movements.front().stepBeats, 4);
    EXPECT_EQ(ArmatureData::read("flicker.ExportJson").movements.front().stepBeats, 1);
    EXPECT_EQ(ArmatureData::read("glow.ExportJson").movements.front().stepBeats, 0);
    add(ColorLayer::create({0, 0, 0, 255}));
    const std::vector<Point> glows{{100, 100}, {300, 100}, {500, 100}};
    std::vector<std::uint64_t> added;
    for (const Point& place : glows) {
        step(place == glows[0] ? 3 : 24);
        added.push_back(Director::shared().getFrameCount());
        add(Armature::create("beats"), place)->play("glow");
    }
    std::vector<Point> places = glows;
    for (std::size_t later = 1; later < glows.size(); ++later) {
        places.push_back(glows[later] + Point{100, 0});
    }
    const auto changed = framesOfChange(places, 240);
    for (std::size_t later = 1; later < glows.size(); ++later) {
        ASSERT_GE(changed[later].size(), 9U) << later;
        EXPECT_LE(changed[later].front(), added[later] + 1 + 20 + 20) << later;
        EXPECT_THAT(changed[0], ::testing::IsSupersetOf(changed[later])) << later;
    }
    // The flickers beside the later ones, moved with them, keep to the beat.
    for (std::size_t flicker = glows.size(); flicker < places.size(); ++flicker) {
        ASSERT_GE(changed[flicker].size(), 45U) << flicker;
        for (const std::uint64_t frame : changed[flicker]) {
            EXPECT_TRUE(isOnBeat(frame, kPoseBeatSeconds)) << flicker << " " << frame;
        }
    }
}

TEST(Beats, FallOnTheFirstFramePastEachMultiple) {
    const std::pair<float, std::vector<std::uint64_t>> cases[] = {
        {0.12f, {0, 5, 10, 15, 20, 24, 29}},
        {0.05f, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28}},
        {0.5f, {0, 20}},
        {0.025f, {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                  15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}}};
    for (const auto& [beat, frames] : cases) {
        std::vector<std::uint64_t> onBeat;
        for (std::uint64_t frame = 0; frame < 30; ++frame) {
            if (isOnBeat(frame, beat)) {
                onBeat.push_back(frame);
            }
        }
        EXPECT_EQ(onBeat, frames) << beat;
    }
}

TEST(ArmatureCurve, AHeldValueJumpsOnceWithinItsFrameWhateverTheClocksPhase) {
    // As a motion in steps is written: held, then changed within one frame, then held.
    const Curve steps{{{0, 0}, {0.1f, 0}, {0.125f, 4}, {0.225f, 4}, {0.25f, 8}}};
    for (const float phase : {0.0f, 0.004f, 0.0125f, 0.02f}) {
        int changes = 0;
        float shown = steps.at(phase, 0);
        for (float time = phase; time < 0.3f; time += 0.025f) {
            changes += steps.at(time, 0) != shown ? 1 : 0;
            shown = steps.at(time, 0);
        }
        EXPECT_EQ(changes, 2) << phase;
    }
    EXPECT_EQ(steps.at(0.1f, 0), 0);
    EXPECT_EQ(steps.at(0.125f, 0), 4);
    EXPECT_EQ(steps.at(0.12f, 0), 4);
    // A slope that holds nowhere is followed between frames as before.
    const Curve slope{{{0, 0}, {0.025f, 4}, {0.05f, 6}}};
    EXPECT_FLOAT_EQ(slope.at(0.0125f, 0), 2);
    EXPECT_FLOAT_EQ(slope.at(0.0375f, 0), 5);
    // How long each holds its value, by which the pose is worked out again only when it may move.
    const Curve rest{{{0, 1}, {0.5f, 1}, {1, 3}}};
    const Curve none;
    constexpr float kEver = std::numeric_limits<float>::infinity();
    const std::tuple<const Curve*, float, float> holds[] = {
        {&steps, 0.05f, 0.1125f}, {&steps, 0.12f, 0.2375f}, {&steps, 0.3f, kEver},
        {&slope, 0.01f, 0.01f},   {&rest, -1, 0.5f},        {&rest, 0.2f, 0.5f},
        {&rest, 0.7f, 0.7f},      {&rest, 1, kEver},        {&none, 0, kEver}};
    for (const auto& [curve, time, until] : holds) {
        EXPECT_FLOAT_EQ(curve->heldUntil(time), until) << time;
    }
}

} // namespace
} // namespace grumbleton::engine
