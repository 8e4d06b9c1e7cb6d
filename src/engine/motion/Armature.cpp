/*
 * Plays the movements of an armature description and draws their tracks. start sets up a playing;
 * update then moves time_ on, raises events, ends the pass once its duration is reached and notes
 * the pose that draw reuses. Callbacks may start or stop movements in the middle of this, so run_
 * changes with each start and stop, and update and its helpers compare it before they carry on
 * with the old playing. Tracks are worked out in list order, which puts a parent ahead of its
 * children.
 */
#include "engine/motion/Armature.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/ResourceMisses.h"
#include "engine/motion/ArmatureData.h"
#include "engine/motion/Beats.h"
#include "engine/motion/DescriptionCache.h"
#include "engine/motion/Tint.h"
#include "engine/scene/Director.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace grumbleton::engine {
namespace {

/// Absorbs the rounding of summed frame times, so that an event falls on the frame it was meant
/// for.
constexpr double kTimeSlack = 1e-4;

std::string fileOf(std::string_view name) {
    return std::string(name) + ".ExportJson";
}

} // namespace

void Bone::showPicture(std::string_view name) {
    addDisplay(spriteFrame(name), 1);
    changeDisplayWithIndex(1);
}

SpriteFrame* Bone::getDisplay(SpriteFrame* authored) const {
    if (const auto display = displays_.find(shown_); display != displays_.end()) {
        return display->second;
    }
    return shown_ == 0 ? authored : nullptr;
}

Armature* Armature::create(std::string_view name) {
    return make<Armature>(name);
}

Armature* Armature::createIfPresent(std::string_view name) {
    return SearchPaths::shared().find(fileOf(name)) ? create(name) : nullptr;
}

