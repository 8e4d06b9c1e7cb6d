// The pictures of a scene's parts (trees drawn apart): each kept, brought up to date where its own
// pieces changed, and laid over the others into the window where it changes.

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/render/Damage.h"
#include "engine/render/JoinedAreas.h"
#include "engine/scene/Node.h"
#include "engine/window/Display.h"

namespace grumbleton::engine {

namespace {

double areaOf(const std::vector<Rect>& areas) {
    double sum = 0;
    for (const Rect& area : areas) {
        sum += static_cast<double>(area.size.width) * area.size.height;
    }
    return sum;
}

/// For how many frames drawn the first part must stay as it is before the picture of the part above
/// it is kept drawn over it.
constexpr int kStillFrames = 20;

/// The last part's changes are remembered for between this many frames drawn and twice as many.
constexpr int kLateFrames = 8;

/// How many rectangles of a part's picture may be left out of date under covers above it.
constexpr std::size_t kMostHidden = 16;

/// A part's change within at most this many square points, in at most this many strips, is drawn
/// in its place wherever its picture is laid, rather than into that picture in a batch of its own.
constexpr double kMostInPlace = 16384;
constexpr std::size_t kMostInPlaceStrips = 8;

bool within(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() &&
           inner.minY() >= outer.minY() && inner.maxY() <= outer.maxY();
}

} // namespace

Rect onWholePixels(const Rect& area, Size worldSize, Size pixelSize) {
    const Rect view = fitWithBars(worldSize, pixelSize);
    const float across = view.size.width / worldSize.width;
    const float up = view.size.height / worldSize.height;
    const float left = std::floor(view.minX() + area.minX() * across);
    const float bottom = std::floor(view.minY() + area.minY() * up);
    const float right = std::ceil(view.minX() + area.maxX() * across);
    const float top = std::ceil(view.minY() + area.maxY() * up);
    return {(left - view.minX()) / across, (bottom - view.minY()) / up, (right - left) / across,
            (top - bottom) / up};
}

void Display::reviewHidden(std::vector<std::vector<Rect>> fresh) {
    const std::vector<std::vector<Rect>> covers = coversByPart(shownPieces_);
    hidden_.resize(static_cast<std::size_t>(partCount_));
    partDamage_.resize(hidden_.size());
    for (std::size_t part = 0; part < hidden_.size(); ++part) {
        std::vector<Rect>& stale = hidden_[part];
        const auto isHidden = [&](const Rect& rect) {
            for (std::size_t above = part + 1; above < covers.size(); ++above) {
                if (std::ranges::any_of(covers[above],
                                        [&](const Rect& cover) { return within(rect, cover); })) {
                    return true;
                }
            }
            return false;
        };
        // Where no cover of a later part hides it now, the part is drawn again.
        std::erase_if(stale, [&](const Rect& rect) {
            if (isHidden(rect)) {
                return false;
            }
            partDamage_[part].push_back(rect);
            return true;
        });
        for (const Rect& rect : part < fresh.size() ? fresh[part] : std::vector<Rect>{}) {
            if (std::ranges::any_of(stale, [&](const Rect& kept) { return within(rect, kept); })) {
                continue;
            }
            std::erase_if(stale, [&](const Rect& kept) { return within(kept, rect); });
            // Changes under one cover, as the steps of a flame behind a board, are kept as one
            // rectangle while it stays hidden, not as many that soon pass the limit below.
            const auto joined = std::ranges::find_if(
                stale, [&](const Rect& kept) { return isHidden(kept.united(rect)); });
            if (joined != stale.end()) {
                *joined = joined->united(rect);
                continue;
            }
            stale.push_back(rect);
        }
        for (; stale.size() > kMostHidden; stale.erase(stale.begin())) {
            partDamage_[part].push_back(stale.front());
        }
    }
}

void Display::forgetParts() {
    partPictures_.clear();
    chained_ = false;
    hidden_.clear();
    under_ = {};
    above_ = {};
    overFirst_ = false;
    firstStill_ = 0;
}

std::span<const Display::KeptPart> Display::lowerPictures() const {
    // The first part's picture lies within the second's, when that is drawn over it.
    const std::size_t first = overFirst_ ? 1 : 0;
    return {partPictures_.data() + first, partPictures_.size() - 1 - first};
}

void Display::keepParts(Node& scene, Size worldSize, Size pixelSize, bool whole) {
    std::vector<bool> drawing(static_cast<std::size_t>(partCount_), false);
    for (const DrawnPieces::Piece& piece : shownPieces_.pieces()) {
        if (piece.part >= 0 && piece.part < partCount_) {
            drawing[static_cast<std::size_t>(piece.part)] = true;
        }
    }
    // As a screen enters, a tree apart may draw nothing yet, and start to: its first frame is
    // kept as a chain only where no part between the first and the last draws anything, or where
    // every tree apart below the one right below the last already draws (the parts of trees apart
    // are those of odd number, the runs beside them those of even). A chain, once kept, stays so
    // while the part below the last draws nothing.
    const bool starting = !chained_ && (partPictures_.empty() || !partPictures_.front().picture);
    const auto dividedAsDrawn = [&] {
        for (std::size_t tree = 1; tree + 2 < drawing.size(); tree += 2) {
            if (!drawing[tree]) {
                return false;
            }
        }
        return true;
    };
    const bool belowLastEmpty =
        partCount_ > 2 && !drawing[static_cast<std::size_t>(partCount_) - 2];
    const bool chained =
        partCount_ > 2 && (starting ? std::none_of(drawing.begin() + 1, drawing.end() - 1,
                                                   [](bool on) { return on; }) ||
                                          (belowLastEmpty && dividedAsDrawn())
                                    : belowLastEmpty);
    if (chained != chained_) {
        // The pictures of a chain hold the parts below them; those laid over each other do not.
        partPictures_.clear();
        hidden_.clear();
        under_ = {};
        above_ = {};
        chained_ = chained;
    }
    partPictures_.resize(static_cast<std::size_t>(partCount_));
    if (chained_) {
        keepChain(scene, drawing, worldSize, pixelSize);
        return;
    }
    const Rect bounds{Point{}, worldSize};
    changed_ = SquareGrid(bounds, kSquareOfParts);
    SquareGrid lowerChanged(bounds, kSquareOfParts);
    SquareGrid lastChanged(bounds, kSquareOfParts);
    const int width = static_cast<int>(shownPixels_.width);
    const int height = static_cast<int>(shownPixels_.height);
    const bool underFresh = !under_.picture || under_.picture->context() != shownContext_ ||
                            under_.picture->width() != width ||
                            under_.picture->height() != height || !partPictures_.front().picture;
    std::optional<std::vector<std::vector<Rect>>> lights;
    // Where the first part stays still, as a room behind a fire drawn apart, the second part's
    // picture is kept drawn over it: the two are laid as one picture, wherever parts are laid.
    // Where the first changes, the second is kept as a picture of its own again.
    const bool firstFresh = !partPictures_.front().picture;
    const bool firstChanged = !partDamage_.empty() && !partDamage_.front().empty();
    firstStill_ = firstFresh || firstChanged ? 0 : firstStill_ + 1;
    const bool overFirst = partPictures_.size() > 2 && firstStill_ >= kStillFrames &&
                           partPictures_[1].picture != nullptr;
    const bool overFirstChanges = overFirst != overFirst_;
    overFirst_ = overFirst;
    partsNew_ = underFresh;
    if (underFresh) {
        above_ = {};
        aboveStale_ = SquareGrid(bounds, kSquareOfParts);
        aboveStale_.markAll();
        // Until the last part has been seen a while, it may change anywhere.
        lastSince_ = SquareGrid(bounds, kSquareOfParts);
        lastSince_.markAll();
        lastBefore_ = lastSince_;
        lastSinceFrames_ = 0;
    }
    for (std::size_t index = 0; index < partPictures_.size(); ++index) {
        KeptPart& kept = partPictures_[index];
        const int part = static_cast<int>(index);
        const bool fresh = !kept.picture;
        // Drawn again whole, with nothing shown changed, when it starts or stops lying over the
        // first.
        const bool redrawn = index == 1 && overFirstChanges;
        std::vector<Rect> areas =
            index < partDamage_.size() ? std::move(partDamage_[index]) : std::vector<Rect>{};
        if (!fresh && !redrawn && areas.empty()) {
            continue;
        }
        kept.shows = SquareGrid(bounds, kSquareOfParts);
        kept.addsLight = false;
        for (const DrawnPieces::Piece& piece : shownPieces_.pieces()) {
            if (piece.part == part) {
                kept.shows.mark(piece.area);
                kept.addsLight = kept.addsLight || piece.addsLight;
            }
        }
        if (!lights) {
            lights = lightsBlendedOver(shownPieces_);
        }
        kept.part = part;
        kept.overLight = SquareGrid(bounds, kSquareOfParts);
        for (const Rect& area : index < lights->size() ? (*lights)[index] : std::vector<Rect>{}) {
            kept.overLight.mark(area);
        }
        // A run that draws nothing, as between two trees apart side by side, needs no picture
        // until it does.
        if (fresh && index > 0 && !kept.shows.any()) {
            continue;
        }
        if (fresh) {
            kept.picture = std::make_unique<LayerTarget>(width, height);
            if (index < hidden_.size()) {
                hidden_[index].clear();
            }
            if (index + 1 == partPictures_.size()) {
                lastStale_ = SquareGrid(bounds, kSquareOfParts);
            }
        }
        SquareGrid damage(bounds, kSquareOfParts);
        for (const Rect& area : areas) {
            damage.mark(area);
        }
        if (index + 1 == partPictures_.size() && !fresh) {
            lastChanged = damage;
        }
        if (fresh) {
            damage.markAll();
        }
        changed_.add(damage);
        if (index + 2 >= partPictures_.size()) {
            aboveStale_.add(damage);
        }
        if (index + 1 < partPictures_.size()) {
            lowerChanged.add(damage);
        } else if (!fresh) {
            // The last part's changes are drawn where the window shows them (showParts), and into
            // its picture only where the parts below change too.
            lastStale_.add(damage);
            continue;
        }
        if (!fresh && !redrawn && index > 0 && keptInPlace(kept, damage)) {
            continue;
        }
        GraphicsDevice::bindFramebuffer(kept.picture->framebuffer());
        std::vector<Rect> drawn;
        if (fresh || redrawn) {
            drawn = {bounds};
            kept.stale = SquareGrid(bounds, kSquareOfParts);
        } else if (index == 0 || (index == 1 && overFirst_)) {
            // The first picture laid is laid everywhere, light or not; where it was left out of
            // date, its part drawn in its place, it is brought up to date too.
            const std::vector<Rect> left =
                kept.stale.any() ? kept.stale.strips() : std::vector<Rect>{};
            areas.insert(areas.end(), left.begin(), left.end());
            kept.stale = SquareGrid(bounds, kSquareOfParts);
            drawn = joinAreas(std::move(areas), bounds, kMostAreas);
        } else {
            drawn = joinAreas(outsideLight(kept, std::move(areas), damage), bounds, kMostAreas);
        }
        if (index == 1 && overFirst_) {
            std::vector<Rect> onPixels;
            for (const Rect& area : drawn) {
                onPixels.push_back(onWholePixels(area, worldSize, pixelSize));
            }
            drawOver(*partPictures_.front().picture, scene, part, onPixels, worldSize, pixelSize);
            kept.shows.add(partPictures_.front().shows);
        } else {
            drawPart(scene, part, drawn, worldSize, pixelSize, Rgba{});
        }
    }
    if (whole || underFresh) {
        changed_.markAll();
        lowerChanged.markAll();
    }
    if (underFresh) {
        under_.picture = std::make_unique<LayerTarget>(width, height);
        under_.shows = SquareGrid(bounds, kSquareOfParts);
        under_.shows.markAll();
        underStale_ = SquareGrid(bounds, kSquareOfParts);
    }
    lowerChanged_ = std::move(lowerChanged);
    lastSince_.add(lastChanged);
    if (++lastSinceFrames_ == kLateFrames) {
        lastBefore_ = std::exchange(lastSince_, SquareGrid(bounds, kSquareOfParts));
        lastSinceFrames_ = 0;
    }
    lastChangedBefore_ = std::exchange(lastChanged_, std::move(lastChanged));
}

bool Display::keptInPlace(KeptPart& kept, const SquareGrid& damage) {
    // Its picture is laid wherever the window changes, or the picture below the last part: there,
    // drawn in place of its picture, a small change costs a pass the laying would make anyway,
    // where drawing it into its picture would cost a batch of its own.
    SquareGrid left = kept.stale.without(kept.overLight);
    left.add(damage.without(kept.overLight));
    const std::vector<Rect> strips = left.strips();
    if (strips.size() > kMostInPlaceStrips || areaOf(strips) > kMostInPlace) {
        return false;
    }
    kept.stale.add(damage);
    return true;
}

std::vector<Rect> Display::outsideLight(KeptPart& kept, std::vector<Rect> areas,
                                        const SquareGrid& damage) {
    // Where its part is drawn in its place, the picture is left out of date; where that light has
    // gone, it is brought up to date now, before it is laid there.
    std::vector<Rect> drawn = kept.stale.without(kept.overLight).strips();
    const SquareGrid left = damage.within(kept.overLight);
    SquareGrid stale = left;
    stale.add(kept.stale.within(kept.overLight));
    kept.stale = std::move(stale);
    for (const Rect& cover : left.any() ? left.strips() : std::vector<Rect>{}) {
        std::vector<Rect> cut;
        addOutside(areas, cover, cut);
        areas = std::move(cut);
    }
    drawn.insert(drawn.end(), areas.begin(), areas.end());
    return drawn;
}

void Display::drawPart(Node& scene, int part, const std::vector<Rect>& areas, Size worldSize,
                       Size pixelSize, std::optional<Rgba> background) {
    for (const Rect& area : areas) {
        device_->beginFrame(worldSize, fitWithBars(worldSize, pixelSize), background, &area);
        renderer_.setVisibleArea(area);
        renderer_.beginParts(part);
        scene.visit(renderer_, {});
        renderer_.endParts();
    }
}

void Display::drawOver(const LayerTarget& below, Node& scene, int part,
                       const std::vector<Rect>& areas, Size worldSize, Size pixelSize) {
    const Rect bounds{Point{}, worldSize};
    // Where two areas overlap along a side, the part is drawn there once, in the first: the
    // pixels it draws do not depend on the area they are drawn in.
    const std::vector<Rect> trimmed = trimmedApart(areas);
    const auto lay = [&](std::span<const Rect> where) {
        device_->beginFrame(worldSize, fitWithBars(worldSize, pixelSize), std::nullopt);
        renderer_.setVisibleArea(bounds);
        renderer_.drawLayer(below, where, true);
    };
    // Areas that meet no other are laid at once, in one draw: nothing drawn in another reaches
    // them. Where two overlap, each is laid afresh in its turn, so that the second is not drawn
    // twice there.
    std::vector<bool> alone(trimmed.size(), true);
    for (std::size_t first = 0; first < trimmed.size(); ++first) {
        for (std::size_t second = first + 1; second < trimmed.size(); ++second) {
            if (trimmed[first].overlaps(trimmed[second])) {
                alone[first] = false;
                alone[second] = false;
            }
        }
    }
    std::vector<Rect> apart;
    for (std::size_t index = 0; index < trimmed.size(); ++index) {
        if (alone[index]) {
            apart.push_back(trimmed[index]);
        }
    }
    if (!apart.empty()) {
        lay(apart);
    }
    for (std::size_t index = 0; index < trimmed.size(); ++index) {
        if (!alone[index]) {
            lay({&trimmed[index], 1});
        }
        drawPart(scene, part, {trimmed[index]}, worldSize, pixelSize, std::nullopt);
    }
}

void Display::showParts(Node& scene, Size worldSize, Size pixelSize, bool whole) {
    if (chained_) {
        showLastOverFirst(scene, worldSize, pixelSize, whole);
        return;
    }
    // Where a part below the last changed, every part is laid straight into the window, and the
    // picture of all but the last is left out of date there; where only the last changed, that
    // picture is brought up to date where it is out of date, once, and laid with the last part.
    // Where the last part changes too, or changed on the frame before, as it does under something
    // that moves, it will most likely change again: that picture is brought up to date there at
    // once (drawing the last part over it costs what drawing it into its own picture would).
    underStale_.add(lowerChanged_);
    SquareGrid lastLately = lastChangedBefore_;
    lastLately.add(lastChanged_);
    const SquareGrid early = whole ? SquareGrid() : lowerChanged_.within(lastLately);
    const SquareGrid straight = lowerChanged_.without(early);
    // Where the last part did not change but what lies below it did, and its picture is up to
    // date wherever it is laid (not where the last part is drawn in its place, overLight), that
    // picture is laid over the one below it rather than drawn again.
    const KeptPart& top = partPictures_.back();
    const SquareGrid settled =
        early.without(lastChanged_).without(lastStale_.without(top.overLight));
    const SquareGrid lastOnly = changed_.without(straight).without(settled);
    const Rect bounds{Point{}, worldSize};
    const int last = static_cast<int>(partPictures_.size()) - 1;
    // Where only the last part changed, the picture below it is laid and the last part drawn over
    // it in the window, in the areas it is drawn in: its own picture is brought up to date only
    // where it is laid. Where those areas cover much more than the squares that changed, its
    // picture is drawn and the two pictures laid on the squares instead. A pass draws the last
    // part alone, round moving signs and bars: up to twice as many areas spare more than they cost.
    std::vector<Rect> direct = joinAreas(lastOnly.strips(), bounds, 2 * kMostAreas);
    SquareGrid directSquares(bounds, kSquareOfParts);
    for (Rect& area : direct) {
        area = onWholePixels(area, worldSize, pixelSize);
        directSquares.mark(area);
    }
    const double laidLast = top.picture ? areaOf(lastOnly.within(top.shows).strips()) : 0;
    if (areaOf(direct) > areaOf(lastOnly.strips()) + laidLast) {
        direct.clear();
        directSquares = lastOnly;
    }
    SquareGrid inPicture = straight;
    if (direct.empty()) {
        inPicture.add(lastOnly);
    }
    const SquareGrid redo =
        top.picture ? inPicture.within(lastStale_).without(top.overLight) : SquareGrid();
    // A small change is drawn in place of the picture wherever it is laid, as a middle part's
    // (keptInPlace): its picture stays out of date there, rather than take a batch of its own.
    const std::vector<Rect> redoStrips = redo.any() ? redo.strips() : std::vector<Rect>{};
    const bool inPlace =
        redoStrips.size() <= kMostInPlaceStrips && areaOf(redoStrips) <= kMostInPlace;
    partPictures_.back().stale = inPlace ? redo : SquareGrid(bounds, kSquareOfParts);
    if (redo.any() && !inPlace) {
        GraphicsDevice::bindFramebuffer(partPictures_.back().picture->framebuffer());
        drawPart(scene, last, joinAreas(redoStrips, bounds, kMostAreas), worldSize, pixelSize,
                 Rgba{});
        lastStale_ = lastStale_.without(redo);
    }
    SquareGrid underNeeded = directSquares;
    underNeeded.add(settled);
    const SquareGrid refresh = underNeeded.within(underStale_);
    if (refresh.any()) {
        GraphicsDevice::bindFramebuffer(under_.picture->framebuffer());
        layParts(scene, lowerPictures(), nullptr, refresh, worldSize, pixelSize, false);
        underStale_ = underStale_.without(refresh);
    }
    // Where the parts below change under both, the last part and the one below it, if that adds
    // no light which the last part could darken before it saturates, are laid as one picture,
    // brought up to date where they changed since: but for rounding, as they would be in turn,
    // as they are where every part's picture is new.
    const std::span<const KeptPart> lower = lowerPictures();
    const KeptPart* below = lower.size() > 1 ? &lower.back() : nullptr;
    SquareGrid straightApart = straight;
    SquareGrid straightAbove;
    if (!whole && !partsNew_ && below != nullptr && below->picture && !below->addsLight &&
        top.picture && straight.any()) {
        above_.shows = below->shows;
        above_.shows.add(top.shows);
        // Not where the last part changed lately, as under something that keeps moving.
        SquareGrid lately = lastSince_;
        lately.add(lastBefore_);
        // Nor where a later piece of the last part blends over light it adds: that light must
        // saturate against every part below, so the last part is drawn there (layParts).
        // Nor where the part below was left out of date, drawn in its place (keptInPlace).
        const SquareGrid refreshAbove = straight.within(aboveStale_)
                                            .without(lately)
                                            .without(top.overLight)
                                            .without(below->stale);
        if (refreshAbove.any()) {
            if (!above_.picture) {
                above_.picture = std::make_unique<LayerTarget>(
                    static_cast<int>(shownPixels_.width), static_cast<int>(shownPixels_.height));
            }
            GraphicsDevice::bindFramebuffer(above_.picture->framebuffer());
            layParts(scene, {below, 1}, &top, refreshAbove, worldSize, pixelSize, false);
            aboveStale_ = aboveStale_.without(refreshAbove);
        }
        straightAbove = straight.without(aboveStale_).without(top.overLight);
        straightApart = straight.without(straightAbove);
    }
    GraphicsDevice::bindFramebuffer(shownFramebuffer());
    if (straightApart.any()) {
        layParts(scene, lower, &top, straightApart, worldSize, pixelSize, whole);
    }
    if (straightAbove.any()) {
        layParts(scene, lower.first(lower.size() - 1), &above_, straightAbove, worldSize, pixelSize,
                 false);
    }
    SquareGrid laidOver = settled;
    if (direct.empty()) {
        laidOver.add(lastOnly);
    }
    if (laidOver.any()) {
        layParts(scene, {&under_, 1}, &top, laidOver, worldSize, pixelSize, false);
    }
    drawOver(*under_.picture, scene, last, direct, worldSize, pixelSize);
    partPictures_.back().stale = SquareGrid(bounds, kSquareOfParts);
}

void Display::layParts(Node& scene, std::span<const KeptPart> parts, const KeptPart* last,
                       const SquareGrid& where, Size worldSize, Size pixelSize, bool fresh) {
    std::vector<const KeptPart*> laid;
    for (const KeptPart& part : parts) {
        laid.push_back(&part);
    }
    if (last != nullptr) {
        laid.push_back(last);
    }
    const Rect bounds{Point{}, worldSize};
    SquareGrid drawn(bounds, kSquareOfParts);
    // The first picture laid holds the first part below it while the second's lies over it.
    const KeptPart* base = overFirst_ && !laid.empty() && laid.front() == &partPictures_[1]
                               ? &partPictures_.front()
                               : nullptr;
    if (base != nullptr) {
        drawn.add(where.within(laid.front()->stale));
    }
    for (std::size_t index = 1; index < laid.size(); ++index) {
        drawn.add(where.within(laid[index]->overLight));
        drawn.add(where.within(laid[index]->stale));
    }
    device_->beginFrame(worldSize, fitWithBars(worldSize, pixelSize),
                        fresh ? std::optional<Rgba>(kBlack) : std::nullopt);
    renderer_.setVisibleArea(bounds);
    const SquareGrid laidWhole = where.without(drawn);
    // The first covers what was there wherever drawn, as if laid over black.
    for (std::size_t index = 0; index < laid.size(); ++index) {
        const SquareGrid shown = index == 0 ? laidWhole : laidWhole.within(laid[index]->shows);
        if (shown.any()) {
            renderer_.drawLayer(*laid[index]->picture, shown.strips(), index == 0);
        }
    }
    // Where a picture cannot be laid, its part is drawn in its place, each strip in turn and laid
    // afresh from the first picture, so that where two overlap the second is not drawn twice. The
    // strips are not joined: the pictures may be out of date outside `where`.
    for (Rect area : drawn.strips()) {
        area = onWholePixels(area, worldSize, pixelSize);
        SquareGrid inArea(bounds, kSquareOfParts);
        inArea.mark(area);
        for (std::size_t index = 0; index < laid.size(); ++index) {
            const KeptPart& part = *laid[index];
            const bool stale = part.stale.within(inArea).any();
            if (index == 0 && base != nullptr && stale) {
                device_->beginFrame(worldSize, fitWithBars(worldSize, pixelSize), std::nullopt);
                renderer_.setVisibleArea(bounds);
                renderer_.drawLayer(*base->picture, {&area, 1}, true);
                drawPart(scene, part.part, {area}, worldSize, pixelSize, std::nullopt);
                continue;
            }
            if (index > 0 && (stale || part.overLight.within(inArea).any())) {
                drawPart(scene, part.part, {area}, worldSize, pixelSize, std::nullopt);
                continue;
            }
            std::vector<Rect> shown;
            for (const Rect& strip :
                 index == 0 ? std::vector<Rect>{area} : inArea.within(part.shows).strips()) {
                shown.push_back(strip.intersection(area));
            }
            if (part.picture && !shown.empty()) {
                device_->beginFrame(worldSize, fitWithBars(worldSize, pixelSize), std::nullopt);
                renderer_.setVisibleArea(bounds);
                renderer_.drawLayer(*part.picture, shown, index == 0);
            }
        }
    }
}

} // namespace grumbleton::engine
