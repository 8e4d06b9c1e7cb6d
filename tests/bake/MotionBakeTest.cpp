/*
 * Checks how descriptions in YAML become motions, which give a layer's pose at a time, and how
 * these are written as armature text, particle property lists and frame pictures. Most tests read
 * a short description with a few shared kinds and compare poses or output with values worked out
 * by hand. The last one bakes whole files through the fixture, to see that a changed picture
 * reaches the frames drawn from it.
 */
#include "BakeFixture.h"

#include <regex>
#include <utility>
#include <vector>

#include "bake/motion/ArmatureWriter.h"
#include "bake/motion/FrameSeries.h"
#include "bake/motion/ParticleWriter.h"

namespace grumbleton::bake {
namespace {

using ::testing::HasSubstr;

// Gives each test its own set of kinds, filled before the test's body runs, so that a description
// can use dart, spray or endless by name.
class MotionBakeTest : public ::testing::Test {
protected:
    MotionBakeTest() { kinds_.add(kindSource_); }

    static Source parse(const std::string& yaml) { return Source::parse(yaml, "test.yaml"); }
    Movement movementOf(const std::string& yaml) const { return readMovement(parse(yaml), kinds_); }

    // A parameter's value here is its default, which a use may override. The second layer of dart
    // has the picture none unless told otherwise and is then left out, so a plain use has one
    // layer. The kind endless uses itself, for the test of mistakes.
    const Source kindSource_ = parse(R"yaml(
        dart:
          parameters: {reach: 100, picture: none}
          duration: 2
          layers: [{picture: a.png, motion: "move($(reach),0)"}, {picture: $(picture)}]
        spray:
          parameters: {count: 4}
          emitters: [{picture: a.png, burst: $(count*2), at: [1, 2], delay: 0.5}]
        endless: {parameters: {}, layers: [{kind: endless}]})yaml");
    Kinds kinds_;
};

TEST_F(MotionBakeTest, MotionsCombineWithinTheirWindows) {
    const Motion motion =
        movementOf(R"({duration: 2, picture: a.png, at: [5, 0], scale: 2, keys: {y: {1: 0, end: 8}},
        motion: "pop move(100,0)@25%-1.5 spin(90)*2 fadeout"})")
            .layers.at(0)
            .motion;
    EXPECT_EQ(motion(0).opacity, 0);
    EXPECT_NEAR(motion(0.3).scaleX, 2, 1e-9);
    // The window opens at 25% of 2 seconds, which is 0.5, so at 0.4 x is still the 5 of the
    // layer's place.
    EXPECT_EQ(motion(0.4).x, 5);
    // Halfway through the window from 0.5 to 1.5 the move adds 50 to the 5.
    EXPECT_EQ(motion(1).x, 55);
    // Two spins share the 2 seconds, so 1.5 is the middle of the second one: 45 of its 90 degrees.
    EXPECT_EQ(motion(1.5).rotation, 45);
    // The keys run from 0 at 1 to 8 at the end, so y is halfway between them here.
    EXPECT_EQ(motion(1.5).y, 4);
    EXPECT_NEAR(motion(1.85).opacity, 0.5, 1e-9);
    EXPECT_EQ(motion(2).x, 105);
}

TEST_F(MotionBakeTest, InStepsAMotionHoldsEachPoseUntilTheNext) {
    // With `steps from` only the time after it is held: an entrance moves smoothly.
    const struct {
        const char* yaml;
        // Times, each with the x expected then. Four steps in 2 seconds last 0.5 each, so 0.99
        // still shows the 25 of time 0.5, and the full 100 comes only at 2. In the second case
        // three steps share the 1.5 seconds left after 0.5.
        std::vector<std::pair<double, double>> xAt;
    } cases[] = {
        {R"yaml({duration: 2, picture: a.png, motion: "move(100,0)", steps: 4})yaml",
         {{0.2, 0}, {0.5, 25}, {0.99, 25}, {1.9, 75}, {2, 100}}},
        {R"yaml({duration: 2, picture: a.png, motion: "move(100,0)", steps: 3,
            steps from: 0.5})yaml",
         {{0.2, 10}, {0.49, 24.5}, {0.5, 25}, {0.99, 25}, {1, 50}, {1.6, 75}, {2, 100}}},
    };
    for (const auto& [yaml, xAt] : cases) {
        const Motion motion = movementOf(yaml).layers.at(0).motion;
        for (const auto& [time, x] : xAt) {
            EXPECT_EQ(motion(time).x, x) << yaml << " at " << time;
        }
    }
}

