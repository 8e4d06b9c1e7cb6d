#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/Damage.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Texture.h"

namespace grumbleton::engine {

namespace {

Vertex placed(const Vertex& vertex, const Transform& toWorld) {
    return {toWorld.apply(vertex.position), vertex.coordinate, vertex.color};
}

/// Whether drawing a fully transparent pixel leaves what is there as it is.
bool ignoresTransparent(BlendFunc blend) {
    return blend.destination == BlendFactor::One ||
           blend.destination == BlendFactor::OneMinusSourceAlpha;
}

std::uint64_t bitsOf(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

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

} // namespace

Quad Quad::make(const Rect& area, const Rect& coordinates, Rgba color) {
    return {{{area.minX(), area.minY()}, {coordinates.minX(), coordinates.maxY()}, color},
            {{area.maxX(), area.minY()}, {coordinates.maxX(), coordinates.maxY()}, color},
            {{area.minX(), area.maxY()}, {coordinates.minX(), coordinates.minY()}, color},
            {{area.maxX(), area.maxY()}, {coordinates.maxX(), coordinates.minY()}, color}};
}

Vertex* Renderer::append(const Material& material, std::size_t count) {
    if (material != material_) {
        flush();
        material_ = material;
        if (material.texture != nullptr) {
            material.texture->markDrawn();
        }
    }
    if (used_ + count > vertices_.size()) {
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
            used_ -= 6;
            return;
        }
    }
    countArea(corners[0].position, corners[1].position, corners[2].position, true);
    notePlaced(material, corners, 6, true);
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
    const auto whole = vertices.first(vertices.size() - vertices.size() % 3);
    Vertex* corners = append(material, whole.size());
    std::ranges::transform(whole, corners,
                           [&toWorld](const Vertex& vertex) { return placed(vertex, toWorld); });
    for (std::size_t first = 0; first < whole.size(); first += 3) {
        countArea(corners[first].position, corners[first + 1].position, corners[first + 2].position,
                  false);
    }
    notePlaced(material, corners, whole.size());
}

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
    std::uint64_t fingerprint = mixFingerprint(clipState_, fingerprintOf(material));
    // A quad's six corners repeat two of its four.
    static constexpr std::array<std::size_t, 4> kOwnCorners{0, 1, 2, 5};
    const bool isQuad = count == 6 && quad;
    for (std::size_t each = 0; each < (isQuad ? 4 : count); ++each) {
        const Vertex& corner = corners[isQuad ? kOwnCorners[each] : each];
        fingerprint = mixFingerprint(fingerprint,
                                     bitsOf(corner.position.x) << 32 | bitsOf(corner.position.y));
        fingerprint = mixFingerprint(
            fingerprint, bitsOf(corner.coordinate.x) << 32 | bitsOf(corner.coordinate.y));
        fingerprint = mixFingerprint(fingerprint, bitsOf(corner.color));
    }
    pieces_->add(fingerprint, scissors_.empty() ? box : box.intersection(scissors_.back()), part_,
                 source_, detail_);
}

bool Renderer::isUnseen(const Rect& worldBox) const {
    if (device_ == nullptr || !visibleArea_ || device_->isLayerOpen()) {
        return false;
    }
    // The scissor takes in every pixel that the area touches: a pixel and a point more each side.
    const Rect viewport = device_->getViewport();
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
}

bool Renderer::canDrawLayer() const {
    return device_ != nullptr && scissors_.empty() && device_->isUnclipped();
}

void Renderer::drawLayer(const LayerTarget& target, std::span<const Rect> areas, bool replacing) {
    flush();
    const Size world = device_->getWorldSize();
    const Rect visible = visibleArea_.value_or(Rect{Point{}, world});
    if (areas.empty()) {
        const Rect seen = Rect{Point{}, world}.intersection(visible);
        device_->drawLayer(target, {}, replacing);
        ++drawCalls_;
        areaDrawn_ += static_cast<double>(seen.size.width) * seen.size.height;
        return;
    }
    std::vector<Rect> shown;
    for (const Rect& area : areas) {
        const Rect seen = area.intersection(visible);
        if (seen.size.width > 0 && seen.size.height > 0) {
            shown.push_back(area);
            areaDrawn_ += static_cast<double>(seen.size.width) * seen.size.height;
        }
    }
    if (!shown.empty()) {
        device_->drawLayer(target, shown, replacing);
        ++drawCalls_;
    }
}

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

void Renderer::pushScissor(const Rect& worldArea) {
    flush();
    scissors_.push_back(scissors_.empty() ? worldArea : worldArea.intersection(scissors_.back()));
    if (device_ != nullptr) {
        device_->setScissor(&scissors_.back());
    }
    outerClipStates_.push_back(clipState_);
    const Rect& area = scissors_.back();
    clipState_ = mixFingerprint(clipState_, bitsOf(area.minX()) << 32 | bitsOf(area.minY()));
    clipState_ = mixFingerprint(clipState_, bitsOf(area.maxX()) << 32 | bitsOf(area.maxY()));
}

void Renderer::popScissor() {
    flush();
    scissors_.pop_back();
    if (device_ != nullptr) {
        device_->setScissor(scissors_.empty() ? nullptr : &scissors_.back());
    }
    clipState_ = outerClipStates_.back();
    outerClipStates_.pop_back();
}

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
    ++clipDepth_;
    drawClippedHere(drawStencil, alphaThreshold, inverted, drawContent);
    --clipDepth_;
}

void Renderer::drawClippedHere(const std::function<void()>& drawStencil, float alphaThreshold,
                               bool inverted, const std::function<void()>& drawContent) {
    if (device_ == nullptr && pieces_ != nullptr) {
        const std::uint64_t clip = bitsOf(alphaThreshold) << 8 | (inverted ? 1U : 0U) << 4;
        inClipState(clip | 1, true, drawStencil);
        inClipState(clip | 2, notingStencil_, drawContent);
        return;
    }
    if (device_ == nullptr || !device_->beginStencil(alphaThreshold, inverted)) {
        drawContent();
        return;
    }
    drawStencil();
    flush();
    device_->beginClippedContent();
    drawContent();
    flush();
    device_->endClip();
}

void Renderer::flush() {
    if (used_ == 0) {
        return;
    }
    const bool unseen = batchBox_ && isUnseen(*batchBox_);
    if (device_ != nullptr && !unseen) {
        device_->draw(material_, {vertices_.data(), used_});
    }
    used_ = 0;
    batchBox_.reset();
    drawCalls_ += unseen ? 0 : 1;
}

} // namespace grumbleton::engine
