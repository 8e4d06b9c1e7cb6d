#include "engine/render/Damage.h"

#include <cmath>
#include <unordered_map>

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

/// Joins every pair that is not worth drawing apart, until none is left.
void joinNeighbours(std::vector<Rect>& areas) {
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t first = 0; first < areas.size(); ++first) {
            for (std::size_t second = first + 1; second < areas.size();) {
                if (wasteOfJoining(areas[first], areas[second]) > kWorthASecondPass) {
                    ++second;
                    continue;
                }
                areas[first] = areas[first].united(areas[second]);
                areas[second] = areas.back();
                areas.pop_back();
                second = first + 1;
                joined = true;
            }
        }
    }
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
    struct Occurrences {
        std::vector<std::size_t> places;
        std::size_t used = 0;
    };
    std::unordered_map<std::uint64_t, Occurrences> earlier;
    const auto& old = before.pieces();
    for (std::size_t place = 0; place < old.size(); ++place) {
        earlier[old[place].fingerprint].places.push_back(place);
    }
    std::vector<Rect> areas;
    std::vector<bool> kept(old.size());
    std::size_t latest = 0;
    for (const DrawnPieces::Piece& piece : after.pieces()) {
        const auto found = earlier.find(piece.fingerprint);
        if (found == earlier.end() || found->second.used == found->second.places.size()) {
            areas.push_back(piece.area);
            continue;
        }
        const std::size_t place = found->second.places[found->second.used++];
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
