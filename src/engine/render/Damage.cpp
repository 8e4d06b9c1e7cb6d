#include "engine/render/Damage.h"

#include <algorithm>
#include <cmath>

namespace grumbleton::engine {

namespace {

/// Below this many square points saved, one rectangle is drawn instead of two: each one drawn
/// costs a pass over the scene.
constexpr float kWorthASecondPass = 48 * 48;

/// The share of the bounds that several parts may cover before the whole is drawn instead.
constexpr float kMostInParts = 0.9f;

float areaOf(const Rect& rect) {
    return rect.size.width * rect.size.height;
}

/// What drawing the two as one would draw in vain.
float wasteOfJoining(const Rect& first, const Rect& second) {
    return areaOf(first.united(second)) - areaOf(first) - areaOf(second);
}

Rect onWholePoints(const Rect& area, const Rect& bounds) {
    const float left = std::floor(area.minX()) - 1;
    const float bottom = std::floor(area.minY()) - 1;
    const Rect widened{left, bottom, std::ceil(area.maxX()) + 1 - left,
                       std::ceil(area.maxY()) + 1 - bottom};
    return widened.intersection(bounds);
}

/// Joins every pair that is not worth drawing apart, until none is left. Each area in turn takes in
/// those already kept that it is not worth drawing apart from, so that the kept ones stay apart.
void joinNeighbours(std::vector<Rect>& areas) {
    std::vector<Rect> kept;
    kept.reserve(areas.size());
    for (Rect area : areas) {
        for (std::size_t other = 0; other < kept.size();) {
            if (wasteOfJoining(area, kept[other]) > kWorthASecondPass) {
                ++other;
                continue;
            }
            area = area.united(kept[other]);
            kept[other] = kept.back();
            kept.pop_back();
            other = 0; // Grown, it may now reach those it passed.
        }
        kept.push_back(area);
    }
    areas = std::move(kept);
}

/// Joins the pair that wastes least.
void joinClosest(std::vector<Rect>& areas) {
    std::size_t best = 0;
    std::size_t partner = 1;
    float least = wasteOfJoining(areas[0], areas[1]);
    for (std::size_t first = 0; first < areas.size(); ++first) {
        for (std::size_t second = first + 1; second < areas.size(); ++second) {
            const float waste = wasteOfJoining(areas[first], areas[second]);
            if (waste < least) {
                least = waste;
                best = first;
                partner = second;
            }
        }
    }
    areas[best] = areas[best].united(areas[partner]);
    areas[partner] = areas.back();
    areas.pop_back();
}

} // namespace

std::vector<Rect> changedAreas(const DrawnPieces& before, const DrawnPieces& after) {
    // The earlier pieces by fingerprint, each fingerprint's in drawing order; `used` counts, at
    // the first of each fingerprint, how many of them the later frame has matched.
    struct Earlier {
        std::uint64_t fingerprint;
        std::size_t place;
    };
    const auto& old = before.pieces();
    std::vector<Earlier> earlier(old.size());
    for (std::size_t place = 0; place < old.size(); ++place) {
        earlier[place] = {old[place].fingerprint, place};
    }
    std::ranges::sort(earlier, [](const Earlier& a, const Earlier& b) {
        return a.fingerprint != b.fingerprint ? a.fingerprint < b.fingerprint : a.place < b.place;
    });
    std::vector<std::size_t> used(earlier.size());
    std::vector<bool> kept(old.size());
    std::vector<Rect> areas;
    std::size_t latest = 0;
    for (const DrawnPieces::Piece& piece : after.pieces()) {
        const auto first =
            std::ranges::lower_bound(earlier, piece.fingerprint, {}, &Earlier::fingerprint);
        const auto index = static_cast<std::size_t>(first - earlier.begin());
        const std::size_t next = index + (first != earlier.end() ? used[index] : 0);
        if (next >= earlier.size() || earlier[next].fingerprint != piece.fingerprint) {
            areas.push_back(piece.area);
            continue;
        }
        ++used[index];
        const std::size_t place = earlier[next].place;
        kept[place] = true;
        // A piece that now comes after one it used to lie under may cover it where they overlap.
        if (place < latest) {
            areas.push_back(piece.area);
        }
        latest = std::max(latest, place);
    }
    for (std::size_t place = 0; place < old.size(); ++place) {
        if (!kept[place]) {
            areas.push_back(old[place].area);
        }
    }
    return areas;
}

std::vector<Rect> joinAreas(std::vector<Rect> areas, const Rect& bounds, std::size_t most) {
    std::vector<Rect> joined;
    for (const Rect& area : areas) {
        if (area.size.isEmpty()) {
            continue;
        }
        const Rect whole = onWholePoints(area, bounds);
        if (!whole.size.isEmpty()) {
            joined.push_back(whole);
        }
    }
    joinNeighbours(joined);
    while (joined.size() > std::max<std::size_t>(most, 1)) {
        joinClosest(joined);
    }
    // Parts that cover most of the bounds between them cost more as passes of their own than the
    // little that drawing the whole saves.
    float covered = 0;
    for (const Rect& area : joined) {
        covered += areaOf(area);
    }
    if (joined.size() > 1 && covered > kMostInParts * areaOf(bounds)) {
        return {bounds};
    }
    return joined;
}

} // namespace grumbleton::engine
