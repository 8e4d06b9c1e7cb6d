#pragma once

#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

/// Another sprite's picture, cut into 128 triangles that can fly apart. They fly without gravity
/// and without end, until `boomBack` or until the sprite is removed.
class QuillonShatterSprite : public Sprite {
public:
    /// `speed` (points) and `spin` (radians) are the most that a shard moves in one frame.
    static QuillonShatterSprite* create(Sprite* source, float speed, float spin);

    void boom();
    /// Shows the whole picture again from the next frame.
    void boomBack();
    void restore();

    /// Three for each shard.
    const std::vector<Vertex>& getVertices() const { return vertices_; }

    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Shard {
        Point velocity;
        float spin;
    };

    void shatterSprite(Sprite* source, float speed, float spin);

    std::vector<Shard> shards_;
    std::vector<Vertex> startVertices_;
    std::vector<Vertex> vertices_;
    bool flying_ = true;
};

} // namespace grumbleton
