#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "engine/render/SquareGrid.h"

namespace grumbleton::engine {

namespace {

/// How far ahead of the last piece matched the next is looked for in drawing order.
constexpr std::size_t kLookAhead = 64;

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

/// A piece whose area changed, by its places in the two frames' lists (`kNone` where it counts
/// in only one of them).
struct Changed {
    const DrawnPieces::Piece* piece;
    std::size_t now = kNone;
    std::size_t old = kNone;
    /// The piece's own, or a part of it where only that changed.
    Rect area = piece->area;
};

/// A piece that is the same in both frames, in the same order, and hides what lies below it.
struct Cover {
    std::size_t now;
    std::size_t old;
    int part;
    std::span<const Rect> rects;
    /// The ends of the box round the rectangles, each as a rectangle's own: an area that does not
    /// overlap it overlaps none of them.
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;

    Cover(std::size_t nowAt, std::size_t oldAt, int partOf, std::span<const Rect> hiding)
        : now(nowAt), old(oldAt), part(partOf), rects(hiding) {
        minX = minY = std::numeric_limits<float>::max();
        maxX = maxY = std::numeric_limits<float>::lowest();
        for (const Rect& rect : rects) {
            minX = std::min(minX, rect.minX());
            minY = std::min(minY, rect.minY());
            maxX = std::max(maxX, rect.maxX());
            maxY = std::max(maxY, rect.maxY());
        }
    }
    bool mayOverlap(const Rect& area) const {
        return minX < area.maxX() && area.minX() < maxX && minY < area.maxY() && area.minY() < maxY;
    }
};

/// Pieces smaller than this are not cut, what they spare costing more to join than to draw. One
/// that a cover hides wholly is left out: most are rows of a glow drawn as its squares that show,
/// or sparks that rise behind a frame, under a bar or a board, and the walk of the covers costs
/// little beside them.
constexpr float kLeastCut = 32 * 32;
/// A piece is cut where that spares at least this many square points and this share of it, or
/// wholly hides it.
constexpr float kLeastSpared = 32 * 32;
constexpr float kShareSpared = 0.1f;
/// How many rectangles a piece may be cut into.
constexpr std::size_t kMostCuts = 12;

/// What is left of the rectangles outside `cover`; false, with them as they were, where that would
/// make more than `most`.
bool cutAway(std::vector<Rect>& rects, const Rect& cover, std::size_t most) {
    std::vector<Rect> left;
    addOutside(rects, cover, left);
    if (left.size() > most) {
        return false;
    }
    rects = std::move(left);
    return true;
}

bool hidesWholly(const Rect& cover, const Rect& area) {
    return cover.minX() <= area.minX() && cover.maxX() >= area.maxX() &&
           cover.minY() <= area.minY() && cover.maxY() >= area.maxY();
}

} // namespace

std::vector<std::vector<Rect>> coversByPart(const DrawnPieces& pieces) {
    std::vector<bool> lowers;
    for (const DrawnPieces::Piece& piece : pieces.pieces()) {
        const auto part = static_cast<std::size_t>(piece.part);
        lowers.resize(std::max(lowers.size(), part + 1));
        lowers[part] = lowers[part] || piece.lowersAlpha;
    }
    std::vector<std::vector<Rect>> covers(lowers.size());
    for (const DrawnPieces::Piece& piece : pieces.pieces()) {
        const auto part = static_cast<std::size_t>(piece.part);
        if (!lowers[part]) {
            const auto rects = pieces.coversOf(piece);
            covers[part].insert(covers[part].end(), rects.begin(), rects.end());
        }
    }
    return covers;
}

std::vector<std::vector<Rect>> lightsBlendedOver(const DrawnPieces& pieces) {
    std::vector<std::vector<Rect>> found;
    // The lights of each part so far, and the box around them.
    std::vector<std::vector<Rect>> lights;
    std::vector<Rect> around;
    for (const DrawnPieces::Piece& piece : pieces.pieces()) {
        const auto part = static_cast<std::size_t>(piece.part);
        if (part >= lights.size()) {
            lights.resize(part + 1);
            around.resize(part + 1);
        }
        if (piece.addsLight) {
            around[part] = lights[part].empty() ? piece.area : around[part].united(piece.area);
            lights[part].push_back(piece.area);
            continue;
        }
        if (lights[part].empty() || !around[part].overlaps(piece.area)) {
            continue;
        }
        for (const Rect& light : lights[part]) {
            if (light.overlaps(piece.area)) {
                found.resize(std::max(found.size(), part + 1));
                found[part].push_back(light.intersection(piece.area));
            }
        }
    }
    return found;
}

std::vector<Rect> changedAreas(const DrawnPieces& before, const DrawnPieces& after,
                               std::vector<std::vector<Rect>>* byPart,
                               std::vector<std::vector<Rect>>* hiddenByPart,
                               std::vector<TintMarks>* marks) {
    std::vector<Rect> areas;
    const auto note = [&areas, byPart](const Rect& area, int partOf) {
        areas.push_back(area);
        if (byPart != nullptr) {
            const auto part = static_cast<std::size_t>(partOf);
            byPart->resize(std::max(byPart->size(), part + 1));
            (*byPart)[part].push_back(area);
        }
    };
    const auto& old = before.pieces();
    const auto& now = after.pieces();
    std::vector<std::size_t> placeOf(now.size(), kNone);
    std::vector<bool> kept(old.size());
    // Most pieces come in the same order as before: each is looked for a little way ahead of the
    // last one found.
    std::size_t ahead = 0;
    for (std::size_t index = 0; index < now.size(); ++index) {
        const std::size_t end = std::min(old.size(), ahead + kLookAhead);
        for (std::size_t place = ahead; place < end; ++place) {
            if (old[place].fingerprint == now[index].fingerprint) {
                placeOf[index] = place;
                kept[place] = true;
                ahead = place + 1;
                break;
            }
        }
    }
    // The rest are matched by fingerprint, each fingerprint's in drawing order; `used` counts, at
    // the first of each fingerprint, how many of them the later frame has matched.
    struct Earlier {
        std::uint64_t fingerprint;
        std::size_t place;
    };
    std::vector<Earlier> earlier;
    std::vector<std::size_t> used;
    const auto matchRest = [&](auto&& keyOf) {
        earlier.clear();
        for (std::size_t place = 0; place < old.size(); ++place) {
            if (const auto key = kept[place] ? std::nullopt : keyOf(before, old[place])) {
                earlier.push_back({*key, place});
            }
        }
        std::ranges::sort(earlier, [](const Earlier& a, const Earlier& b) {
            return a.fingerprint != b.fingerprint ? a.fingerprint < b.fingerprint
                                                  : a.place < b.place;
        });
        used.assign(earlier.size(), 0);
        for (std::size_t index = 0; index < now.size() && !earlier.empty(); ++index) {
            const auto key = placeOf[index] != kNone ? std::nullopt : keyOf(after, now[index]);
            if (!key) {
                continue;
            }
            const auto first = std::ranges::lower_bound(earlier, *key, {}, &Earlier::fingerprint);
            const auto at = static_cast<std::size_t>(first - earlier.begin());
            const std::size_t next = at + (first != earlier.end() ? used[at] : 0);
            if (next < earlier.size() && earlier[next].fingerprint == *key) {
                ++used[at];
                placeOf[index] = earlier[next].place;
                kept[earlier[next].place] = true;
            }
        }
    };
    matchRest([](const DrawnPieces&, const DrawnPieces::Piece& piece) {
        return std::optional<std::uint64_t>{piece.fingerprint};
    });
    // Then the quads whose colour alone changed, by their pictures.
    std::vector<bool> tinted;
    if (marks != nullptr) {
        marks->clear();
        const std::vector<std::size_t> matched = placeOf;
        matchRest([](const DrawnPieces& pieces,
                     const DrawnPieces::Piece& piece) -> std::optional<std::uint64_t> {
            const TintedQuad* quad = pieces.tintOf(piece);
            return quad != nullptr ? std::optional{quad->picture} : std::nullopt;
        });
        tinted.resize(now.size());
        for (std::size_t index = 0; index < now.size(); ++index) {
            tinted[index] = placeOf[index] != matched[index];
        }
    }
    std::vector<Changed> changed;
    std::vector<Cover> covers;
    std::optional<Veils> veils;
    if (marks != nullptr) {
        veils.emplace(after);
    }
    std::vector<Rect> tintAreas;
    std::vector<std::array<Rgba, 2>> tintKept;
    std::size_t latest = 0;
    for (std::size_t index = 0; index < now.size(); ++index) {
        const DrawnPieces::Piece& piece = now[index];
        const std::size_t place = placeOf[index];
        if (place == kNone) {
            changed.push_back({&piece, index});
            continue;
        }
        // A piece that now comes after one it used to lie under may cover it where they overlap:
        // it is cut only by what lies above it in both frames.
        if (place < latest) {
            changed.push_back({&piece, index, place});
        } else if (byPart != nullptr && old[place].part != piece.part) {
            // The same pixels, but drawn in another part: both parts' pictures change.
            changed.push_back({&old[place], kNone, place});
            changed.push_back({&piece, index});
        } else if (const bool byColor = marks != nullptr && tinted[index];
                   byColor || (marks != nullptr && before.marksOf(place) != nullptr)) {
            // Only where the change of its colour can show, what each square was drawn with kept.
            // A light that comes to cover what lies below, or the other way, is drawn whole.
            const TintedQuad* quad = after.tintOf(piece);
            tintAreas.clear();
            if (quad == nullptr || piece.addsLight != old[place].addsLight ||
                !tintedAreas(piece.area, *quad, before.tintOf(old[place])->color,
                             before.marksOf(place), *veils, index, tintAreas, tintKept)) {
                changed.push_back({&piece, index, place});
            } else {
                for (const Rect& area : tintAreas) {
                    changed.push_back({&piece, index, place, area});
                }
                if (!tintKept.empty()) {
                    marks->push_back({static_cast<std::uint32_t>(index), tintKept});
                }
                if (!byColor && piece.covers > 0) {
                    covers.emplace_back(index, place, piece.part, after.coversOf(piece));
                }
            }
        } else if (piece.covers > 0) {
            covers.emplace_back(index, place, piece.part, after.coversOf(piece));
        }
        latest = std::max(latest, place);
    }
    for (std::size_t place = 0; place < old.size(); ++place) {
        if (!kept[place]) {
            changed.push_back({&old[place], kNone, place});
        }
    }
    // What a piece that changed shares with an opaque piece drawn after it in both frames that did
    // not change is the same in both pictures. Where that cover lies in a later part, the picture
    // of the piece's own part is left out of date there, and so noted, where that is asked for.
    std::vector<bool> coversLowered;
    if (hiddenByPart != nullptr) {
        for (const DrawnPieces::Piece& piece : now) {
            const auto part = static_cast<std::size_t>(piece.part);
            coversLowered.resize(std::max(coversLowered.size(), part + 1));
            coversLowered[part] = coversLowered[part] || piece.lowersAlpha;
        }
    }
    std::vector<Rect> left;
    std::vector<Rect> hides;
    for (const Changed& each : changed) {
        const Rect& area = each.area;
        left.assign(1, area);
        hides.clear();
        const bool large = area.size.width * area.size.height >= kLeastCut;
        // The covers come in the later frame's drawing order: those drawn before the piece there
        // lie below it.
        const auto from = each.now == kNone
                              ? covers.begin()
                              : std::ranges::upper_bound(covers, each.now, {}, &Cover::now);
        for (const Cover& cover : std::span<const Cover>(from, covers.end())) {
            if (!cover.mayOverlap(area)) {
                continue;
            }
            const bool above = (each.now == kNone || cover.now > each.now) &&
                               (each.old == kNone || cover.old > each.old);
            const bool samePart = cover.part == each.piece->part;
            if (!above || (!samePart && (hiddenByPart == nullptr ||
                                         coversLowered[static_cast<std::size_t>(cover.part)]))) {
                continue;
            }
            for (const Rect& rect : cover.rects) {
                if (!rect.overlaps(area) || (!large && !hidesWholly(rect, area)) ||
                    !cutAway(left, rect, kMostCuts) || samePart) {
                    continue;
                }
                hides.push_back(rect.intersection(area));
            }
        }
        // Pieces cut for little make more areas to join, which may then cover more.
        float kept = 0;
        for (const Rect& rest : left) {
            kept += rest.size.width * rest.size.height;
        }
        const float spared = area.size.width * area.size.height - kept;
        if (left.size() > 1 && spared < std::max(kLeastSpared, kShareSpared * (spared + kept))) {
            left.assign(1, area);
            hides.clear();
        }
        for (const Rect& rest : left) {
            note(rest, each.piece->part);
        }
        if (!hides.empty()) {
            const auto part = static_cast<std::size_t>(each.piece->part);
            hiddenByPart->resize(std::max(hiddenByPart->size(), part + 1));
            (*hiddenByPart)[part].insert((*hiddenByPart)[part].end(), hides.begin(), hides.end());
        }
    }
    return areas;
}

} // namespace grumbleton::engine
