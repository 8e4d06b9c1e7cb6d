#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace grumbleton::engine {

class Emitter;
class SpriteFrame;

/// What particles already in flight stay with when the system moves.
enum class PositionType {
    Free,     ///< The world: a moving system leaves a trail.
    Relative, ///< The system's parent.
    Grouped,  ///< The system itself.
};

/// The particles of one file, around the node's position; it has no content size. It emits from
/// the frame after it enters the scene. A missing or malformed file gives a system that finishes
/// at once. Systems batch by themselves and need no common parent for that.
class ParticleSystem : public Node {
public:
    /// Never null.
    static ParticleSystem* create(std::string_view file);
    explicit ParticleSystem(std::string_view file);
    ~ParticleSystem() override;

    const std::string& getFileName() const { return file_; }

    /// Free by default.
    PositionType getPositionType() const { return positionType_; }
    void setPositionType(PositionType type) { changeLook(positionType_, type); }
    /// A system has finished when it has stopped emitting and its last particle has died. Endless
    /// files finish only after `stopSystem`.
    void setAutoRemoveOnFinish(bool remove) { autoRemove_ = remove; }
    /// Runs each time the system finishes, after it has removed itself.
    void setFinishCallback(NodeCallback callback) { onFinish_ = std::move(callback); }

    /// Stops emitting; the particles in flight live out their lives.
    void stopSystem();
    /// Drops the particles and emits from the beginning.
    void resetSystem();
    bool isActive() const;
    int getParticleCount() const;

    /// Moves the particles on only on the frames of a beat of `seconds` of the frame clock
    /// (engine/motion/Beats.h), by the time since they last moved, and shows them as they were in
    /// between; 0, the default, moves them every frame.
    void setBeat(float seconds) { beat_ = seconds; }

    /// Draws every particle with this picture in place of the file's.
    void setDisplayFrame(SpriteFrame* frame);

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    /// From the node's own space to the one that its particles stay with.
    Transform toRestingSpace() const;

    std::string file_;
    std::vector<Emitter> emitters_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemove_ = false;
    bool finished_ = false;
    float beat_ = 0;
    /// The time since the particles last moved, on a beat.
    float waited_ = 0;
    NodeCallback onFinish_;
};

} // namespace grumbleton::engine
