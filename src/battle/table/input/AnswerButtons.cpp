#include "battle/table/input/AnswerButtons.h"

#include "battle/HeldPoses.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/HeroSelectedList.h"
#include "battle/table/input/AnswerSender.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "model/ModeEnums.h"

namespace grumbleton {
namespace {

constexpr float kButtonY = 268;
constexpr float kButtonScale = 1.1F;
constexpr float kFadeSeconds = 0.5F;
constexpr int kFadeAction = 1;
constexpr int kButtonZ = 1000;
constexpr int kDiscardZ = 500;
constexpr int kExchangeZ = 2024;
constexpr int kPickingZ = 2025;
constexpr const char* kResetTimer = "confirm reset";
constexpr const char* kBackPicture = "gameui_button_3bg.png";
// The three buttons are drawn alike.
constexpr const char* kFacePicture = "gameui_button_confirm.png";
constexpr float kLabelScale = 1.8F;
// The rim of the button pictures, around the face that carries the label.
constexpr float kRim = 6;
// Between a label and the rim, on either side: as on the dialogs' buttons, so that the letters'
// outline stays on the face.
constexpr float kCaptionMargin = 12;
// Between a button and a duel's column of heroes.
constexpr float kColumnGap = 8;

// Among the language's bracket texts.
constexpr int kConfirmText = 2;
constexpr int kCancelText = 3;
constexpr int kDiscardText = 4;

float halfButtonWidth() {
    return Sprite::create(kFacePicture)->getWidth() * kButtonScale / 2;
}

/// The backing behind the face, which also carries the sparkles.
float halfBackWidth() {
    return std::max(Sprite::create(kBackPicture)->getWidth() * kButtonScale / 2, halfButtonWidth());
}

/// Where the buttons of the left (confirm, discard) or the right (cancel) stand. In a duel the
/// columns of heroes stand beside the table, and in a narrow window the buttons give way to them.
Point homePlace(bool left, ModeType mode) {
    const float usual = 30 + 0.2F * winSize().width;
    float x = left ? usual : winSize().width - usual;
    if (isOneVersusOne(mode)) {
        const float clear = halfButtonWidth() + kColumnGap;
        x = left ? std::max(x, HeroSelectedList::innerEdge(false) + clear)
                 : std::min(x, HeroSelectedList::innerEdge(true) - clear);
    }
    return {x, kButtonY};
}

void fade(Node* node, bool in) {
    node->stopActionByTag(kFadeAction);
    node->runAction(fadeTo(kFadeSeconds, in ? 255 : 0), kFadeAction);
}

} // namespace

bool AnswerButtons::Button::isOn() const {
    return sprite->getIsCanTouch();
}

void AnswerButtons::Button::moveTo(Point position, int z) const {
    for (Node* node : std::initializer_list<Node*>{back, sprite}) {
        node->setPosition(position);
        node->setZOrder(z);
    }
}

void AnswerButtons::creatConfirmAndCancel() {
    AnswerSender* const target = &sender();
    const Point leftPlace = homePlace(true, state().mode);
    confirm_ = drawBtn("gameui_button_confirm.png", kConfirmText,
                       {target, &AnswerSender::sendConfirm}, leftPlace, kButtonZ);
    cancel_ = drawBtn("gameui_button_cancel.png", kCancelText, {target, &AnswerSender::sendCancel},
                      homePlace(false, state().mode), kButtonZ);
    discard_ = drawBtn("gameui_button_discardl.png", kDiscardText,
                       {target, &AnswerSender::sendDiscard}, leftPlace, kDiscardZ);
}

AnswerButtons::Button AnswerButtons::drawBtn(const char* picture, int textIndex,
                                             NodeCallback onClick, Point position, int z) {
    Sprite* const back =
        addSprite(&layer(), kBackPicture, position, {.scale = kButtonScale, .z = z});
    back->setOpacity(0);

    auto* const sprite = ClickableButtonSprite::create(picture, ClickableButtonLabelStyle{},
                                                       picture, table_priority::kItem, true, true);
    sprite->setOnClick(std::move(onClick));
    sprite->setIsCanTouch(false);
    sprite->setCascadeOpacityEnabled(true);
    sprite->setOpacity(0);
    // A long wording breaks between its words where the face has room for two lines, and is set
    // in narrower letters before it gets smaller.
    ExLabelBMFont* const label =
        addLabel(sprite, languageText().getBracketSymbol()[textIndex], sprite->getContentCenter(),
                 {.scale = kLabelScale, .alignment = TextAlignment::Center});
    fitNameToPlate(label,
                   {sprite->getWidth() - 2 * kCaptionMargin, sprite->getHeight() - 2 * kRim});
    addNode(&layer(), sprite, position, {.scale = kButtonScale, .z = z});
    return {sprite, back, {}};
}

ClickableButtonSprite* AnswerButtons::confirmButton() const {
    return confirm_.sprite;
}

ClickableButtonSprite* AnswerButtons::cancelButton() const {
    return cancel_.sprite;
}

ClickableButtonSprite* AnswerButtons::discardButton() const {
    return discard_.sprite;
}

void AnswerButtons::setBtnEnable(Button& button, bool on, const char* sparkle) {
    on = on && !state().autoPlay;
    if (on == button.isOn()) {
        return;
    }
    removeAndForget(button.sparkle);
    if (on && sparkle != nullptr) {
        button.sparkle =
            holdPoses(burstParticles(button.back, sparkle, button.back->getContentCenter()));
    }
    button.sprite->setIsCanTouch(on);
    fade(button.back, on);
    fade(button.sprite, on);
}

void AnswerButtons::setConfirmBtnEnable(bool on, bool reset) {
    setBtnEnable(confirm_, on, "particle_gameui_button_02.plist");
    const bool raised = confirm_.sprite->getZOrder() != kButtonZ;
    if (raised && (reset || isConfirmingExchange()) && !layer().isScheduled(kResetTimer)) {
        layer().scheduleOnce(kResetTimer, {this, &AnswerButtons::setConfirmBtnReset}, kFadeSeconds);
    }
}

void AnswerButtons::setConfirmBtnEnableFunc() {
    setConfirmBtnEnable(true);
    raiseConfirm(-23, kExchangeZ);
}

void AnswerButtons::raiseConfirmForPicking() {
    raiseConfirm(-250, kPickingZ);
}

bool AnswerButtons::isConfirmingExchange() const {
    return confirm_.sprite->getZOrder() == kExchangeZ;
}

void AnswerButtons::raiseConfirm(int priority, int z) {
    constexpr float kPlateGap = 4;
    layer().unschedule(kResetTimer);
    Point place{winCenter().x + 420, 230};
    confirm_.moveTo(place, z);
    // In a narrow window that place is on the local seat's name, so the button stands above it.
    if (const Node* const plate = localPanel().getNameBarInstance()) {
        const Rect plateBox = plate->getWorldBoundingBox();
        const Rect buttonBox =
            confirm_.back->getBoundingBox().united(confirm_.sprite->getBoundingBox());
        if (buttonBox.intersects(plateBox)) {
            place.y += plateBox.maxY() + kPlateGap - buttonBox.minY();
            confirm_.moveTo(place, z);
        }
    }
    confirm_.sprite->setHandlerPriority(priority);
}

void AnswerButtons::setConfirmBtnReset() {
    confirm_.moveTo(homePlace(true, state().mode), kButtonZ);
    confirm_.sprite->setHandlerPriority(table_priority::kItem);
}

void AnswerButtons::setCancelBtnEnable(bool on) {
    setBtnEnable(cancel_, on, "particle_gameui_button_03.plist");
}

void AnswerButtons::setDiscardBtnEnable(bool on) {
    setBtnEnable(discard_, on, nullptr);
}

void AnswerButtons::sparkleDiscardButton() {
    if (discard_.isOn()) {
        removeAndForget(discard_.sparkle);
        discard_.sparkle = holdPoses(burstParticles(
            discard_.back, "particle_gameui_button_01.plist", discard_.back->getContentCenter()));
    }
}

void AnswerButtons::setHeroAbilityEnable(bool on) {
    if (localPanel().getisAlive()) {
        localPanel().setAbilityButtonCanTouch(on && !state().autoPlay && !areHeroSkillsLocked());
    }
}

float AnswerButtons::clearHalfWidth() const {
    // Between a text and the button beside it.
    constexpr float kTextGap = 8;
    const float middle = winWidth() / 2;
    const float left = homePlace(true, state().mode).x + halfBackWidth();
    const float right = homePlace(false, state().mode).x - halfBackWidth();
    return std::max(0.0F, std::min(middle - left, right - middle) - kTextGap);
}

AnswerButtons::Switches AnswerButtons::switches() const {
    return {confirm_.isOn(), cancel_.isOn(), discard_.isOn()};
}

void AnswerButtons::setSwitches(Switches switches) {
    setConfirmBtnEnable(switches.confirm);
    setCancelBtnEnable(switches.cancel);
    setDiscardBtnEnable(switches.discard);
}

} // namespace grumbleton
