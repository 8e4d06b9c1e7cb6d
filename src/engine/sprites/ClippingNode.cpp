/*
 * Draws a node's children through a stencil and passes life-cycle events on to a stencil that has
 * no parent to send them. The polygon class fills its shape with a fan of triangles, and can serve
 * as such a stencil.
 */
#include "engine/sprites/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace grumbleton::engine {

ClippingNode* ClippingNode::create(Node* stencil, float alphaThreshold) {
    return make<ClippingNode>(stencil, alphaThreshold);
}

ClippingNode::ClippingNode(Node* stencil, float alphaThreshold)
    : stencil_(stencil), alphaThreshold_(alphaThreshold) {}

void ClippingNode::setStencil(Node* stencil) {
    // The old stencil must exit before the assignment, which may drop the last reference to it.
    if (ownsStencil()) {
        stencil_->keepUntilEndOfFrame();
        sendExit(*stencil_);
    }
    stencil_ = stencil;
    markChanged();
    // A running node has already had its onEnter, so a stencil set now is sent its events here.
    // One set earlier gets them from the overrides below.
    if (ownsStencil() && isRunning()) {
        sendEnter(*stencil_);
        sendTransitionFinished(*stencil_);
    }
}

bool ClippingNode::ownsStencil() const {
    return stencil_ && stencil_->getParent() == nullptr;
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (ownsStencil() && isRunning()) {
        sendEnter(*stencil_);
    }
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (ownsStencil()) {
        sendTransitionFinished(*stencil_);
    }
}

void ClippingNode::onExit() {
    // The stencil leaves before the node does, the reverse of the order in onEnter.
    if (ownsStencil()) {
        sendExit(*stencil_);
    }
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (ownsStencil()) {
        stencil_->cleanup();
    }
    Node::cleanup();
}

void ClippingNode::drawTree(Renderer& renderer, const Transform& toWorld) {
    // Passing this node's own transform is what places the stencil like a child.
    const auto drawStencil = [&] {
        if (stencil_) {
            stencil_->visit(renderer, toWorld);
        }
    };
    renderer.drawClipped(drawStencil, alphaThreshold_, inverted_,
                         [&] { Node::drawTree(renderer, toWorld); });
}

PolygonNode* PolygonNode::create(std::vector<Point> corners) {
    return make<PolygonNode>(std::move(corners));
}

void PolygonNode::draw(Renderer& renderer, const Transform& toWorld) {
    const Rgba color = getVertexColor();
    // Corner 0 is shared by every triangle, which fits convex shapes only. Five corners give
    // 0-1-2, 0-2-3 and 0-3-4; fewer than three draw nothing.
    for (std::size_t index = 2; index < corners_.size(); ++index) {
        const Vertex triangle[] = {{corners_[0], {}, color},
                                   {corners_[index - 1], {}, color},
                                   {corners_[index], {}, color}};
        renderer.drawTriangles({}, triangle, toWorld);
    }
}

} // namespace grumbleton::engine
