#include "battle/panels/SeatPlaces.h"

#include <vector>

namespace grumbleton {
namespace {

/// A place on the right half of the table or in its middle; the left half mirrors them. Each x
/// counts from the middle, after the share of the window's width.
struct Row {
    double widthShare;
    Point panel;
    Point smallBar;
};

/// By the number of seats.
const std::vector<std::vector<Row>> kRows{
    {},
    {},
    {{0, {0, 668}, {0, 530}}},
    {{0.35, {0, 604}, {-132, 468}}},
    {{0.4, {0, 478}, {-132, 430}}, {0, {0, 668}, {0, 528}}},
    {{0.4, {0, 428}, {-132, 388}}, {0, {168, 668}, {126, 524}}},
    {{0.4, {0, 428}, {-132, 382}}, {0, {274, 630}, {182, 498}}, {0, {0, 668}, {0, 532}}},
    {{0.4, {0, 386}, {-132, 342}}, {0, {332, 596}, {230, 472}}, {0, {120, 668}, {80, 532}}},
    {{0.4, {0, 366}, {-132, 342}},
     {0, {407, 574}, {262, 468}},
     {0, {206, 668}, {156, 519}},
     {0, {0, 668}, {0, 530}}}};
constexpr float kThreeVersusThreeHeights[] = {388, 660, 668};
constexpr double kEdgeShare = 0.4;
/// Panels nearer the middle than this on the right are mirrored like those on the left.
constexpr float kMirrorLimit = 102;

} // namespace

SeatPlace seatPlace(int seatCount, int position, GameType gameType, float width) {
    if (position == 0) {
        return {{width - 99, 138}, 1.1F, {}};
    }
    const bool onLeft = position > seatCount / 2;
    const int index = (onLeft ? seatCount - position : position) - 1;
    const Row& row = kRows.at(seatCount).at(index);
    const auto fromMiddle = [&](double share, Point point) {
        return Point{width / 2 + (share * width + point.x) * (onLeft ? -1 : 1), point.y};
    };

    SeatPlace place{fromMiddle(row.widthShare, row.panel), 1,
                    fromMiddle(row.widthShare > 0 ? kEdgeShare : 0, row.smallBar)};
    if (seatCount == 6 && gameType == GameType::Asynchronous3V3) {
        place.panel.y = kThreeVersusThreeHeights[index];
    }
    if (seatCount == kMostSeats && index >= 2) {
        place.scale = 0.9F;
    }
    if (place.panel.x < width / 2 + kMirrorLimit) {
        place.scale = -place.scale;
    }
    return place;
}

} // namespace grumbleton
