/*
 * Gathers placed corners into batches of one material and hands each batch to the graphics device
 * when the material, the clip or the part changes. Whatever changes the state that a batch is
 * drawn under calls flush first, or waiting corners would be drawn under the new state. Where
 * pieces_ is set, notePlaced also records what is drawn: a fingerprint, the area, and the
 * rectangles it hides. beginTree and endTree bracket the pieces of one tree of nodes, and from
 * their notes passOver can take those pieces from the last walk, or leave the tree out while
 * drawing.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

#include "engine/render/Damage.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace grumbleton::engine {

namespace {

// One tally shared by all renderers, not owned here; null while nothing is tallied.
AreaTally* areaTally = nullptr;

Vertex placed(const Vertex& vertex, const Transform& toWorld) {
    return {toWorld.apply(vertex.position), vertex.coordinate, vertex.color};
}

/// Whether drawing a fully transparent pixel leaves what is there as it is.
bool ignoresTransparent(BlendFunc blend) {
    // With a source alpha of nought both factors come to one, so what is there stays whole.
    return blend.destination == BlendFactor::One ||
           blend.destination == BlendFactor::OneMinusSourceAlpha;
}

// The exact bits, widened to 64 so that callers can shift them by 32 and pack two values into one
// word.
std::uint64_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Red 1, green 2, blue 3 and alpha 4 give 0x01020304; the upper half of the word stays free.
std::uint64_t bitsOf(Rgba color) {
    return static_cast<std::uint64_t>(color.r) << 24 | static_cast<std::uint64_t>(color.g) << 16 |
           static_cast<std::uint64_t>(color.b) << 8 | color.a;
}

std::uint64_t fingerprintOf(const Material& material) {
    const std::uint64_t look = material.texture != nullptr ? material.texture->getLook() : 0;
    const std::uint64_t blend = static_cast<std::uint64_t>(material.blend.source) << 32 |
                                static_cast<std::uint64_t>(material.blend.destination) << 8 |
                                static_cast<std::uint64_t>(material.shader);
    return mixFingerprint(mixFingerprint(0, look), blend);
}

/// Whether drawing with it leaves no pixel less opaque than it was: a picture of a part, which
/// starts transparent, then keeps every pixel that something opaque drew opaque.
bool keepsAlpha(BlendFunc blend) {
    return blend.destination == BlendFactor::One ||
           blend.destination == BlendFactor::OneMinusSourceAlpha;
}

/// Whether corners of the material only add light to what lies below: their blending adds the
/// colour, or their colours, premultiplied, cover nothing.
bool addsLight(const Material& material, const Vertex* corners, std::size_t count) {
    if (material.blend.destination == BlendFactor::One) {
        return true;
    }
    const std::span<const Vertex> all{corners, count};
    // Corners without any colour add nothing and do not count as light, hence the second test.
    return material.blend == kBlendNormal &&
           std::ranges::all_of(all, [](const Vertex& corner) { return corner.color.a == 0; }) &&
           std::ranges::any_of(all, [](const Vertex& corner) {
               return corner.color.r > 0 || corner.color.g > 0 || corner.color.b > 0;
           });
}

/// Whether a quad of the material, fully opaque where its texture is, hides what lies below it.
bool hidesBelow(const Material& material) {
    // At full alpha either source factor is one and the destination factor is nought, so nothing
    // from below remains.
    return material.shader == Shader::Normal &&
           material.blend.destination == BlendFactor::OneMinusSourceAlpha &&
           (material.blend.source == BlendFactor::One ||
            material.blend.source == BlendFactor::SourceAlpha);
}

/// How far within its opaque squares a cover is taken, in points: pixels are drawn where their
/// centres lie, and filtering already reads no further than the squares' own margin.
constexpr float kCoverInset = 1;
/// Covers smaller than this on a side hide too little to be worth cutting by.
constexpr float kLeastCoverSide = 8;

/// The rectangles of the world that a placed quad hides wholly: the boxes of opaque squares of
/// its texture that lie within its picture, where the quad is upright or turned by quarters and
/// fully opaque, within the scissor if there is one.
void addCovers(DrawnPieces& pieces, const Material& material, const Vertex& bottomLeft,
               const Vertex& bottomRight, const Vertex& topLeft, const Vertex& topRight,
               const Rect* scissor) {
    // The inset comes off both sides before the least size is asked: a rectangle 10 points wide
    // leaves 8 and is kept, one of 9 leaves 7 and is dropped.
    const auto add = [&pieces, scissor](const Rect& world) {
        Rect inside{world.minX() + kCoverInset, world.minY() + kCoverInset,
                    world.size.width - 2 * kCoverInset, world.size.height - 2 * kCoverInset};
        if (scissor != nullptr) {
            inside = inside.intersection(*scissor);
        }
        if (inside.size.width >= kLeastCoverSide && inside.size.height >= kLeastCoverSide) {
            pieces.addCover(inside);
        }
    };
    // Colours are blended between corners, so one corner that is not fully opaque lets something
    // below show through.
    for (const Vertex* corner : {&bottomLeft, &bottomRight, &topLeft, &topRight}) {
        if (corner->color.a != 255) {
            return;
        }
    }
    // Turned by a quarter or a half, the sine or cosine is not quite nothing.
    constexpr float kStraight = 1.0f / 256;
    const auto none = [](float value) { return std::abs(value) < kStraight; };
    const Point along = bottomRight.position - bottomLeft.position;
    const Point across = topLeft.position - bottomLeft.position;
    // Where the fourth corner of a parallelogram would lie. A top right corner elsewhere means
    // that the quad is no rectangle, and a box made from two of its corners would claim too much.
    const Point far = bottomRight.position + across;
    const bool upright = none(along.y) && none(across.x);
    const bool quarter = none(along.x) && none(across.y);
    if ((!upright && !quarter) || !none(far.x - topRight.position.x) ||
        !none(far.y - topRight.position.y)) {
        return;
    }
    const auto place = [&](Point at) { return bottomLeft.position + at; };
    // Without a texture the whole quad is opaque, and two opposite corners span it whichever way
    // it is turned.
    if (material.texture == nullptr) {
        add(Rect{place({}), Size{}}.united({far, Size{}}));
        return;
    }
    const Texture& texture = *material.texture;
    const Point u{bottomLeft.coordinate.x, bottomRight.coordinate.x};
    const Point v{bottomLeft.coordinate.y, topLeft.coordinate.y};
    // The texture must run straight along the sides, or a square would not land on an upright box.
    // Equal coordinates at both ends would also divide by nought in toWorld.
    if (bottomLeft.coordinate.x != topLeft.coordinate.x ||
        bottomRight.coordinate.x != topRight.coordinate.x ||
        bottomLeft.coordinate.y != bottomRight.coordinate.y ||
        topLeft.coordinate.y != topRight.coordinate.y || u.x == u.y || v.x == v.y ||
        !texture.isCoverageKnown()) {
        return;
    }
    const auto wide = static_cast<float>(texture.getPixelsWide());
    const auto high = static_cast<float>(texture.getPixelsHigh());
    // Rounding goes inward on both ends: with squares of 8 pixels, a picture from pixel 10 to
    // pixel 50 takes columns 2 up to 6, from 1.25 and 6.25.
    constexpr auto kCell = static_cast<float>(Texture::kCoverageCell);
    // The squares wholly within the picture.
    const CellBox within{static_cast<int>(std::ceil(std::min(u.x, u.y) * wide / kCell)),
                         static_cast<int>(std::ceil(std::min(v.x, v.y) * high / kCell)),
                         static_cast<int>(std::floor(std::max(u.x, u.y) * wide / kCell)),
                         static_cast<int>(std::floor(std::max(v.x, v.y) * high / kCell))};
    // Turns an edge of squares into its share of the way along each side. For u from 0.25 to 0.75,
    // a column at half the texture's width lies half way along. A mirrored picture works too,
    // since both differences change sign.
    const auto toWorld = [&](float column, float row) {
        const float alongShare = (column * kCell / wide - u.x) / (u.y - u.x);
        const float acrossShare = (row * kCell / high - v.x) / (v.y - v.x);
        return place(along * alongShare + across * acrossShare);
    };
    for (const CellBox& box : texture.opaqueBoxes(within)) {
        add(Rect{toWorld(static_cast<float>(box.left), static_cast<float>(box.top)), Size{}}.united(
            {toWorld(static_cast<float>(box.right), static_cast<float>(box.bottom)), Size{}}));
    }
}

} // namespace

// The bottom corners take the greatest y of the coordinates and the top ones the least, as a
// texture's rows run down while the world's y runs up.
Quad Quad::make(const Rect& area, const Rect& coordinates, Rgba color) {
    return {{{area.minX(), area.minY()}, {coordinates.minX(), coordinates.maxY()}, color},
            {{area.maxX(), area.minY()}, {coordinates.maxX(), coordinates.maxY()}, color},
            {{area.minX(), area.maxY()}, {coordinates.minX(), coordinates.minY()}, color},
            {{area.maxX(), area.maxY()}, {coordinates.maxX(), coordinates.minY()}, color}};
}

// Makes room for `count` corners in the batch and returns where to write them. The caller must
// fill them all before the next flush, and the pointer holds only until the next append, which may
// move the vertices.
Vertex* Renderer::append(const Material& material, std::size_t count) {
    if (material != material_) {
        // Must come before the new material is set, because flush draws with material_.
        flush();
        material_ = material;
        if (material.texture != nullptr) {
            material.texture->markDrawn();
        }
    }
    if (used_ + count > vertices_.size()) {
        // Grows to twice the need: 90 corners used and 20 more give room for 220, so that a long
        // batch is seldom moved.
        vertices_.resize(2 * (used_ + count));
    }
    return vertices_.data() + std::exchange(used_, used_ + count);
}

void Renderer::drawQuad(const Material& material, const Quad& quad, const Transform& toWorld) {
    if (isSkipping()) {
        return;
    }
    // Screens keep many transparent nodes around, some of them as large as the window.
    const bool isTransparent = quad.bottomLeft.color == Rgba{} && quad.topRight.color == Rgba{};
    if (isTransparent && material.shader == Shader::Normal && ignoresTransparent(material.blend) &&
        !isDrawingStencil()) {
        return;
    }
    // Two triangles that share the diagonal from bottom right to top left; notePlaced relies on
    // corners 0, 1, 2 and 5 being the quad's own.
    Vertex* corners = append(material, 6);
    corners[0] = placed(quad.bottomLeft, toWorld);
    corners[1] = corners[4] = placed(quad.bottomRight, toWorld);
    corners[2] = corners[3] = placed(quad.topLeft, toWorld);
    corners[5] = placed(quad.topRight, toWorld);
    if (visibleArea_ && device_ != nullptr) {
        // A square of a large picture that lies outside the part of the window drawn again.
        Rect box{corners[0].position, Size{}};
        for (const int index : {1, 2, 5}) {
            box = box.united({corners[index].position, Size{}});
        }
        if (isUnseen(box)) {
            // Gives back the six corners just appended. Nothing has been counted or noted for them
            // yet, so the batch is as it was.
            used_ -= 6;
            return;
        }
    }
    countArea(corners[0].position, corners[1].position, corners[2].position, true);
    notePlaced(material, corners, 6, true);
    noteShortcuts(material, corners);
}

// Narrows the shortcuts of the batch to those that this quad allows too. One quad that needs full
// drawing takes a shortcut from the whole batch, until flush allows them all again.
void Renderer::noteShortcuts(const Material& material, const Vertex* corners) {
    if (device_ == nullptr) {
        return;
    }
    if (isDrawingStencil()) {
        shortcuts_ = {};
        return;
    }
    const Rect viewport = device_->getViewport();
    const Size world = device_->getWorldSize();
    // Pixels for each point: a viewport 1920 wide over a world 960 wide gives 2.
    const PixelMapping pixels{
        viewport.origin, {viewport.size.width / world.width, viewport.size.height / world.height}};
    shortcuts_ =
        shortcuts_ & shortcutsOf(material, corners[0], corners[1], corners[2], corners[5], pixels);
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads,
                         const Transform& toWorld) {
    for (const Quad& quad : quads) {
        drawQuad(material, quad, toWorld);
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             const Transform& toWorld) {
    if (isSkipping()) {
        return;
    }
    // Corners that do not make up a whole triangle are left out: of 8, 6 are drawn.
    const auto whole = vertices.first(vertices.size() - vertices.size() % 3);
    Vertex* corners = append(material, whole.size());
    std::ranges::transform(whole, corners,
                           [&toWorld](const Vertex& vertex) { return placed(vertex, toWorld); });
    for (std::size_t first = 0; first < whole.size(); first += 3) {
        countArea(corners[first].position, corners[first + 1].position, corners[first + 2].position,
                  false);
    }
    notePlaced(material, corners, whole.size());
    // An empty list must not touch the shortcuts, as it adds nothing to the batch. Otherwise one
    // corner that is not opaque white ends `untinted` for the whole batch.
    if (!whole.empty()) {
        const bool white = std::ranges::all_of(whole, [](const Vertex& vertex) {
            return vertex.color == Rgba{255, 255, 255, 255};
        });
        shortcuts_ = shortcuts_ & DrawShortcuts{.untinted = white && !isDrawingStencil() &&
                                                            material.shader == Shader::Normal};
    }
}

// Takes corners already placed in the world. It widens the batch's box, by which flush decides
// whether to draw, and with pieces_ set adds one piece for the whole call, along with its tint and
// covers where these can be told.
void Renderer::notePlaced(const Material& material, const Vertex* corners, std::size_t count,
                          bool quad) {
    if (count == 0) {
        return;
    }
    Point least = corners[0].position;
    Point most = least;
    for (std::size_t index = 1; index < count; ++index) {
        const Point at = corners[index].position;
        least = {std::min(least.x, at.x), std::min(least.y, at.y)};
        most = {std::max(most.x, at.x), std::max(most.y, at.y)};
    }
    const Rect box{least.x, least.y, most.x - least.x, most.y - least.y};
    batchBox_ = batchBox_ ? batchBox_->united(box) : box;
    if (pieces_ == nullptr) {
        return;
    }
    // The picture apart from the colours, then the colours.
    std::uint64_t picture = mixFingerprint(clipState_, fingerprintOf(material));
    // A quad's six corners repeat two of its four.
    static constexpr std::array<std::size_t, 4> kOwnCorners{0, 1, 2, 5};
    // Six corners alone do not make a quad: two triangles from drawTriangles have as many and need
    // not share any.
    const bool isQuad = count == 6 && quad;
    const std::size_t own = isQuad ? 4 : count;
    const auto cornerAt = [&](std::size_t each) -> const Vertex& {
        return corners[isQuad ? kOwnCorners[each] : each];
    };
    for (std::size_t each = 0; each < own; ++each) {
        const Vertex& corner = cornerAt(each);
        picture =
            mixFingerprint(picture, bitsOf(corner.position.x) << 32 | bitsOf(corner.position.y));
        picture = mixFingerprint(picture,
                                 bitsOf(corner.coordinate.x) << 32 | bitsOf(corner.coordinate.y));
    }
    // Colours are mixed in last and apart, so `picture` stays the same when only the tint changes,
    // while the fingerprint does not.
    std::uint64_t fingerprint = picture;
    bool oneColor = true;
    for (std::size_t each = 0; each < own; ++each) {
        fingerprint = mixFingerprint(fingerprint, bitsOf(cornerAt(each).color));
        oneColor = oneColor && cornerAt(each).color == corners[0].color;
    }
    // The innermost scissor is enough, since pushScissor has already cut it to those around it.
    const Rect area = scissors_.empty() ? box : box.intersection(scissors_.back());
    // A scroll view's content out of its window draws nothing, and is most of what it holds.
    if (!notesClippedAway_ && !scissors_.empty() &&
        (area.size.width <= 0 || area.size.height <= 0)) {
        if (!openTrees_.empty()) {
            std::optional<Rect>& open = openTrees_.back().box;
            open = open ? open->united(area) : area;
        }
        return;
    }
    pieces_->add(fingerprint, area, part_, source_, detail_, !keepsAlpha(material.blend),
                 material.texture, addsLight(material, corners, count));
    if (isQuad && oneColor && clipDepth_ == 0 && cachedDepth_ == 0 && !notingStencil_) {
        if (const auto tinted =
                tintedQuadOf(material, picture, corners[0], corners[1], corners[2], corners[5])) {
            pieces_->addTint(*tinted);
        }
    }
    // Such blending can make pixels of the cached picture less opaque, so covers noted earlier in
    // it may no longer hide what lies below.
    if (cachedDepth_ > 0 && !keepsAlpha(material.blend)) {
        noteLoweredInCache();
    }
    // Under a scissor a cover hides only what lies within it; within a stencil, what it lets
    // through, which is not known here.
    if (isQuad && clipDepth_ == 0 && !notingStencil_ && hidesBelow(material)) {
        addCovers(*pieces_, material, corners[0], corners[1], corners[2], corners[5],
                  scissors_.empty() ? nullptr : &scissors_.back());
    }
    // Only the innermost open tree is widened here; endTree passes its box on to the tree around
    // it.
    if (!openTrees_.empty()) {
        std::optional<Rect>& open = openTrees_.back().box;
        open = open ? open->united(area) : area;
    }
}

// Calls may nest. Only the outermost one remembers the first piece, so noteLoweredInCache drops
// covers from the start of the whole cached drawing.
void Renderer::enterCachedDrawing() {
    if (cachedDepth_++ == 0) {
        cachedFirst_ = pieces_ != nullptr ? pieces_->size() : 0;
    }
}

void Renderer::noteLoweredInCache() {
    if (pieces_ != nullptr) {
        pieces_->dropCovers(cachedFirst_);
    }
}

// Starts a walk with a number of its own, counted from 1, so that 0 can mean no walk. `last` is
// kept as a bare pointer and must live as long as passOver may copy from it.
void Renderer::keepNotes(const DrawnPieces* last, std::uint32_t lastWalk, bool reusing) {
    static std::uint32_t walks = 0;
    walk_ = ++walks;
    lastWalk_ = lastWalk;
    lastPieces_ = last;
    reusing_ = reusing && last != nullptr && lastWalk != 0;
    openTrees_.clear();
}

// Packs what surrounds a tree beside the clips' fingerprint: a cached depth of 1, a clip depth of
// 2 and splitting give 256 + 32 + 2 = 290.
std::uint64_t Renderer::stateKey() const {
    return mixFingerprint(clipState_, static_cast<std::uint64_t>(cachedDepth_) << 8 |
                                          static_cast<std::uint64_t>(clipDepth_) << 4 |
                                          (splitting_ ? 2U : 0U) | (notingStencil_ ? 1U : 0U));
}

namespace {

// Mixes all that reaches a tree from outside: clips, part, colour and place. Values are compared
// by their bits, so even the slightest move counts as a change.
std::uint64_t circumstancesOf(const Transform& toWorld, Rgba color, int part, std::uint64_t state) {
    std::uint64_t fingerprint =
        mixFingerprint(state, static_cast<std::uint64_t>(part) << 32 | bitsOf(color));
    for (const float value : {toWorld.a, toWorld.b, toWorld.c, toWorld.d, toWorld.tx, toWorld.ty}) {
        fingerprint = mixFingerprint(fingerprint, bitsOf(value));
    }
    return fingerprint;
}

void widen(std::optional<Rect>& box, const Rect& by) {
    box = box ? box->united(by) : by;
}

} // namespace

// True tells the caller that the tree need not be visited. With passing_ set, a tree is left out
// if it is unseen, or if the current part is skipped and the tree holds no parts of its own.
// Otherwise the pieces of an unchanged tree are copied from the last walk and its notes renewed.
bool Renderer::passOver(TreeNotes& notes, const Transform& toWorld, Rgba color, bool changed) {
    if (passing_ != 0) {
        // Notes from another walk may not describe the tree as it is now.
        if (notes.walk != passing_ || device_ == nullptr) {
            return false;
        }
        const bool unseen = notes.count == 0 || isUnseen(notes.box);
        if (!unseen && !(isSkipping() && notes.partsInside == 0)) {
            return false;
        }
        // Parts within the tree still count, or those after it would get other numbers than in the
        // walk that noted them. One stretch set apart counts 2, one at its beginning and one at
        // its end.
        if (notes.partsInside > 0) {
            flush();
            part_ += notes.partsInside;
        }
        return true;
    }
    // reusing_ is set only with a last list present, so testing it first guards the use of
    // lastPieces_ below. The walk must be the last one because `first` is an index into that list.
    if (!reusing_ || changed || notes.clips || notes.walk != lastWalk_ || pieces_ == nullptr ||
        !scissors_.empty() || clipDepth_ > 0 ||
        notes.circumstances != circumstancesOf(toWorld, color, part_, stateKey()) ||
        notes.first + notes.count > lastPieces_->size()) {
        return false;
    }
    // Taken before the copy, as this is where the tree's pieces begin in the new list.
    const auto first = static_cast<std::uint32_t>(pieces_->size());
    pieces_->addFrom(*lastPieces_, notes.first, notes.count);
    // Copied pieces do not go through notePlaced, so its check for cached drawing is made here for
    // all of them at once.
    if (cachedDepth_ > 0 &&
        std::any_of(pieces_->pieces().begin() + first, pieces_->pieces().end(),
                    [](const DrawnPieces::Piece& piece) { return piece.lowersAlpha; })) {
        noteLoweredInCache();
    }
    part_ += notes.partsInside;
    // From here the notes point into the new list, so the next walk can take the tree again.
    notes.first = first;
    notes.walk = walk_;
    if (notes.count > 0) {
        if (!openTrees_.empty()) {
            widen(openTrees_.back().box, notes.box);
        }
        // Nothing in the tree was visited to set the source and detail, so they are taken from its
        // last piece.
        const DrawnPieces::Piece& latest = pieces_->pieces().back();
        setSource(latest.source, latest.detail);
    }
    ++treesTaken_;
    return true;
}

// Remembers where the tree begins: its first piece, its part, the clips begun so far and the state
// around it. endTree takes the differences from these, so calls must pair up like brackets.
void Renderer::beginTree() {
    if (walk_ == 0 || pieces_ == nullptr) {
        return;
    }
    openTrees_.push_back({std::nullopt, static_cast<std::uint32_t>(pieces_->size()), part_,
                          clipsBegun_, stateKey()});
}

// Turns the differences since beginTree into notes: with 40 pieces at the start and 47 at the end,
// the tree has `first` 40 and `count` 7.
void Renderer::endTree(std::unique_ptr<TreeNotes>& notes, const Transform& toWorld, Rgba color,
                       bool branch) {
    if (walk_ == 0 || pieces_ == nullptr || openTrees_.empty()) {
        return;
    }
    const OpenTree open = openTrees_.back();
    openTrees_.pop_back();
    const auto count = static_cast<std::uint32_t>(pieces_->size() - open.first);
    // Comes before the early return below, so that the outer box also takes in leaves that keep no
    // notes.
    if (open.box && !openTrees_.empty()) {
        widen(openTrees_.back().box, *open.box);
    }
    // A leaf of one piece costs little more to note again than to take.
    if (!branch && count <= 1) {
        notes.reset();
        return;
    }
    if (!notes) {
        notes = std::make_unique<TreeNotes>();
    }
    *notes = {.circumstances = circumstancesOf(toWorld, color, open.part, open.state),
              .walk = walk_,
              .first = open.first,
              .count = count,
              .partsInside = static_cast<std::int16_t>(part_ - open.part),
              .clips = clipsBegun_ != open.clipsBefore,
              .box = open.box.value_or(Rect{})};
}

// Answers false whenever it cannot tell, so that a doubtful thing is drawn rather than lost.
bool Renderer::isUnseen(const Rect& worldBox) const {
    if (device_ == nullptr || !visibleArea_ || device_->isLayerOpen()) {
        return false;
    }
    // The scissor takes in every pixel that the area touches: a pixel and a point more each side.
    const Rect viewport = device_->getViewport();
    // World points for each pixel: 960 points over 1920 pixels give 0.5, and so a margin of 1.5
    // points.
    const float pixel =
        viewport.size.width > 0 ? device_->getWorldSize().width / viewport.size.width : 1.0f;
    const float margin = pixel + 1;
    const Rect seen{visibleArea_->minX() - margin, visibleArea_->minY() - margin,
                    visibleArea_->size.width + 2 * margin, visibleArea_->size.height + 2 * margin};
    return !worldBox.intersects(seen);
}

bool Renderer::isDrawingStencil() const {
    return device_ != nullptr ? device_->isDrawingStencil() : notingStencil_;
}

// The cross product of two sides gives the area: sides of 10 and 4 at a right angle count 40 for a
// quad and 20 for a triangle. With a visible area set the result is an estimate, as a shape whose
// box is half visible counts half.
void Renderer::countArea(Point first, Point second, Point third, bool parallelogram) {
    const Point along = second - first;
    const Point across = third - first;
    double area =
        std::abs(static_cast<double>(along.x) * across.y - static_cast<double>(along.y) * across.x);
    area /= parallelogram ? 1 : 2;
    if (visibleArea_ && area > 0) {
        // The share of the bounding box that is visible stands for the share of the shape.
        const std::array<Point, 4> corners{first, second, third, second + across};
        const auto [left, right] = std::ranges::minmax(corners, {}, &Point::x);
        const auto [bottom, top] = std::ranges::minmax(corners, {}, &Point::y);
        const Rect box{left.x, bottom.y, right.x - left.x, top.y - bottom.y};
        const Rect seen = box.intersection(*visibleArea_);
        const double boxArea = static_cast<double>(box.size.width) * box.size.height;
        area *= boxArea > 0 ? static_cast<double>(seen.size.width) * seen.size.height / boxArea : 0;
    }
    areaDrawn_ += area;
    // material_ is already that of this shape, because append ran before.
    if (areaTally != nullptr && device_ != nullptr) {
        areaTally->byTexture[{material_.texture, part_}] += area;
        areaTally->byPart[part_] += area;
    }
}

// Null ends the tallying. The tally is not copied, so it must outlive its use here.
void Renderer::tallyAreas(AreaTally* tally) {
    // Only what renderers on a device draw: a walk that notes pieces draws nothing.
    areaTally = tally;
}

bool Renderer::canDrawLayer() const {
    return device_ != nullptr && scissors_.empty() && device_->isUnclipped();
}

// Uses the device without testing it, so it is for a renderer for which canDrawLayer holds. No
// areas at all means the whole layer.
void Renderer::drawLayer(const LayerTarget& target, std::span<const Rect> areas, bool replacing) {
    // What was gathered before must reach the device first, to lie below the layer.
    flush();
    const Size world = device_->getWorldSize();
    const Rect visible = visibleArea_.value_or(Rect{Point{}, world});
    if (areas.empty()) {
        const Rect seen = Rect{Point{}, world}.intersection(visible);
        device_->drawLayer(target, {}, replacing);
        ++drawCalls_;
        areaDrawn_ += static_cast<double>(seen.size.width) * seen.size.height;
        if (areaTally != nullptr) {
            areaTally->laid += static_cast<double>(seen.size.width) * seen.size.height;
            areaTally->laidAreas.push_back(seen);
        }
        return;
    }
    std::vector<Rect> shown;
    for (const Rect& area : areas) {
        const Rect seen = area.intersection(visible);
        if (seen.size.width > 0 && seen.size.height > 0) {
            // The whole area goes to the device; only the count is cut to what is visible.
            shown.push_back(area);
            areaDrawn_ += static_cast<double>(seen.size.width) * seen.size.height;
            if (areaTally != nullptr) {
                areaTally->laid += static_cast<double>(seen.size.width) * seen.size.height;
                areaTally->laidAreas.push_back(seen);
            }
        }
    }
    // An empty list would mean the whole layer to the device, so with nothing shown the call is
    // left out.
    if (!shown.empty()) {
        device_->drawLayer(target, shown, replacing);
        ++drawCalls_;
    }
}

// Numbers the parts from nought again, so that the same drawing gets the same numbers each time.
void Renderer::beginParts(int only) {
    flush();
    splitting_ = true;
    only_ = only;
    part_ = 0;
}

void Renderer::endParts() {
    flush();
    splitting_ = false;
    only_ = kAllParts;
    part_ = 0;
}

// Sets what follows apart from what came before: drawing before it is part 0, the stretch itself 1
// and what comes after endApart 2. When it returns false no part has begun, and endApart must not
// be called, or the numbers would shift.
bool Renderer::beginApart() {
    if (!splitting_ || !scissors_.empty() || clipDepth_ > 0 || cachedDepth_ > 0) {
        return false;
    }
    flush();
    ++part_;
    return true;
}

void Renderer::endApart() {
    flush();
    ++part_;
}

// Each area is cut to the one around it, so nested scissors only shrink. The area is mixed into
// clipState_, which gives the same quad another fingerprint under another scissor.
void Renderer::pushScissor(const Rect& worldArea) {
    flush();
    // Counts up and is never lowered, so endTree also sees a clip that was begun and ended within
    // the tree.
    ++clipsBegun_;
    scissors_.push_back(scissors_.empty() ? worldArea : worldArea.intersection(scissors_.back()));
    if (device_ != nullptr) {
        device_->setScissor(&scissors_.back());
    }
    // Mixing cannot be undone, so the outer state is kept for popScissor.
    outerClipStates_.push_back(clipState_);
    const Rect& area = scissors_.back();
    clipState_ = mixFingerprint(clipState_, bitsOf(area.minX()) << 32 | bitsOf(area.minY()));
    clipState_ = mixFingerprint(clipState_, bitsOf(area.maxX()) << 32 | bitsOf(area.maxY()));
}

// Needs a matching pushScissor, as both stacks lose their last entry. Flushing first draws the
// waiting corners under the scissor they were made for.
void Renderer::popScissor() {
    flush();
    scissors_.pop_back();
    if (device_ != nullptr) {
        device_->setScissor(scissors_.empty() ? nullptr : &scissors_.back());
    }
    clipState_ = outerClipStates_.back();
    outerClipStates_.pop_back();
}

// Stands in for a stencil where drawing is only noted: `kind` is mixed into the fingerprints of
// all that `draw` notes, and the outer state returns afterwards, so clips can nest.
void Renderer::inClipState(std::uint64_t kind, bool stencil, const std::function<void()>& draw) {
    const std::uint64_t outerState = std::exchange(clipState_, mixFingerprint(clipState_, kind));
    const bool outerStencil = std::exchange(notingStencil_, stencil);
    draw();
    flush();
    clipState_ = outerState;
    notingStencil_ = outerStencil;
}

void Renderer::drawClipped(const std::function<void()>& drawStencil, float alphaThreshold,
                           bool inverted, const std::function<void()>& drawContent) {
    if (isSkipping()) {
        return;
    }
    flush();
    ++clipsBegun_;
    // While this is above nought, no covers or tints are noted, no part is set apart and no tree
    // is taken from the last walk.
    ++clipDepth_;
    drawClippedHere(drawStencil, alphaThreshold, inverted, drawContent);
    --clipDepth_;
}

void Renderer::drawClippedHere(const std::function<void()>& drawStencil, float alphaThreshold,
                               bool inverted, const std::function<void()>& drawContent) {
    if (device_ == nullptr && pieces_ != nullptr) {
        // The threshold and the inversion make up the clip, and the lowest bits tell the stencil
        // from its content, so a quad drawn in both gets two fingerprints.
        const std::uint64_t clip = bitsOf(alphaThreshold) << 8 | (inverted ? 1U : 0U) << 4;
        inClipState(clip | 1, true, drawStencil);
        // Content keeps the outer stencil flag, since a clip within another's stencil still draws
        // that stencil.
        inClipState(clip | 2, notingStencil_, drawContent);
        return;
    }
    // Where the device begins no stencil, the content is drawn unclipped, and the calls that end a
    // clip are left out too.
    if (device_ == nullptr || !device_->beginStencil(alphaThreshold, inverted)) {
        drawContent();
        return;
    }
    drawStencil();
    // The stencil's corners must reach the device before it turns to the content, just as the
    // content's must before the clip ends.
    flush();
    device_->beginClippedContent();
    drawContent();
    flush();
    device_->endClip();
}

// Ends the batch and makes the renderer ready for the next. A batch whose box is wholly unseen is
// dropped and not counted as a draw call; without a device nothing is drawn, but the batch still
// counts.
void Renderer::flush() {
    if (used_ == 0) {
        return;
    }
    const bool unseen = batchBox_ && isUnseen(*batchBox_);
    if (device_ != nullptr && !unseen) {
        device_->draw(material_, {vertices_.data(), used_}, shortcuts_);
    }
    used_ = 0;
    // Starts from all shortcuts, because drawing only ever takes some away.
    shortcuts_ = DrawShortcuts::all();
    batchBox_.reset();
    drawCalls_ += unseen ? 0 : 1;
}

} // namespace grumbleton::engine