TEST_F(MotionBakeTest, AKindTakesArgumentsAndThePlaceAndTimeOfItsUse) {
    EXPECT_EQ(movementOf("{kind: dart}").duration, 2);
    const Movement once = movementOf(
        "{duration: 4, layers: [{kind: dart, reach: 40, at: [0, 7], delay: 1, time: 2}]}");
    ASSERT_EQ(once.layers.size(), 1u);
    const Motion& motion = once.layers[0].motion;
    EXPECT_EQ(motion(0.9).opacity, 0);
    // The use starts at 1 and lasts 2, so time 2 is its middle: half the reach of 40. Outside the
    // span from 1 to 3 the layer is invisible.
    EXPECT_EQ(motion(2).x, 20);
    EXPECT_EQ(motion(2).y, 7);
    EXPECT_EQ(motion(3.1).opacity, 0);

    const Movement loop = movementOf("{duration: 4, loop: true, kind: dart, delay: 3, time: 2}");
    // From 3 the dart runs for 2 seconds in a loop of 4, so its second half wraps to the start: at
    // 0 it is 1 second old and halfway to 100.
    EXPECT_EQ(loop.layers[0].motion(0).x, 50);

    const Plist emitter = describeParticles(parse("{kind: spray, count: 5, at: [10, 0], delay: 1}"),
                                            kinds_)["Emitters"]
                              .at(0);
    // The use and the kind add up: the burst is 5 * 2, X is 1 + 10 and the delay is 0.5 + 1.
    EXPECT_EQ(emitter["Burst"].toInt(), 10);
    EXPECT_EQ(emitter["X"].toInt(), 11);
    EXPECT_EQ(emitter["Delay"].toFloat(), 1.5f);
}

TEST_F(MotionBakeTest, AStraightMoveIsWrittenAsTwoKeysAndARestingChannelAsNone) {
    const std::string json =
        writeArmature(readArmature(parse("{kind: dart, events: {hit: end}}"), kinds_));
    // The default reach of 100 in the kind's own 2 seconds sets the last key, and `end` in the
    // events becomes the same 2.0.
    EXPECT_THAT(json, HasSubstr(R"("x":[[0.0,0.0],[2.0,100.0]])"));
    EXPECT_THAT(json, HasSubstr(R"({"name":"hit","time":2.0})"));
    EXPECT_THAT(json, ::testing::Not(HasSubstr("rotation")));
}

/// The keys that an armature's text gives a channel, as pairs of time and value.
std::vector<std::pair<double, double>> keysOf(const std::string& json, const std::string& channel) {
    // Finds the first list of that name only, so the text should have a single layer with the
    // channel.
    const std::regex list("\"" + channel + "\":\\[(\\[[^\\]]*\\],?)*\\]");
    const std::regex pair("\\[([-0-9.e]+),([-0-9.e]+)\\]");
    std::smatch found;
    std::vector<std::pair<double, double>> keys;
    if (!std::regex_search(json, found, list)) {
        return keys;
    }
    // The iterators below point into this string, so it needs a name that outlives the loop.
    const std::string text = found.str();
    for (auto each = std::sregex_iterator(text.begin(), text.end(), pair);
         each != std::sregex_iterator(); ++each) {
        keys.emplace_back(std::stod((*each)[1]), std::stod((*each)[2]));
    }
    return keys;
}

