#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

/// The ways in which the parts of a panel fall apart at a death. Each passes over a null node.
class Wreckage {
public:
    /// Between one part and the next.
    static constexpr float kStepSeconds = 0.08F;
    static constexpr float kShardSeconds = 0.3F;

    explicit Wreckage(Node& panel) : panel_(&panel) {}

    /// Half a second of trembling round the point.
    static Action getWaveActionOnDead(Point point);
    static Node* addShards(Node* parent, Point position);
    /// Dust and sparks where the node that runs it stands.
    Action burst() const;

    void trembleAway(Node* node) const;
    /// Trembles after `wait` seconds, bursts, shatters and goes. A hidden part goes at once.
    void explode(Sprite* sprite, float wait = 0) const;
    /// The same without the burst.
    void crumble(Sprite* sprite) const;

private:
    static void wreck(Sprite* sprite, float wait, Action climax);

    Node* panel_;
};

} // namespace grumbleton
