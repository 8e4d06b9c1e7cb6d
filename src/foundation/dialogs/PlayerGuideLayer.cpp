/*
 * Builds a tutorial step from its table row and waits for the prescribed touch. The constructor
 * reads the alignment first, because the response rectangle and the positions of hole, frame and
 * finger are measured from it. The finger then loops, and each press shows the click ring until
 * its animation ends. All overlays share the click animation through the `holders` count.
 */
#include "foundation/dialogs/PlayerGuideLayer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Text.h"
#include "data/GameConfigDataManage.h"
#include "data/SceneryTable.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kFrontZ = 255;
constexpr const char* kClickAnimation = "PlayerGuideanimation";
constexpr const char* kClickAnimationFile = "PlayerGuideanimation.xml";
constexpr float kNarrowestWindow = 1024;
constexpr float kAcademyShift = 65;
constexpr float kLineGap = 10;

/// Overlays that hold the click animation. One step may hand over to the next before it goes, so
/// the animation is freed only with the last of them.
int holders = 0;

/// The first `count` numbers of a text such as "{{1,2},{3,4}}"; zero where it has too few.
std::vector<float> numbersIn(const std::string& text, std::size_t count) {
    // Only opening braces are removed: "{{1,2},{3,4}}" splits into "1", "2}", "3" and "4}}", so
    // `toFloat` has to stop at a closing brace.
    std::vector<float> numbers;
    for (const std::string& field : split(replaceAll(text, "{", ""), ',')) {
        numbers.push_back(toFloat(field));
    }
    // Pads a short or empty text with zeros and drops extra numbers, so callers may index up to
    // `count` unchecked.
    numbers.resize(count);
    return numbers;
}

std::optional<float> originOf(PlayerGuideAlignment alignment) {
    switch (alignment) {
    case PlayerGuideAlignment::Left:
        return 0;
    case PlayerGuideAlignment::Center:
        return winWidth() / 2;
    case PlayerGuideAlignment::Right:
        return winWidth();
    }
    // The number comes from the table and is cast unchecked, so a value outside 1 to 3 ends up
    // here.
    return std::nullopt;
}

} // namespace

PlayerGuideLayer::PlayerGuideLayer(std::string name, NodeCallback callback, int priority)
    : name_(std::move(name)), callback_(std::move(callback)) {
    enableTouch(priority, true);
    const DataRow step = gameData().scenery().getGameGuideLayerInfoDictionary().row(name_);
    alignment_ = PlayerGuideAlignment{step.integer("ForcedGuidCoordinatePositionAlignment")};
    const std::vector<float> rect = numbersIn(step.readStringForPlistKey("ClickedResponseRect"), 4);
    // With centre alignment in a window 1136 wide, a table x of 10 becomes 568 + 10 = 578. An
    // unknown alignment leaves x as it is in the table.
    responseRect_ = {rect[0] + originOf(alignment_).value_or(0), rect[1], rect[2], rect[3]};

    addDimming(step);
    showPlayerGuideLayerPromptFrameSprite(step);
    addFinger(step);
}

PlayerGuideLayer::~PlayerGuideLayer() {
    // Pairs with the increment in `addFinger`, which the constructor always reaches.
    if (--holders == 0) {
        animatePacker().freeAnimations(kClickAnimationFile);
    }
}

Point PlayerGuideLayer::getPointByPlayerGuideAlignment(PlayerGuideAlignment alignment,
                                                       Point point) const {
    const std::optional<float> origin = originOf(alignment);
    // An unknown alignment gives the point {0, 0}, whatever the table says.
    Point position = origin ? Point{*origin + point.x, point.y} : Point{};
    const bool isAcademyStep = name_ == "ForcedGuidClickGameAcademyHeroSoltBtn" ||
                               name_ == "ForcedGuidClickGameAcademyKingLeoGotExpBtn";
    // These two steps move 65 to the left in windows wider than 1024; at exactly 1024 they stay.
    if (isAcademyStep && winWidth() > kNarrowestWindow) {
        position.x -= kAcademyShift;
    }
    return position;
}

Point PlayerGuideLayer::positionOf(const DataRow& step, std::string_view key) const {
    const std::vector<float> point = numbersIn(step.readStringForPlistKey(key), 2);
    return getPointByPlayerGuideAlignment(alignment_, {point[0], point[1]});
}