Armature::Armature(std::string_view name)
    : name_(name), data_(DescriptionCache<ArmatureData>::shared().get(fileOf(name))) {
    // pictures_ keeps the order of data_->pictures, since a track's picture number indexes both,
    // and must be filled before measurePictures reads it.
    for (const std::string& picture : data_->pictures) {
        pictures_.emplace_back(spriteFrame(picture));
    }
    // movement_ points into the description, which data_ keeps alive even after the cache lets it
    // go.
    movement_ = data_->movements.empty() ? nullptr : &data_->movements.front();
    Node::setContentSize(data_->size.isEmpty() ? measurePictures() : data_->size);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

/// Glows are left out where there is anything solid, as they reach far beyond what is seen.
Size Armature::measurePictures() const {
    Size solid;
    Size glowing;
    for (const MovementData& movement : data_->movements) {
        for (const TrackData& track : movement.tracks) {
            if (track.picture != TrackData::kNone && pictures_[track.picture]) {
                const Size size = track.fit(pictures_[track.picture]->getOriginalSize());
                Size& largest = track.additive ? glowing : solid;
                // Width and height grow separately: pictures of 100x20 and 30x80 measure 100x80.
                largest = {std::max(largest.width, size.width),
                           std::max(largest.height, size.height)};
            }
        }
    }
    return solid.isEmpty() ? glowing : solid;
}

std::vector<std::string> Armature::getMovementNames() const {
    std::vector<std::string> names;
    for (const MovementData& movement : data_->movements) {
        names.push_back(movement.name);
    }
    return names;
}

void Armature::play(std::string_view movement, Looping looping) {
    playWithNames({std::string(movement)}, looping);
}

void Armature::playByIndex(int index, Looping looping) {
    const bool exists = index >= 0 && index < std::ssize(data_->movements);
    const MovementData* const movement = exists ? &data_->movements[index] : nullptr;
    // start leaves the list alone, so names left from playWithNames would otherwise follow this
    // movement.
    waiting_.clear();
    start(exists ? movement->name : std::to_string(index), movement, looping);
}

// An empty list drops the names that wait but leaves the present movement playing.
void Armature::playWithNames(std::vector<std::string> movements, Looping last) {
    waiting_ = std::move(movements);
    lastLooping_ = last;
    startNextInList();
}

void Armature::startNextInList() {
    if (!waiting_.empty()) {
        const std::string name = waiting_.front();
        waiting_.erase(waiting_.begin());
        // The name is taken off first, so an empty list here means it is the last. Those before it
        // play once even if authored to loop, or the list would never move on.
        start(name, data_->find(name), waiting_.empty() ? lastLooping_ : Looping::Once);
    }
}

void Armature::start(std::string name, const MovementData* movement, Looping looping) {
    markChanged();
    // With no movements at all, the failure was already reported when the file was read.
    if (movement == nullptr && !data_->movements.empty()) {
        recordResourceMiss("movement", name_ + " " + name);
    }
    movement_ = movement;
    movementName_ = std::move(name);
    loops_ = movement != nullptr &&
             (looping == Looping::AsAuthored ? movement->loop : looping == Looping::Forever);
    time_ = 0;
    poseTime_ = 0;
    wrapped_ = false;
    noted_ = {};
    nextEvent_ = 0;
    started_ = false;
    playing_ = true;
    ++run_;
    scheduleUpdate();
}

void Armature::stop() {
    // movement_ and poseTime_ are left as they are, which keeps the pose on screen.
    playing_ = false;
    waiting_.clear();
    ++run_;
}

Bone* Armature::getBone(const std::string& name) {
    if (!data_->hasBone(name) && !data_->movements.empty()) {
        recordResourceMiss("bone", name_ + " " + name);
    }
    // Map entries do not move, so the pointer stays good as more bones are added, and a swapped
    // picture lasts across movements.
    return &bones_[name];
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float seconds) {
    if (!playing_) {
        return;
    }
    const unsigned run = run_;
    if (!std::exchange(started_, true)) {
        // The name is copied because a callback that plays something else overwrites
        // movementName_.
        onMovement_(this, MovementEventType::Start, std::string(movementName_));
        if (!isStill(run)) {
            return;
        }
        if (loops_ && movement_ != nullptr && movement_->holdsPoses) {
            keepInStep(seconds);
        }
    }
    time_ += seconds;
    const float duration = movement_ != nullptr ? movement_->duration : 0;
    // Events come first: readMovement keeps them within the duration, so one at the very end is
    // raised before Complete. A missing movement has duration 0 and completes in its first update.
    if (raiseFrameEvents() && time_ + kTimeSlack >= duration) {
        finishPass(duration);
    }
    // Where finishPass has started the next movement, this is already its first pose; its Start
    // event follows in the next update.
    poseTime_ = poseTimeNow();
    notePose();
}

void Armature::keepInStep(float seconds) {
    // This frame is the first of the pass where the clock stands on a whole cycle, or the one
    // after, as when the pass had started a frame earlier; else the first pose is held until the
    // next cycle begins, or until the next step of the loops it keeps step with.
    const std::uint64_t now = Director::shared().getFrameCount();
    const std::uint64_t intoCycle = now % kPoseCycleFrames;
    const std::uint64_t cycleStart =
        intoCycle <= 1 ? now - intoCycle : now - intoCycle + kPoseCycleFrames;
    const std::uint64_t start = startInStep(movement_->stepBeats, cycleStart, now);
    // update adds seconds right after this, so they are taken off here. The subtraction is done in
    // doubles because start may lie after now: three frames ahead gives minus three frames, where
    // unsigned numbers would wrap.
    time_ = (static_cast<double>(now) - static_cast<double>(start)) * kFrameSeconds - seconds;
}

double Armature::poseTimeNow() const {
    if (!playing_ || !started_ || !loops_ || movement_ == nullptr || !movement_->holdsPoses) {
        return time_;
    }
    const double duration = movement_->duration;
    double time = time_ + poseShift(Director::shared().getFrameCount()) * kFrameSeconds;
    // With a duration of 2, a shifted time of 2.01 becomes 0.01, and -0.01 becomes 1.99. In the
    // first pass there is no earlier round to borrow from, so a negative time stays negative.
    if (time >= duration) {
        time -= duration;
    } else if (time < 0 && wrapped_) {
        time += duration;
    }
    return time;
}

void Armature::notePose() {
    const auto time = static_cast<float>(poseTime_);
    const Rgba nodeColor = getVertexColor();
    // Most frames of a loop in steps, and of a movement that holds still, change nothing.
    if (isPoseNoted(time, nodeColor)) {
        return;
    }
    poseBuffer_.clear();
    poseOpacities_.clear();
    float holds = std::numeric_limits<float>::infinity();
    if (movement_ != nullptr) {
        std::vector<Placement>& chain = placements_;
        chain.clear();
        // readTrack gives a parent a lower number than its child, so chain[track.parent] is
        // already filled.
        for (const TrackData& track : movement_->tracks) {
            const Placement parent =
                track.parent == TrackData::kNone ? Placement{} : chain[track.parent];
            chain.push_back({parent.transform * track.transformAt(time),
                             parent.opacity * track.opacity.at(time, 1)});
            // Kept relative to the node, without its place in the world, so a node that merely
            // moves need not have its tracks worked out again.
            poseBuffer_.emplace_back(
                chain.back().transform,
                tintedVertex(nodeColor, track.color, chain.back().opacity, track.additive));
            poseOpacities_.push_back(chain.back().opacity);
            // The first track to change ends the note: holds until 0.5 and 0.75 give 0.5.
            holds = std::min(holds, track.heldUntil(time));
        }
    }
    noted_ = {movement_, nodeColor, time, holds};
    // Many movements hold still for much of their time, and a slow fade shows a step only now
    // and then: what counts is what would be drawn.
    if (poseBuffer_ != pose_) {
        std::swap(poseBuffer_, pose_);
        markChanged();
    }
}

bool Armature::raiseFrameEvents() {
    const unsigned run = run_;
    while (movement_ != nullptr && nextEvent_ < movement_->events.size() &&
           movement_->events[nextEvent_].time <= time_ + kTimeSlack) {
        // nextEvent_ moves on before the callback runs, so the 0 set by a callback that restarts
        // is kept. With events at 0.1, 0.2 and 0.5, a first update to 0.3 raises two.
        onFrameEvent_(this, movement_->events[nextEvent_++].name);
        if (!isStill(run)) {
            return false;
        }
    }
    return true;
}

void Armature::finishPass(float duration) {
    const unsigned run = run_;
    const std::string name = movementName_;
    if (loops_) {
        // Carries the overshoot into the next pass: with a duration of 1, 1.02 becomes 0.02. The
        // slack can leave it just below 0, which becomes 0, and 3.5 becomes 1, as an update ends
        // at most one pass.
        time_ = std::clamp<double>(time_ - duration, 0, duration);
        wrapped_ = true;
        nextEvent_ = 0;
        onMovement_(this, MovementEventType::LoopComplete, name);
        return;
    }
    time_ = duration;
    // Cleared ahead of the callbacks, since one that plays something sets it again.
    playing_ = false;
    onMovement_(this, MovementEventType::Complete, name);
    onComplete_(this);
    // A callback that started or stopped a movement has already settled what comes next.
    if (run == run_) {
        startNextInList();
    }
}

void Armature::draw(Renderer& renderer, const Transform& toWorld) {
    if (movement_ == nullptr) {
        return;
    }
    const auto time = static_cast<float>(poseTime_);
    const Placement root{toWorld * Transform::translation(getAnchorPointInPoints())};
    const Rgba nodeColor = getVertexColor();
    // The pose noted this frame serves each pass that draws it.
    const bool noted = isPoseNoted(time, nodeColor) && pose_.size() == movement_->tracks.size();
    placements_.clear();
    for (const TrackData& track : movement_->tracks) {
        const std::size_t index = placements_.size();
        const Placement& parent =
            track.parent == TrackData::kNone ? root : placements_[track.parent];
        const Placement placement =
            noted ? Placement{root.transform * pose_[index].first, poseOpacities_[index]}
                  : Placement{parent.transform * track.transformAt(time),
                              parent.opacity * track.opacity.at(time, 1)};
        // Pushed before any skip, so that the numbers stay in line with the tracks and children
        // find a parent that is not drawn.
        placements_.push_back(placement);

        SpriteFrame* frame =
            track.picture == TrackData::kNone ? nullptr : pictures_[track.picture].get();
        if (const auto bone = bones_.find(track.bone); bone != bones_.end()) {
            frame = bone->second.getDisplay(frame);
        }
        // An empty size would mean a division by zero below.
        if (frame == nullptr || frame->getOriginalSize().isEmpty() || placement.opacity <= 0) {
            continue;
        }
        const Size natural = frame->getOriginalSize();
        const Size size = track.fit(natural);
        // Scales the picture to its fitted size and puts its anchor on the bone's origin: 100x50
        // fitted to 50x25 with anchor (0.5, 0.5) gives a scale of 0.5 and a shift of (-25, -12.5).
        const Transform pictureToBone{size.width / natural.width,
                                      0,
                                      0,
                                      size.height / natural.height,
                                      -track.anchor.x * size.width,
                                      -track.anchor.y * size.height};
        const Transform toWorldOf = placement.transform * pictureToBone;
        if (renderer.isUnseen(toWorldOf.bounds({frame->getOffset(), frame->getRect().size}))) {
            continue;
        }
        const Rgba color =
            noted ? pose_[index].second
                  : tintedVertex(nodeColor, track.color, placement.opacity, track.additive);
        renderer.setSource(this, static_cast<int>(index));
        renderer.drawQuads({frame->getTexture()},
                           frame->visibleQuads(color, !toWorldOf.keepsAxes()), toWorldOf);
    }
}

std::string Armature::getTrackBone(int track) const {
    if (movement_ == nullptr || track < 0 ||
        static_cast<std::size_t>(track) >= movement_->tracks.size()) {
        return {};
    }
    const TrackData& data = movement_->tracks[static_cast<std::size_t>(track)];
    const bool pictured =
        data.picture >= 0 && static_cast<std::size_t>(data.picture) < data_->pictures.size();
    // Bone "arm", track 3 and picture "hand.png" give "arm/3 hand.png"; without a picture the text
    // ends after the space.
    return data.bone + "/" + std::to_string(track) + " " +
           (pictured ? data_->pictures[static_cast<std::size_t>(data.picture)] : "");
}

void addArmatureFileInfo(const std::string& file) {
    DescriptionCache<ArmatureData>::shared().get(file);
}

void removeArmatureFileInfo(const std::string& file) {
    DescriptionCache<ArmatureData>::shared().remove(file);
}

} // namespace grumbleton::engine
