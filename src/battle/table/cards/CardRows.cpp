/*
 * Works out by arithmetic alone where cards lie, how large they are drawn and which part of each
 * stays uncovered. cardRow holds the fixed layout of a row and cardPlace turns an index into a
 * point on it; the fan and drag functions adjust hand cards, and shownParts takes the resulting
 * places to find the visible strips.
 */
#include "battle/table/cards/CardRows.h"

#include <algorithm>
#include <cmath>

namespace grumbleton {
namespace {

constexpr float kHandScale = 0.78F;
constexpr float kHandY = 85;
/// What a row leaves free at either side.
constexpr int kMargin = 290;
constexpr int kCrowdedHandShift = -22;
/// What a fanned card's name keeps free above the bottom of the window.
constexpr float kNameGap = 3;
/// The smallest letters that read, in points of the table.
constexpr float kSmallestLetters = 10;

/// How far a card sits from the row's middle, in whole points.
int offsetFromMiddle(int index, int gaps, int step) {
    // Whole-number halving can put the row half a point off centre: step 75 with 3 gaps gives 112,
    // so the cards sit at -112, -37, 38 and 113.
    const int halfRow = step * gaps / 2;
    return index * step - halfRow;
}

float handX(int index, int gaps, int step, int freeWidth, float middle) {
    // The first test also keeps the division by gaps below from meeting zero. With freeWidth 700
    // and step 100, 6 gaps are centred; 7 gaps start from the left at 290 - 22 = 268.
    if (gaps == 0 || (step > 0 && gaps < freeWidth / step)) {
        return middle + static_cast<float>(offsetFromMiddle(index, gaps, step));
    }
    const int crowdedStep = freeWidth / gaps;
    return static_cast<float>(kMargin + kCrowdedHandShift + crowdedStep * index);
}

} // namespace

CardRow cardRow(ListType row, engine::Size window) {
    const float middle = window.height / 2;
    switch (row) {
    case ListTypeHand:
        return {400, kHandScale, 0.8F, kHandY};
    case ListTypeTemporary:
        return {300, 0.67F, 0.7F, middle + 65};
    case ListTypeAreaEffect:
        return {250, 0.6F, 0.7F, middle - 10};
    default:
        return {200, 0.6F, 0.7F, middle + 45};
    }
}

engine::Point cardPlace(ListType row, int index, int count, float cardWidth, engine::Size window) {
    const CardRow layout = cardRow(row, window);
    // The hand's scale is used for every row: a width of 200 gives a step of 124 in the hand and
    // 109 in the others.
    const int step = static_cast<int>(cardWidth * kHandScale * layout.spacing);
    const float freeWidth = window.width - 2 * kMargin;
    const int wholeWidth = static_cast<int>(freeWidth);
    const int gaps = count - 1;
    const float y = std::trunc(layout.y);
    if (row == ListTypeHand) {
        return {handX(index, gaps, step, wholeWidth, window.width / 2), y};
    }
    if (gaps == 0 || step * gaps < wholeWidth) {
        return {window.width / 2 + static_cast<float>(offsetFromMiddle(index, gaps, step)), y};
    }
    return {kMargin + freeWidth / static_cast<float>(gaps) * static_cast<float>(index), y};
}

// Distance 0 gives (0.78 + 0.16) * 1.1 = 1.034, distance 1 gives 0.87, and 2 or more gives 0.82.
float fannedScale(int distance) {
    const int closeness = 4 - std::min(distance, 2);
    const float scale = kHandScale + 0.01F * static_cast<float>(closeness * closeness);
    return distance == 0 ? scale * 1.1F : scale;
}

float fannedY(float scale, float nameDepth) {
    return std::max(kHandY, std::ceil(scale * nameDepth + kNameGap));
}

std::vector<ShownPart> shownParts(const std::vector<RowCard>& cards, float cardWidth) {
    std::vector<ShownPart> parts(cards.size(), ShownPart{0, cardWidth});
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const RowCard& card = cards[index];
        // An edge of the table, in the card's own points.
        const auto onCard = [&](float x) { return (x - card.x) / card.scale + cardWidth / 2; };
        for (std::size_t over = 0; over < cards.size(); ++over) {
            const RowCard& other = cards[over];
            // Only a higher z covers. At width 100 and scale 1, a later card 60 points to the
            // right leaves 0 to 60 showing.
            if (other.z <= card.z) {
                continue;
            }
            const float halfWidth = other.scale * cardWidth / 2;
            if (over > index) {
                parts[index].right = std::min(parts[index].right, onCard(other.x - halfWidth));
            } else {
                parts[index].left = std::max(parts[index].left, onCard(other.x + halfWidth));
            }
        }
    }
    return parts;
}

float leastNameLine(float scale) {
    return kSmallestLetters / scale;
}

// 0.88 at the hand's height, 0.78 at 185, and 0.665 from 300 upwards.
float draggedScale(float y) {
    return 0.88F - (std::clamp(y, kHandY, 300.0F) - kHandY) * 0.001F;
}

} // namespace grumbleton
