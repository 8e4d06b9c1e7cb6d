/*
 * Assembles a chooser's mode button from a touchable picture, a name and the decorations of its
 * state. The button starts deaf to touches; light makes it pressable, and unlock reaches light at
 * the end of its animation, while lock never does. Chains and padlock are siblings of the picture,
 * so they can shake while it swells. The title and rules button that choosers share are made here
 * too.
 */
#include "lobby/choosers/ModeButton.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

constexpr int kButtonPriority = kChooserPriority - 1;
constexpr float kButtonScale = 1.2F;
constexpr Color kLockedColor{100, 100, 100};
constexpr int kFlamesZ = -1;
constexpr int kButtonZ = 2;
constexpr int kChainZ = 3;
/// The chains cross above the name, which stays legible.
constexpr float kChainY = 30;

// The steps of this shake, of the second chain's and of the padlock's each add up to zero, so a
// part ends where it began. Here x goes 3 - 2.5 + 2.5 - 3. Keep the sums at zero when changing a
// step.
Action firstChainShake() {
    return sequence(moveBy(0.1F, {3, -3}), moveBy(0.165F, {-2.5F, 3}), moveBy(0.165F, {2.5F, -2}),
                    moveBy(0.1F, {-3, 2}));
}

Action secondChainShake() {
    return sequence(moveBy(0.1F, {-3, 3}), moveBy(0.165F, {2.5F, -1.5F}),
                    moveBy(0.165F, {-2.5F, 1}), moveBy(0.1F, {3, -2.5F}));
}

Action padlockShake() {
    return sequence(moveBy(0.08F, {-6, 6}), moveBy(0.08F, {5, -3}), moveBy(0.12F, {-5, 2}),
                    moveBy(0.08F, {0, -2.5F}), moveBy(0.1F, {6, -6}), moveBy(0.12F, {-5, 3}),
                    moveBy(0.12F, {5, 2}), moveBy(0.08F, {0, -1.5F}));
}

} // namespace

ModeButton::ModeButton(std::string_view picture, std::string_view name, NodeCallback chosen)
    : chosen_(std::move(chosen)) {
    setCascadeOpacityEnabled(true);
    button_ = addNode(this, GameBtnSpriteEffect::create(picture, "", false, kButtonPriority, true),
                      {}, {.scale = kButtonScale, .z = kButtonZ});
    button_->setCascadeOpacityEnabled(true);
    // Stays off until light, so a locked button or one still shaking off its chains cannot be
    // chosen.
    button_->setIsCanTouch(false);
    button_->registSubButtonClickDelegate({this, &ModeButton::choose});
    name_ = addLabel(button_, name, button_->getContentCenter() - Point{0, 26},
                     {.scale = 1.5F, .fitWidth = button_->getWidth() * 0.72F, .z = kChainZ});
}

std::string ModeButton::heroRequirement(int needed) {
    return formatText(languageText().getPlayerGetLVTxt(),
                      gameData().heroes().getAlreadyPurchaseHeroCountNumber(), needed);
}

GameBtnSpriteEffect* ModeButton::getButton() const {
    return button_;
}

// Shared by lock and unlock, so an unlocking button first looks exactly like a locked one. The
// padlock's drop is subtracted from the crossing's height: 20 puts it at 30 - 20 = 10.
void ModeButton::addChains(float padlockDrop) {
    firstChain_ = addSprite(this, "ui_mainmenu_modelock_chain01.png", {8, kChainY},
                            {.scale = 1.5F, .z = kChainZ});
    firstChain_->setRotation(-15);
    secondChain_ = addSprite(this, "ui_mainmenu_modelock_chain02.png", {-2, kChainY},
                             {.scale = 1.5F, .z = kChainZ});
    secondChain_->setRotation(10);
    padlock_ = addSprite(this, "ui_mainmenu_modelock.png", {0, kChainY - padlockDrop},
                         {.scale = 1.1F, .z = kChainZ});
    button_->setColor(kLockedColor);
    name_->allowLayout(engine::LayoutLicence::Greyed, "a locked mode's name is greyed");
    for (Node* part : {name_.get(), firstChain_.get(), secondChain_.get(), padlock_.get()}) {
        part->setColor(kLockedColor);
    }
}

void ModeButton::lock(std::string_view requirement, float padlockDrop) {
    addChains(padlockDrop);
    // The label belongs to this node and not to the scaled picture, so the picture's height is
    // multiplied by its scale here: 200 high gives 200 * 0.6 * 1.2 = 144. It is added after
    // addChains and keeps its red.
    addLabel(this, requirement, {3, button_->getHeight() * 0.6F * kButtonScale},
             {.scale = 1.5F, .color = {255, 150, 120}, .fitWidth = 200});
}

void ModeButton::light() {
    flames_ = burstParticles(this, "ui_Particle_mode_openfire.plist", {}, kFlamesZ, kButtonScale);
    button_->setIsCanTouch(true);
    isUnlocking_ = false;
}

// Two timelines run side by side. The chains shake for 0.53 s and the padlock for 0.78 s, after
// which all three are removed. The picture waits 0.555 s, swells and shrinks back by 0.8 s,
// bursts, and is lit at 1.3 s. Changing a duration on one side means checking it against the
// other.
void ModeButton::unlock(float padlockDrop) {
    addChains(padlockDrop);
    isUnlocking_ = true;
    playSound(sounds::kUnlock);
    firstChain_->runAction(firstChainShake());
    secondChain_->runAction(secondChainShake());
    padlock_->runAction(sequence(
        padlockShake(),
        call(this, &ModeButton::deleteLockSpriteWhenMainMenuLayerBtnSpriteUnlockAnimationEnd)));

    const auto burst = [this] {
        burstParticles(this, "ui_Particle_mode_Deblocking.plist", {}, kChainZ, kButtonScale);
    };
    button_->runAction(sequence(delay(0.555F), scaleTo(0.165F, 1.44F), scaleTo(0.08F, kButtonScale),
                                call(this, burst), delay(0.5F), call(this, &ModeButton::light)));
}

void ModeButton::deleteLockSpriteWhenMainMenuLayerBtnSpriteUnlockAnimationEnd() {
    // Name and picture were greyed separately, so each is tinted back. The 0.24 s tint ends before
    // the button is lit.
    name_->runAction(tintTo(0.24F, kWhite));
    button_->runAction(tintTo(0.24F, kWhite));
    removeAndForget(firstChain_);
    removeAndForget(secondChain_);
    removeAndForget(padlock_);
}

void ModeButton::removeLitParticles() {
    removeAndForget(flames_);
}

void ModeButton::choose() {
    playSound(sounds::kButton);
    // Switched off before the callback runs, so a second tap cannot choose the mode again.
    button_->setIsCanTouch(false);
    chosen_(this);
}

Label* addChooserTitle(Node* parent, std::string_view text, Point position, float anchorX) {
    return addLabel(
        parent, text, position,
        {.scale = 2.25F, .color = {255, 142, 0}, .anchor = Point{anchorX, 0.5F}, .fitWidth = 200});
}

Node* addRulesButton(Node* parent, Point position, NodeCallback released) {
    auto* button = GameBtnSpriteEffect::create("ui_button_pvc5p_questionmark.png", "", false,
                                               kButtonPriority, true);
    button->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    button->setOnBegan([] { playSound(sounds::kSelection); });
    button->registSubButtonClickDelegate(std::move(released));
    return parent->addChildAt(button, position);
}

} // namespace grumbleton
