#include <cmath>
#include <string>

#include "engine/motion/ArmatureData.h"
#include "engine/motion/Beats.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

using LobbyBeatTest = GameTest;

/// Whether `seconds` is a whole number of beats of the still lobby's flickers.
bool isWholeBeats(double seconds) {
    const double beats = seconds / engine::kPoseBeatSeconds;
    return std::abs(beats - std::round(beats)) < 1e-3;
}

// The still lobby is drawn again wherever one of its slow loops steps: the taproom's fire, embers,
// lanterns, candles and dust, and the carousel's bands step only on whole beats of their time, and
// each lasts a whole number of beats, so that every step falls on a frame the flames draw anyway.
TEST_F(LobbyBeatTest, TheSlowLoopsStepOnlyOnTheBeatOfTheFlames) {
    const double frame = engine::kFrameSeconds;
    for (const auto& [file, movement] : {std::pair{"mmbg_05.ExportJson", "play"},
                                         {"mmbg_06.ExportJson", "play"},
                                         {"mmbg_07.ExportJson", "play"},
                                         {"mmbg_08.ExportJson", "play"},
                                         {"mainmenu_ui_animation_rainbow.ExportJson", "normal"}}) {
        SCOPED_TRACE(file);
        const auto data = engine::ArmatureData::read(file);
        const engine::MovementData* loop = data.find(movement);
        ASSERT_NE(loop, nullptr);
        EXPECT_TRUE(loop->loop);
        EXPECT_TRUE(loop->holdsPoses);
        EXPECT_TRUE(isWholeBeats(loop->duration)) << loop->duration;
        int steps = 0;
        for (const engine::TrackData& track : loop->tracks) {
            for (const engine::Curve* curve : {&track.x, &track.y, &track.scaleX, &track.scaleY,
                                               &track.rotation, &track.opacity}) {
                const auto& keys = curve->keys;
                for (std::size_t index = 1; index < keys.size(); ++index) {
                    if (keys[index].value == keys[index - 1].value) {
                        continue;
                    }
                    // A step is written as a change within one frame; a beat lies within it.
                    const double from = keys[index - 1].time;
                    const double to = keys[index].time;
                    ASSERT_LE(to - from, frame + 1e-4) << "moves smoothly from " << from;
                    const double beat = std::ceil(from / engine::kPoseBeatSeconds - 1e-3) *
                                        engine::kPoseBeatSeconds;
                    EXPECT_LE(beat, to + 1e-4) << "steps from " << from << " to " << to;
                    ++steps;
                }
            }
        }
        EXPECT_GT(steps, 0);
    }
}

} // namespace
} // namespace grumbleton
