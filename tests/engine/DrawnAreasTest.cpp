#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Changes.h"
#include "engine/render/Damage.h"
#include "engine/render/JoinedAreas.h"
#include "engine/render/SquareGrid.h"
#include "engine/window/Display.h"

namespace grumbleton {
namespace {

using namespace engine;

TEST(DrawnAreas, TheWindowIsSentWholePixelsAroundEachAreaBetweenItsBars) {
    struct Case {
        Rect area;
        Size world;
        Size pixels;
        PixelBox box;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, {1024, 768}, {1024, 768}, {10, 20, 40, 60}},
        // Half the size: parts of pixels count whole.
        {{11, 21, 30, 40}, {1024, 768}, {512, 384}, {5, 10, 21, 31}},
        // Bars left and right: 1024 x 768 fills 1152 x 768 from 64 pixels in.
        {{0, 0, 100, 100}, {1024, 768}, {1152, 768}, {64, 0, 164, 100}},
        // Bars above and below: 1024 x 768 at half in 512 x 500 from 58 pixels up.
        {{1000, 700, 100, 100}, {1024, 768}, {512, 500}, {500, 408, 512, 442}},
        {{-50, -50, 20, 20}, {1024, 768}, {1024, 768}, {0, 0, 0, 0}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(pixelBoxOf(each.area, each.world, each.pixels), each.box)
            << each.area.minX() << "," << each.area.minY() << " in " << each.pixels.width << "x"
            << each.pixels.height;
    }
}

TEST(DrawnAreas, OnlyWhatOnlyOneFrameHasOrWhatChangedItsOrderCounts) {
    const Rect a{0, 0, 10, 10};
    const Rect b{100, 0, 10, 10};
    const Rect c{0, 100, 10, 10};
    const auto frame = [](std::vector<DrawnPieces::Piece> pieces) {
        DrawnPieces drawn;
        for (const auto& piece : pieces) {
            drawn.add(piece.fingerprint, piece.area);
        }
        return drawn;
    };
    const DrawnPieces before = frame({{1, a}, {2, b}, {3, c}});
    EXPECT_TRUE(changedAreas(before, before).empty());
    EXPECT_EQ(changedAreas(before, frame({{1, a}, {4, b}, {3, c}})), (std::vector<Rect>{b, b}));
    EXPECT_EQ(changedAreas(before, frame({{1, a}, {3, c}})), std::vector<Rect>{b});
    EXPECT_EQ(changedAreas(before, frame({{1, a}, {3, c}, {2, b}})), std::vector<Rect>{b});
    EXPECT_EQ(changedAreas(frame({{1, a}, {1, a}}), frame({{1, a}})), std::vector<Rect>{a});
}

TEST(DrawnAreas, ALightCountsOnlyWhereALaterPieceOfItsOwnPartBlendsOverIt) {
    const auto light = [](DrawnPieces& pieces, const Rect& area, int part) {
        pieces.add(0, area, part, nullptr, -1, false, nullptr, true);
    };
    DrawnPieces pieces;
    pieces.add(1, {0, 0, 100, 100}, 1); // Below the light.
    light(pieces, {20, 20, 60, 60}, 1);
    light(pieces, {50, 50, 60, 60}, 1); // Light over light adds up as drawn whole.
    pieces.add(2, {70, 0, 40, 40}, 1);
    pieces.add(3, {200, 200, 10, 10}, 1);
    light(pieces, {0, 0, 30, 30}, 2);
    pieces.add(4, {0, 0, 100, 100}, 3); // Another part's picture is laid over the light.
    EXPECT_EQ(lightsBlendedOver(pieces),
              (std::vector<std::vector<Rect>>{{}, {Rect{70, 20, 10, 20}}}));
}

TEST(DrawnAreas, AChangeIsCutWhereAnOpaquePieceThatStaysAboveItInBothFramesHidesIt) {
    const Rect glow{0, 0, 400, 300};
    const Rect middle{100, 100, 200, 100};
    // Smaller than a piece worth cutting: one within the cover, one across its edge.
    const Rect spark{120, 120, 20, 20};
    const Rect edgeSpark{90, 120, 20, 20};
    struct Piece {
        std::uint64_t fingerprint;
        int part = 0;
        bool covers = false;
        bool lowersAlpha = false;
        const Rect* area = nullptr; ///< The glow's unless given.
    };
    const auto frame = [&](std::vector<Piece> pieces) {
        DrawnPieces drawn;
        for (const Piece& piece : pieces) {
            const Rect& area = piece.covers ? middle : piece.area ? *piece.area : glow;
            drawn.add(piece.fingerprint, area, piece.part, nullptr, -1, piece.lowersAlpha);
            if (piece.covers) {
                drawn.addCover(middle);
            }
        }
        return drawn;
    };
    const auto area = [](const std::vector<Rect>& rects) {
        float sum = 0;
        for (const Rect& rect : rects) {
            sum += rect.size.width * rect.size.height;
        }
        return sum;
    };
    constexpr float kWhole = 400 * 300;
    constexpr float kMiddle = 200 * 100;
    constexpr float kAround = kWhole - kMiddle;
    constexpr float kSpark = 20 * 20;
    struct Case {
        const char* name;
        std::vector<Piece> before;
        std::vector<Piece> after;
        float changed;
        float hidden = 0; ///< In the glow's part, with covers of later parts taken.
    };
    const Case cases[] = {
        // The glow's old and new pieces, each but for what the cover hides.
        {"under a cover", {{1}, {9, 0, true}}, {{2}, {9, 0, true}}, 2 * kAround},
        {"over it", {{9, 0, true}, {1}}, {{9, 0, true}, {2}}, 2 * kWhole},
        {"the cover changed", {{1}, {9, 0, true}}, {{2}, {8, 0, true}}, 2 * (kWhole + kMiddle)},
        // The cover, now above it, is what changed.
        {"the glow was over the cover before", {{9, 0, true}, {1}}, {{1}, {9, 0, true}}, kMiddle},
        {"a glow that goes, under a cover", {{1}, {9, 0, true}}, {{9, 0, true}}, kAround},
        {"a cover in a later part",
         {{1, 1}, {9, 2, true}},
         {{2, 1}, {9, 2, true}},
         2 * kAround,
         2 * kMiddle},
        {"whose part may lower its alpha",
         {{1, 1}, {9, 2, true}, {5, 2, false, true}},
         {{2, 1}, {9, 2, true}, {5, 2, false, true}},
         2 * kWhole},
        // Too small to be worth cutting, but left out where a cover hides it wholly.
        {"a small piece within a cover",
         {{1, 0, false, false, &spark}, {9, 0, true}},
         {{2, 0, false, false, &spark}, {9, 0, true}},
         0},
        {"a small piece across the edge of a cover",
         {{1, 0, false, false, &edgeSpark}, {9, 0, true}},
         {{2, 0, false, false, &edgeSpark}, {9, 0, true}},
         2 * kSpark},
        {"a small piece across the edge of a cover in a later part",
         {{1, 1, false, false, &edgeSpark}, {9, 2, true}},
         {{2, 1, false, false, &edgeSpark}, {9, 2, true}},
         2 * kSpark},
        {"a small piece within a cover in a later part",
         {{1, 1, false, false, &spark}, {9, 2, true}},
         {{2, 1, false, false, &spark}, {9, 2, true}},
         0,
         2 * kSpark},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const DrawnPieces before = frame(each.before);
        const DrawnPieces after = frame(each.after);
        std::vector<std::vector<Rect>> byPart;
        std::vector<std::vector<Rect>> hidden;
        EXPECT_EQ(area(changedAreas(before, after, &byPart, &hidden)), each.changed);
        EXPECT_EQ(area(hidden.size() > 1 ? hidden[1] : std::vector<Rect>{}), each.hidden);
        // Without a place to note what is left out of date, only covers in the same part hide.
        const bool samePart = each.before.back().part == each.before.front().part;
        EXPECT_EQ(area(changedAreas(before, after)),
                  samePart ? each.changed : each.changed + each.hidden);
    }
}

TEST(DrawnAreas, EachRectangleOfACoverHidesWhereverTheOthersLie) {
    const Rect glow{0, 0, 400, 300};
    const Rect far{2000, 2000, 10, 10};
    const Rect middle{100, 100, 200, 100};
    const auto frame = [&](std::uint64_t glowFingerprint, std::vector<Rect> covers) {
        DrawnPieces drawn;
        drawn.add(glowFingerprint, glow);
        drawn.add(9, {0, 0, 2010, 2010});
        for (const Rect& cover : covers) {
            drawn.addCover(cover);
        }
        return drawn;
    };
    for (const std::vector<Rect>& covers : {std::vector{far, middle}, std::vector{middle, far}}) {
        float changed = 0;
        for (const Rect& rect : changedAreas(frame(1, covers), frame(2, covers))) {
            changed += rect.size.width * rect.size.height;
        }
        EXPECT_EQ(changed, 2 * (400 * 300 - 200 * 100));
    }
}

TEST(DrawnAreas, NeighboursJoinAndTheCountIsCapped) {
    const Rect window{0, 0, 1024, 768};
    // Widened to whole points and one more, cut to the window.
    EXPECT_EQ(joinAreas({{-5, 10.5f, 10, 10}}, window, 4), std::vector<Rect>{Rect(0, 9, 6, 13)});
    EXPECT_EQ(joinAreas({{10, 10, 20, 20}, {25, 12, 20, 20}}, window, 4).size(), 1U);
    EXPECT_EQ(joinAreas({{0, 0, 10, 10}, {900, 700, 10, 10}}, window, 4).size(), 2U);
    // Pictures far apart each get their own, up to the most.
    std::vector<Rect> dust;
    for (int index = 0; index < 40; ++index) {
        dust.push_back(
            {static_cast<float>(index % 8) * 120, static_cast<float>(index / 8) * 150, 30, 30});
    }
    const auto joined = joinAreas(dust, window, 8);
    EXPECT_EQ(joined.size(), 8U);
    for (const Rect& speck : dust) {
        EXPECT_TRUE(std::ranges::any_of(
            joined, [&speck](const Rect& area) { return area.intersection(speck) == speck; }));
    }
    EXPECT_TRUE(joinAreas({{5, 5, 0, 10}, {2000, 0, 5, 5}}, window, 4).empty());
    EXPECT_EQ(joinAreas({{0, 0, 1024, 370}, {0, 400, 1024, 368}}, window, 4), std::vector{window});
    EXPECT_EQ(joinAreas({{0, 0, 1000, 300}, {0, 400, 1000, 300}}, window, 4).size(), 2U);
}

TEST(DrawnAreas, ARingOfThinStripsIsDrawnAlongTheRingNotAsItsBox) {
    const Rect window{0, 0, 1024, 768};
    // A round picture with a hole drawn as the rows of its squares that show something, from 120
    // to 220 points from its middle: one strip across the rows above and below the hole, two
    // beside it. Its middle at the middle of the window and to each side, so that its squares
    // start and end in other words of a row's marks.
    for (const float across : {512.0f, 300.0f, 796.0f}) {
        std::vector<Rect> ring;
        for (float y = -220; y < 220; y += 8) {
            const float middle = std::abs(y + 4);
            const float outer = std::sqrt(220 * 220 - middle * middle);
            const float inner = middle < 120 ? std::sqrt(120 * 120 - middle * middle) : 0;
            for (const float side : {-1.0f, 1.0f}) {
                if (inner > 0 || side < 0) {
                    const float from = inner > 0 && side > 0 ? inner : -outer;
                    const float to = inner > 0 && side < 0 ? -inner : outer;
                    ring.push_back({across + from, 384 + y, to - from, 8});
                }
            }
        }
        const auto areaOf = [](const Rect& rect) { return rect.size.width * rect.size.height; };
        for (const std::size_t most : {4U, 8U}) {
            const auto joined = joinAreas(ring, window, most);
            EXPECT_LE(joined.size(), most);
            float covered = 0;
            for (const Rect& area : joined) {
                covered += areaOf(area);
            }
            for (const Rect& strip : ring) {
                float inside = 0;
                for (const Rect& area : joined) {
                    inside += areaOf(area.intersection(strip));
                }
                EXPECT_GE(inside + 0.01f, areaOf(strip))
                    << most << " areas leave a strip out at " << across;
            }
            // Joined pair by pair, the strips grew into the whole box (0.91 of it) however many
            // areas were let.
            EXPECT_LT(covered, (most == 8 ? 0.75f : 0.92f) * 440 * 440)
                << most << " areas at " << across;
        }
    }
}

TEST(DrawnAreas, SquaresMarkedJoinAndPartAsTheirCellsDo) {
    // A grid of 150 squares a row, so that rows run over words of squares, and its cells counted
    // one by one beside it.
    const Rect bounds{-20, 10, 600, 88};
    constexpr int kColumns = 150;
    constexpr int kRows = 22;
    using Cells = std::vector<bool>;
    const auto cellsOf = [&](const std::vector<Rect>& areas) {
        Cells cells(kColumns * kRows);
        for (const Rect& area : areas) {
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const Rect square{bounds.minX() + 4.0f * column, bounds.minY() + 4.0f * row, 4,
                                      4};
                    // A point around the area, as SquareGrid::mark takes.
                    const bool touched =
                        area.minX() - 1 < square.maxX() && area.maxX() + 1 >= square.minX() &&
                        area.minY() - 1 < square.maxY() && area.maxY() + 1 >= square.minY();
                    cells[static_cast<std::size_t>(row * kColumns + column)] =
                        cells[static_cast<std::size_t>(row * kColumns + column)] || touched;
                }
            }
        }
        return cells;
    };
    const auto gridOf = [&](const std::vector<Rect>& areas) {
        SquareGrid grid(bounds, 4);
        for (const Rect& area : areas) {
            grid.mark(area);
        }
        return grid;
    };
    // What the strips cover, cell by cell, each once.
    const auto covered = [&](const SquareGrid& grid) {
        Cells cells(kColumns * kRows);
        for (const Rect& strip : grid.strips()) {
            for (int row = 0; row < kRows; ++row) {
                for (int column = 0; column < kColumns; ++column) {
                    const Point middle{bounds.minX() + 4.0f * column + 2,
                                       bounds.minY() + 4.0f * row + 2};
                    if (middle.x > strip.minX() && middle.x < strip.maxX() &&
                        middle.y > strip.minY() && middle.y < strip.maxY()) {
                        const auto cell = static_cast<std::size_t>(row * kColumns + column);
                        EXPECT_FALSE(cells[cell]) << "strips overlap at " << column << ", " << row;
                        cells[cell] = true;
                    }
                }
            }
        }
        return cells;
    };
    const std::vector<Rect> some{{230, 20, 40, 30}, {-30, 0, 10, 10}, {500, 60, 200, 5}};
    const std::vector<Rect> other{{240, 40, 300, 10}, {10, 80, 3, 3}};
    const Cells first = cellsOf(some);
    const Cells second = cellsOf(other);
    Cells both(first.size());
    Cells firstOnly(first.size());
    Cells either(first.size());
    for (std::size_t cell = 0; cell < first.size(); ++cell) {
        both[cell] = first[cell] && second[cell];
        firstOnly[cell] = first[cell] && !second[cell];
        either[cell] = first[cell] || second[cell];
    }
    SquareGrid joined = gridOf(some);
    joined.add(gridOf(other));
    SquareGrid all(bounds, 4);
    all.markAll();
    const struct {
        const char* name;
        SquareGrid grid;
        Cells cells;
    } cases[] = {
        {"marked", gridOf(some), first},
        {"within", gridOf(some).within(gridOf(other)), both},
        {"without", gridOf(some).without(gridOf(other)), firstOnly},
        {"added", joined, either},
        {"all", all, Cells(first.size(), true)},
        {"none", gridOf(some).without(all), Cells(first.size())},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(covered(each.grid), each.cells);
        EXPECT_EQ(each.grid.any(), std::ranges::find(each.cells, true) != each.cells.end());
    }
    // Rectangles already apart stay as they are; overlapping ones are cut where they overlap.
    const std::vector<Rect> strips = all.strips();
    EXPECT_EQ(withoutOverlaps(strips), strips);
    const auto apart = withoutOverlaps({{0, 0, 10, 10}, {5, 5, 10, 10}, {20, 0, 5, 5}});
    float area = 0;
    for (const Rect& rect : apart) {
        area += rect.size.width * rect.size.height;
    }
    EXPECT_EQ(area, 100 + 100 - 25 + 25);
}