void PlayerGuideLayer::addDimming(const DataRow& step) {
    const std::string holePicture = step.readStringForPlistKey("ClippingNodeImageName");
    // A step without a hole picture is not dimmed, yet the layer still swallows touches.
    if (holePicture.empty()) {
        return;
    }
    Sprite* hole = Sprite::create(holePicture);
    hole->setScale(step.real("ClippingNodeImageScaleValue"));
    hole->setPosition(positionOf(step, "ClippingNodeImageCoordinatePosition"));
    ClippingNode* dimming = addChild(ClippingNode::create(hole, 0));
    // Inverted, the clip draws the dark layer everywhere except in the shape of the hole.
    // Otherwise only the hole would be dark.
    dimming->setInverted(true);
    dimming->addChild(ColorLayer::create({kBlack, 200}));
}

void PlayerGuideLayer::addFinger(const DataRow& step) {
    const float scale = step.real("FingerSpriteScaleValue");
    Sprite* finger =
        addSprite(this, "tutorial_finger.png", positionOf(step, "FingerSpriteCoordinatePosition"),
                  {.scale = scale, .z = kFrontZ});
    finger->setRotation(step.real("FingerRotationValue"));
    // One round takes 0.12 + 0.52 + 0.2 = 0.84 seconds. The ring starts together with the press,
    // and the finger returns to its table scale, so rounds do not add up: 1.2 goes to 1.08 and
    // back.
    finger->runAction(
        repeatForever(sequence(spawn(call(this, &PlayerGuideLayer::animitionAfterCallBackFunction),
                                     scaleTo(0.12F, scale * 0.9F)),
                               delay(0.52F), scaleTo(0.2F, scale))));

    if (holders++ == 0) {
        animatePacker().loadAnimations(kClickAnimationFile);
    }
    aperture_ = addSprite(this, "finger_click0001.png",
                          positionOf(step, "ApertureSpriteCoordinatePosition"),
                          {.scale = step.real("ApertureSpriteScale")});
    // Hidden until the finger's first press shows it.
    aperture_->setVisible(false);
}

void PlayerGuideLayer::showPlayerGuideLayerPromptFrameSprite(const DataRow& step) {
    const auto lines = step.readArrayForPlistKey("ExplainTextInformation");
    if (lines.empty()) {
        return;
    }
    NineSliceSprite* frame = addNode(
        this,
        NineSliceSprite::create(step.readStringForPlistKey("PromptFrameSpriteBackgroundImageName")),
        positionOf(step, "PromptFrameSpriteCoordinatePosition"), {.scale = 1.4F, .z = kFrontZ});
    frame->setCascadeOpacityEnabled(true);

    std::vector<ExLabelBMFont*> labels;
    float textHeight = 0;
    for (const std::string& line : lines) {
        labels.push_back(addLabel(frame, line, {},
                                  {.font = kFontBody,
                                   .scale = 13.0F / 14,
                                   .color = kBlack,
                                   .anchor = kAnchorLeft,
                                   .width = 250}));
        // Must precede the measuring below, since where a line breaks decides the label's height.
        labels.back()->setLineBreakWithoutSpace(true);
        textHeight += labels.back()->getHeight() + kLineGap;
    }
    // The frame grows for long text but never gets lower than its picture.
    frame->setContentSize({300, std::max(textHeight, frame->getHeight())});

    // Centres the block of lines, whose total height is known only after all labels exist. Labels
    // 40 and 60 high make 50 + 70 = 120; in a frame 200 high, top is 160, the labels sit at 135
    // and 75, and 40 stays free above and below.
    float top = (frame->getHeight() + textHeight) / 2;
    for (ExLabelBMFont* label : labels) {
        const float rowHeight = label->getHeight() + kLineGap;
        label->setPosition(32, top - rowHeight / 2);
        top -= rowHeight;
    }
}

void PlayerGuideLayer::animitionAfterCallBackFunction() {
    // A finger that follows another is made before the other goes, which frees the animations.
    animatePacker().loadAnimations(kClickAnimationFile);
    aperture_->setVisible(true);
    aperture_->runAction(sequence(
        animatePacker().getAnimate(kClickAnimation),
        call(this, &PlayerGuideLayer::animitionAfterFingerAnimationApertureCallBackFunction)));
}

void PlayerGuideLayer::animitionAfterFingerAnimationApertureCallBackFunction() {
    // Leaves the ring idle and hidden, ready for the next press to start it afresh.
    aperture_->stopAllActions();
    aperture_->setVisible(false);
}

bool PlayerGuideLayer::onTouchBegan(const Touch& touch) {
    const bool isPrescribed =
        !responseRect_.size.isEmpty() && responseRect_.contains(touch.getLocation());
    // The mark is tested only for a touch inside the rectangle, so misses do not use it up. It is
    // set before the callback, so the step cannot be answered twice. An empty rectangle never
    // answers.
    if (isPrescribed && !std::exchange(clicked_, true)) {
        callback_(this);
    }
    return true;
}

} // namespace grumbleton