TEST_F(MotionBakeTest, AMotionInStepsIsWrittenHeldEvenWhereItsStepsAreSmall) {
    // Steps of a quarter point and of a twentieth of a degree lie within the tolerance of a
    // straight line, which would move the layer on every frame.
    const std::string json = writeArmature(readArmature(
        parse(R"yaml({duration: 2, picture: a.png, motion: "move(1,0) sway(0.2)", steps: 8})yaml"),
        kinds_));
    for (const char* channel : {"x", "rotation"}) {
        const auto keys = keysOf(json, channel);
        // Stops here if the channel is missing or has too few keys, as the loop below would pass
        // on an empty list.
        ASSERT_GT(keys.size(), 8u) << channel << " in " << json;
        for (std::size_t key = 1; key < keys.size(); ++key) {
            // Between two keys a value either holds or moves within one frame.
            const double span = keys[key].first - keys[key - 1].first;
            // One frame is a fortieth of a second; the small term forgives rounding in the written
            // times.
            EXPECT_TRUE(span <= 1.0 / 40 + 1e-9 || keys[key].second == keys[key - 1].second)
                << channel << " from " << keys[key - 1].first << " to " << keys[key].first;
        }
    }
}

TEST_F(MotionBakeTest, FramesShowTintedLayersWithYUpAndEndOnTheLastPose) {
    const Image white(4, 4);
    // White lets the tint come out as exactly its own colour. The pixels of a const Image can
    // still be written.
    std::ranges::fill(white.pixels(), 0xffffffff);
    const Source source = parse(
        R"yaml({count: 2, first: 0, box: 40, picture: a.png, color: 00ff00, motion: "move(0,10)", duration: 1})yaml");
    const auto frames =
        renderFrames(readFrameSeries("f%02d.png", source, kinds_), {{"a.png", white}}, 1);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].name, "f01.png");
    // The box is 40 wide with its origin at the centre, row 20 and column 20. A y of 10 points up,
    // so the last frame has the square around row 10 and nothing at the centre.
    EXPECT_EQ(frames[1].image.pixels()[10 * 40 + 20], 0xff00ff00);
    EXPECT_EQ(frames[1].image.pixels()[20 * 40 + 20], 0u);
}

TEST_F(MotionBakeTest, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"{kind: dash}", "unknown kind 'dash'"},
        {"{kind: dart, range: 3}", "no parameter 'range'"},
        {"{kind: endless}", "contains itself"},
        {"{picture: a.png, motion: wobble}", "unknown motion 'wobble'"},
        {"{picture: a.png, motion: pop@2}", "no time to run"},
        {"{picture: a.png, color: mauve}", "unknown colour"},
        {"{picture: a.png, parent: arm}", "parent 'arm'"},
        {"{events: {late: 3}}", "outside its movement"},
        {"{picture: a.png, steps: -1}", "steps are from 1"},
        {"{duration: 1, picture: a.png, steps: 2, steps from: 1}", "steps start within"},
    };
    for (const auto& mistake : cases) {
        // A part of the message is enough, but the exception must come while the movement is read,
        // before any pose is asked for.
        EXPECT_THAT([&] { movementOf(mistake.first); },
                    ::testing::ThrowsMessage<std::exception>(HasSubstr(mistake.second)));
    }
}

using MotionBakeFilesTest = BakeFixture;

TEST_F(MotionBakeFilesTest, FramesAreIndexedDescribedAndMadeAgainWhenTheirPictureChanges) {
    write("art/a.yaml", "a.png: {style: box}");
    write("motion/a.yaml", R"(
run.xml: {run: {frames: run%d.png, seconds: 1}}
runs.frames: {run%d.png: {count: 4, box: 20, picture: a.png}})");
    bakeCleanly();
    // Without `first` the frames count from 1, so the fourth is run4.png.
    EXPECT_EQ(plist("common/plistFile/FrameIndex.plist")["run4.png"].text(), "runs.plist");
    EXPECT_THAT(loadBytes(output("common/animation/run.xml")), HasSubstr("<delay>0.5</delay>"));

    const std::string before = loadBytes(output("common/image/runs.png"));
    write("art/a.yaml", "a.png: {style: box, size: 12}");
    write("motion/b.yaml", "lost.plist: {picture: nowhere.png, burst: 1}");
    // The lost picture must be the only error, and it must not keep the frames from being made
    // again: the next check finds them changed by the same bake.
    EXPECT_THAT(bake().errors,
                ::testing::ElementsAre(HasSubstr("b.yaml:1: unknown picture 'nowhere.png'")));
    EXPECT_NE(loadBytes(output("common/image/runs.png")), before);
}

} // namespace
} // namespace grumbleton::bake
