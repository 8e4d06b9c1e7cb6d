#include "battle/table/talk/Message.h"

#include <algorithm>
#include <limits>

#include "battle/HeldPoses.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr const char* kLinePicture = "gameui_playrecord_promptbg.png";
/// The event lines stand on parchment, as the prompt does.
constexpr const char* kEventPicture = "gameui_eventline_bg.png";
constexpr float kFullScale = 1.5F;
constexpr float kMoveSeconds = 0.3F;
constexpr float kStandSeconds = 3.3F;
constexpr float kFadeSeconds = 0.9F;
constexpr int kAppearTag = 2;

Point belowTop(float distance) {
    return {winWidth() / 2, winHeight() - distance};
}

/// Grows to `size` times the full scale, `stretch` times as wide again.
void appear(Node* part, float stretch, float size) {
    part->stopActionByTag(kAppearTag);
    part->setScale(0.5F * size * stretch, 0.5F * size);
    part->setOpacity(100);
    part->runAction(spawn(scaleTo(kMoveSeconds, kFullScale * size * stretch, kFullScale * size),
                          fadeIn(kMoveSeconds)),
                    kAppearTag);
}

} // namespace

Message* Message::create(MessageType type, ColorLabelBMFont* label) {
    switch (type) {
    case MessageType::Tip:
        return TipMessage::create(label);
    case MessageType::Event:
    case MessageType::ConstantEvent:
        return EventMessage::create(label, type == MessageType::ConstantEvent);
    case MessageType::Process:
        return ProcessMessage::create(label);
    case MessageType::History:
        return Record::create(label);
    }
    return nullptr;
}

Message::Message(std::string_view picture, Point position, ColorLabelBMFont* label)
    : label_(label) {
    // Scaling then happens about the text.
    setAnchorPoint({0, 0});
    setPosition(position);
    addChild(label, 1);
    if (!picture.empty()) {
        background_ = addSprite(this, picture, {});
    }
}

TipMessage::TipMessage(ColorLabelBMFont* label) : Message({}, {winWidth() / 2, 225}, label) {}

Rect TipMessage::textBox() const {
    return label_->getWorldBoundingBox();
}

EventMessage::EventMessage(ColorLabelBMFont* label, bool isConstant)
    : Message(kEventPicture, belowTop(450), label) {
    label_->setCascadeOpacityEnabled(true);
    fitWithin(std::numeric_limits<float>::infinity());
    if (!isConstant) {
        scheduleOnce(&EventMessage::disappear, kStandSeconds);
    }
}

void EventMessage::fitWithin(float widest) {
    // The strip stretches to hold a long sentence, with room at each end for its fading; where it
    // may not be as wide as that, the sentence is set smaller to keep the same room.
    constexpr float kStripMargins = 100;
    const float picture = background_->getWidth();
    const float text = std::max(label_->getWidth(), 1.0F);
    const float strip = std::min(text + kStripMargins, widest / kFullScale);
    const float stretch = std::max(1.0F, strip / picture);
    const float size = std::clamp((picture * stretch - kStripMargins) / text, 0.0F, 1.0F);
    appear(label_, 1, size);
    appear(background_, stretch, 1);
}

constexpr int kSlideTag = 1;

void EventMessage::moveUp() {
    runAction(moveBy(kMoveSeconds, {0, step()}), kSlideTag);
}

void EventMessage::slideTo(Point place) {
    stopActionByTag(kSlideTag);
    runAction(moveTo(kMoveSeconds, place), kSlideTag);
}

float EventMessage::step() const {
    return kFullScale * background_->getHeight();
}

void EventMessage::disappear() {
    // A fade this slow changes a line by too little to see from one frame to the next, while the
    // table under it is drawn again each time: it fades in held poses, the line and its parchment
    // on the same frames.
    label_->runAction(inHeldPoses(kFadeSeconds, fadeOut(kFadeSeconds)));
    background_->runAction(sequence(inHeldPoses(kFadeSeconds, fadeOut(kFadeSeconds)),
                                    call(this, [this] { onExpired_(this); })));
}

ProcessMessage::ProcessMessage(ColorLabelBMFont* label)
    : Message("gameui_aoephase_promptbg.png", belowTop(35), label) {
    background_->setScale(2, 1.55F);
    label_->setScale(kFullScale);
    label_->setPosition(0, 22); // Above the names of the top seats.
    label_->shrinkToFit(background_->getBoundingBox().size.width * 0.9F);
}

Record::Record(ColorLabelBMFont* label) : Message(kLinePicture, belowTop(203), label) {}

} // namespace grumbleton
