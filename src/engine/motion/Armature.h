#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Changes.h"
#include "engine/scene/Node.h"
#include "engine/sprites/SpriteFrame.h"

namespace grumbleton::engine {

class Armature;
struct ArmatureData;
struct MovementData;

enum class MovementEventType { Start, Complete, LoopComplete };
enum class Looping { AsAuthored, Once, Forever };

/// Gets the name of the movement.
using MovementCallback = Callback<Armature*, MovementEventType, const std::string&>;
/// Gets the name of the event.
using FrameEventCallback = Callback<Armature*, const std::string&>;

/// A named part of an armature, whose picture can be swapped. Display 0 is the authored picture.
class Bone {
public:
    /// A bone does not know its armature, so these tell only the frame loop, not cached drawings.
    void addDisplay(SpriteFrame* frame, int index) {
        displays_[index] = frame;
        Changes::markChanged();
    }
    /// An index without a display shows nothing.
    void changeDisplayWithIndex(int index) {
        shown_ = index;
        Changes::markChanged();
    }
    /// Both at once: the picture becomes display 1 and is shown.
    void showPicture(std::string_view name);
    /// What the bone shows where a movement asks for `authored`.
    SpriteFrame* getDisplay(SpriteFrame* authored = nullptr) const;

private:
    std::map<int, Ref<SpriteFrame>> displays_;
    int shown_ = 0;
};

/// Pictures that play named movements, read from "<name>.ExportJson" on first use. They are drawn
/// around the node's position whatever its anchor, and with the default anchor a child at (0, 0)
/// stands in their middle. The node's colour and opacity apply to them, and cascade to children.
/// Until something is played it shows the start of its first movement.
///
/// Events arrive in later frames, never inside `play`; a callback may play another movement, remove
/// the node or replace the scene. A missing file or movement is a recorded miss that shows nothing
/// and completes in the next frame, so nothing waits for ever.
class Armature : public Node {
public:
    /// Never null.
    static Armature* create(std::string_view name);
    /// Null, and no miss, when there is no such file: for armatures that are optional.
    static Armature* createIfPresent(std::string_view name);
    explicit Armature(std::string_view name);

    const std::string& getName() const { return name_; }
    std::vector<std::string> getMovementNames() const;
    /// The bone of a track of the movement now played, as its pieces are noted
    /// (Renderer::setSource); empty for none.
    std::string getTrackBone(int track) const;

    void play(std::string_view movement, Looping looping = Looping::AsAuthored);
    void playByIndex(int index = 0, Looping looping = Looping::AsAuthored);
    /// Plays each in turn, with its own events; only the last may loop.
    void playWithNames(std::vector<std::string> movements, Looping last = Looping::AsAuthored);
    /// Holds the present pose and raises no more events.
    void stop();
    bool isPlaying() const { return playing_; }
    /// The movement last started, even when it has ended.
    const std::string& getCurrentMovement() const { return movementName_; }

    void setMovementEventCallback(MovementCallback callback) { onMovement_ = std::move(callback); }
    /// For callers that care only about Complete. Runs after the movement callback.
    void setCompleteCallback(NodeCallback callback) { onComplete_ = std::move(callback); }
    void setFrameEventCallback(FrameEventCallback callback) { onFrameEvent_ = std::move(callback); }

    /// Never null: an unknown name is a recorded miss and gives a bone that shows nowhere.
    Bone* getBone(const std::string& name);

    void onEnter() override;
    void update(float seconds) override;

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Placement {
        Transform transform;
        float opacity = 1;
    };

    void start(std::string name, const MovementData* movement, Looping looping);
    void startNextInList();
    bool raiseFrameEvents();
    void finishPass(float duration);
    /// Sets the time of a looping movement that holds poses, at its first frame of `seconds`, so
    /// that it changes on the frames of the frame clock's beats (engine/motion/Beats.h).
    void keepInStep(float seconds);
    /// The time at which the tracks are shown on this frame: that of the movement, or for a loop
    /// that holds poses, up to a frame from it, so that its changes fall on the frames of the
    /// beat where they can (engine/motion/Beats.h).
    double poseTimeNow() const;
    /// Marks the node changed when the tracks stand otherwise than when it was last drawn.
    void notePose();
    /// Whether `pose_` stands for the tracks at `time` under `color`: they were worked out since
    /// the movement started, and every one of them holds from then to `time`.
    bool isPoseNoted(float time, Rgba color) const {
        return movement_ != nullptr && noted_.movement == movement_ && noted_.color == color &&
               time >= noted_.from && time < noted_.until;
    }
    /// False when the callbacks have ended the playing of `run`.
    bool isStill(unsigned run) const { return run == run_ && isRunning(); }
    Size measurePictures() const;

    std::string name_;
    std::shared_ptr<const ArmatureData> data_;
    std::vector<Ref<SpriteFrame>> pictures_;
    std::map<std::string, Bone> bones_;
    std::vector<Placement> placements_;
    std::vector<std::pair<Transform, Rgba>> pose_;
    std::vector<std::pair<Transform, Rgba>> poseBuffer_;
    /// The opacity of each track in `pose_`.
    std::vector<float> poseOpacities_;
    /// When `pose_` was worked out, and until when every track holds.
    struct NotedPose {
        const MovementData* movement = nullptr;
        Rgba color;
        float from = 0;
        float until = 0;
    };
    NotedPose noted_;

    const MovementData* movement_ = nullptr;
    std::string movementName_;
    std::vector<std::string> waiting_;
    Looping lastLooping_ = Looping::AsAuthored;
    double time_ = 0;
    /// The time at which the tracks stand as drawn (poseTimeNow).
    double poseTime_ = 0;
    std::size_t nextEvent_ = 0;
    unsigned run_ = 0;
    bool playing_ = false;
    bool started_ = false;
    bool loops_ = false;
    /// Whether the loop has come round once since it started.
    bool wrapped_ = false;

    MovementCallback onMovement_;
    NodeCallback onComplete_;
    FrameEventCallback onFrameEvent_;
};

/// For load lists: reads an armature file such as "door.ExportJson" ahead of its first use.
void addArmatureFileInfo(const std::string& file);
/// Armatures that exist keep playing.
void removeArmatureFileInfo(const std::string& file);

} // namespace grumbleton::engine
