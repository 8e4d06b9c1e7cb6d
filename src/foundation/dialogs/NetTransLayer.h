#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// The overlay shown while the client waits for the server. It takes every touch.
class NetTransLayer : public ColorLayer {
public:
    static constexpr int kTag = 2010;
    static constexpr Rgba kUsualColor{kBlack, 150};

    CREATABLE(NetTransLayer);
    explicit NetTransLayer(Rgba color = kUsualColor);

    /// Adds an overlay under `kTag`. Each call adds one, and each `removeFrom` takes one away.
    static NetTransLayer* showOn(Node* parent, Rgba color = kUsualColor);
    static void removeFrom(Node* parent);

    void closeNetTransLayer(Node* sender) { sender->removeFromParent(); }

    bool onTouchBegan(const Touch&) override { return true; }
};

} // namespace grumbleton
