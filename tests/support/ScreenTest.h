#pragma once

#include <functional>
#include <utility>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <iosfwd>

#include "engine/render/Renderer.h"
#include "harness/Harness.h"

namespace grumbleton {

namespace engine {
class LabelBMFont;
}

/// The fixture for anything with nodes: a Harness whose test fails when a resource was missed.
/// A test that expects a miss collects it with `takeResourceMisses`.
class ScreenTest : public ::testing::Test, public Harness {
protected:
    using Harness::Harness;
    ~ScreenTest() override;

    /// The colour drawn at a point of the world.
    engine::Color colorAt(Point location);
    static engine::Color colorAt(const engine::Image& picture, Point location);
    /// Brings the picture that the window keeps up to date, at `pixels`, and counts its pixels
    /// that differ by more than `tolerance` in a channel from the scene drawn whole.
    int pixelsUnlikeWhole(engine::Size pixels, int tolerance);
    /// Steps a frame and brings the picture that the window keeps up to date, at `pixels`: what
    /// the renderers drew for it.
    engine::AreaTally stepAndTally(engine::Size pixels);
    /// Steps the window's first two frames at `pixels`, which draw it all whole, then eight more:
    /// `check` is given what each of those eight drew, and each must look as the scene drawn
    /// whole, within `tolerance`.
    void expectEightFramesAsDrawnWhole(engine::Size pixels, int tolerance,
                                       const std::function<void(const engine::AreaTally&)>& check);
    /// Of the area in `tally` drawn in every part.
    static double areaDrawn(const engine::AreaTally& tally);
    /// Of the area in `tally` drawn with `texture` in any part; null for plain colours.
    static double areaDrawnWith(const engine::AreaTally& tally, const engine::Texture* texture);
    /// The box of a label's letters in the world, outline and all: a label's own box is as wide as
    /// the room that it was given, which its words may not fill or may pass. Its own box where it
    /// has no letters.
    static engine::Rect lettersOf(const Node& label);
    /// How much of its font's full height a label's lines keep, once fitted to their room.
    static float heightKept(const engine::LabelBMFont& label);
    /// How many pixels of two pictures of one size differ by more than `tolerance` in a channel,
    /// and by how much at most.
    static std::pair<int, int> pixelsApart(const engine::Image& one, const engine::Image& other,
                                           int tolerance = 0);
};

::testing::Matcher<engine::Point> isNear(engine::Point expected, float tolerance = 0.01f);
::testing::Matcher<engine::Color> isNearColor(engine::Color expected, int tolerance = 2);

namespace engine {

void PrintTo(const Point& point, std::ostream* stream);
void PrintTo(const Size& size, std::ostream* stream);
void PrintTo(const Rect& rect, std::ostream* stream);
void PrintTo(const Color& color, std::ostream* stream);

} // namespace engine

} // namespace grumbleton