TEST(DrawnAreas, AreasTrimmedApartWhereOneReachesAcrossTheNext) {
    const std::vector<Rect> before{{0, 0, 100, 50}};
    const struct {
        const char* name;
        Rect next;
        std::vector<Rect> trimmed;
    } cases[] = {
        {"above, overlapping by a band", {10, 48, 60, 30}, {{10, 50, 60, 28}}},
        {"below", {20, -30, 50, 32}, {{20, -30, 50, 30}}},
        {"to the right, taller", {98, -10, 40, 70}, {{98, -10, 40, 70}}},
        {"to the right, within its height", {98, 10, 40, 20}, {{100, 10, 38, 20}}},
        {"to the left", {-20, 0, 22, 50}, {{-20, 0, 20, 50}}},
        {"held", {10, 10, 20, 20}, {}},
        {"at a corner", {90, 40, 30, 30}, {{90, 40, 30, 30}}},
        {"beside", {100, 0, 10, 10}, {{100, 0, 10, 10}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<Rect> expected = before;
        expected.insert(expected.end(), each.trimmed.begin(), each.trimmed.end());
        EXPECT_EQ(trimmedApart({before.front(), each.next}), expected);
    }
    // A later one cut by each before it in turn: what the first leaves of it the second holds.
    EXPECT_EQ(trimmedApart({{0, 0, 10, 10}, {10, 0, 10, 10}, {8, 0, 4, 10}}),
              (std::vector<Rect>{{0, 0, 10, 10}, {10, 0, 10, 10}}));
}

} // namespace
} // namespace grumbleton
