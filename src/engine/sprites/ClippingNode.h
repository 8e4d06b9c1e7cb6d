#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace grumbleton::engine {

/// Shows its children only where its stencil draws. The stencil is placed in this node's space like
/// a child and can run actions, but is not seen. Touches are not clipped.
class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil = nullptr, float alphaThreshold = 1);
    explicit ClippingNode(Node* stencil = nullptr, float alphaThreshold = 1);

    Node* getStencil() const { return stencil_; }
    void setStencil(Node* stencil);
    /// Below 1, only stencil pixels of a greater alpha count; at 1 its whole geometry does.
    void setAlphaThreshold(float threshold) { changeLook(alphaThreshold_, threshold); }
    /// Shows the children everywhere but on the stencil.
    void setInverted(bool inverted) { changeLook(inverted_, inverted); }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void cleanup() override;

protected:
    void drawTree(Renderer& renderer, const Transform& toWorld) override;

private:
    /// A stencil that is also in the tree gets its life-cycle events from its parent.
    bool ownsStencil() const;

    Ref<Node> stencil_;
    float alphaThreshold_;
    bool inverted_ = false;
};

/// A convex polygon filled with the node's colour, mostly of use as a stencil.
class PolygonNode : public Node {
public:
    static PolygonNode* create(std::vector<Point> corners);
    explicit PolygonNode(std::vector<Point> corners) : corners_(std::move(corners)) {}

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    std::vector<Point> corners_;
};

} // namespace grumbleton::engine
