/*
 * Shows the choices of a game mode and reports the chosen one to its owner through callbacks. In
 * the five-player mode the choices start locked, with hidden buttons, and one of the three public
 * animation methods has to open each. A click stores the difficulty and room type first and then
 * calls the owner, which can read them back through the getters. The flag touchReady_ ties the
 * parts together: touches outside the background do nothing until it is set, either by an unlock
 * that has finished or at once in 1v1.
 */
#include "modes/pvp/ModeSelectLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -130;
constexpr float kButtonScale = 1.2F;
/// The room for a difficulty's name on its button's ribbon.
constexpr float kRibbonWidth = 120;
// Puts the name above the lock frame, which is at z 2.
constexpr int kLitZ = 3;
constexpr std::size_t kTipText = 0;

} // namespace

ModeSelectLayer::ModeSelectLayer(GameRoomMode mode, int value, LevelClockInfo* locks)
    : DialogLayer(kPopupPriority), mode_(mode), value_(value), locks_(locks) {}

bool ModeSelectLayer::onInitDialog() {
    const Size window = winSize();
    background_ =
        addSprite(this, "ui_background_gamemode.png", {0.47F * window.width, 0.5F * window.height},
                  {.scale = 1.5F, .z = -100});
    const Point centre = background_->getPosition();
    // The bounding box already includes the scale of 1.5, so the offsets below are fractions of
    // the drawn size.
    const Size size = background_->getBoundingBox().size;
    const Point ribbon = centre + Point{0, 0.75F * size.height};
    addSprite(this, "ui_background_gamemode_silkribbon.png", ribbon);
    // A mode other than these two gets an empty ribbon, the help button at the centre and no
    // choices.
    if (mode_ == GameRoomMode::OneVersusOne) {
        addSprite(this, "ui_button_mainmenu_1v1_txt.png", ribbon);
    } else if (mode_ == GameRoomMode::FivePlayers) {
        addSprite(this, "ui_button_mainmenu_5player_txt.png", ribbon);
    }
    auto* help =
        ZoomInOutButtonSprite::create("ui_button_pvc5p_questionmark.png", kPriority, true, false);
    // The tip lasts as long as the button is held: one callback opens it, the other takes it away.
    help->setHoldForTip({this, &ModeSelectLayer::showHelp}, {this, &ModeSelectLayer::hideHelp});
    Point helpPlace = centre;
    if (mode_ == GameRoomMode::OneVersusOne) {
        helpPlace = centre + Point{0.45F * size.width, -0.4F * size.height};
    } else if (mode_ == GameRoomMode::FivePlayers) {
        helpPlace = centre + Point{0.6F * size.width, -0.4F * size.height};
    }
    help_ = addNode(this, help, helpPlace);
    // Comes after the background is made, since the choices are placed around it.
    addChoices();
    return true;
}

void ModeSelectLayer::addChoices() {
    const Point centre = background_->getPosition();
    const TextList& names = languageText().getGameRoomTypeInfo();
    if (mode_ == GameRoomMode::FivePlayers) {
        // The last argument is the difficulty that getChosenDifficulty() later returns, 1 to 3
        // from left to right.
        addChoice(kNovice, "ui_button_novice_normal.png", names[0], centre + Point{-200, -20}, 1);
        addChoice(kExpert, "ui_button_expert_normal.png", names[1], centre + Point{0, -20}, 2);
        addChoice(kMaster, "ui_button_master_normal.png", names[2], centre + Point{200, -20}, 3);
    } else if (mode_ == GameRoomMode::OneVersusOne) {
        // The type goes through choose(), which casts it straight to PVPModeSelectRoomType. The 4
        // and 5 passed below therefore depend on that enum's numbering.
        const auto add = [this](const char* picture, std::string_view name, Point place, int tag,
                                int type) {
            auto* button =
                ZoomInOutPlusLabelButtonSprite::create(picture, name, false, kPriority, true);
            button->setOnClick(
                {this, [this, type](Node* pressed) { choose(pressed, type, false); }});
            addNode(this, button, place, {.scale = kButtonScale, .tag = tag});
        };
        add("ui_button_1v1_normal.png", languageText().getFreeRaceTxt(), centre + Point{-110, -20},
            kFreeTag, 4);
        add("ui_button_1v1rank_normal.png", languageText().getGameRankingLayerAllTextInfo()[10],
            centre + Point{110, -20}, kRankingTag, 5);
        touchReady_ = true; // no lock to open
    }
}

// Lays out one locked choice. All its parts are children of the layer, not of the button, and
// carry tags because unlock() finds them again by tag.
void ModeSelectLayer::addChoice(const ChoiceTags& tags, const char* picture, std::string_view name,
                                Point place, int difficulty) {
    auto* button = ZoomInOutPlusLabelButtonSprite::create(picture, "", false, kPriority, true);
    button->setOnClick(
        {this, [this, difficulty](Node* pressed) { choose(pressed, difficulty, true); }});
    // Hidden and deaf to touches until unlock() shows it and, at the end of its animation, turns
    // touch on.
    button->setIsCanTouch(false);
    button->setVisible(false);
    addNode(this, button, place, {.scale = kButtonScale, .tag = tags.button});
    addSprite(this, "ui_mainmenu_modelock_frame.png", place, {.z = 2, .tag = tags.frame});
    addSprite(this, "ui_mainmenu_modelock.png", place, {.scale = 1.1F, .z = 3, .tag = tags.lock});
    // On the button's ribbon, which lies this far under its middle.
    const float ribbon = 30 * kButtonScale;
    // The name is a separate label because the button is still hidden while locked. The offset is
    // scaled with the button: 30 * 1.2 = 36 below its middle.
    ExLabelBMFont* lit = addLabel(
        this, name, place - Point{0, ribbon},
        {.scale = 1.5F, .fitWidth = kRibbonWidth * kButtonScale, .z = kLitZ, .tag = tags.lit});
    // unlock() tints this grey to white.
    lit->setColor({100, 100, 100});
    lit->allowLayout(engine::LayoutLicence::Greyed, "a locked difficulty's name is greyed");
}

void ModeSelectLayer::choose(Node* button, int difficulty, bool fivePlayers) {
    playSound(sounds::kButton);
    difficulty_ = difficulty;
    // All five-player choices share one room type and differ by difficulty alone; in 1v1 the
    // number itself is the room type.
    roomType_ = fivePlayers ? PVPModeSelectRoomType::MultiPlayer
                            : static_cast<PVPModeSelectRoomType>(difficulty);
    // The pressed button goes dead before the owner is told, so a second tap cannot report the
    // choice again.
    if (auto* pressed = dynamic_cast<TouchSprite*>(button)) {
        pressed->setIsCanTouch(false);
    }
    const NodeCallback& chosen = fivePlayers ? fivePlayers_ : oneVersusOne_;
    if (chosen) {
        chosen(button);
    }
}

// The short wait of 0.08 s brings the button up while its frame is still animating. With the
// half-second pause the whole takes 0.94 s.
void ModeSelectLayer::NoviceButtonPlayAnimationCallBack() {
    unlock(kNovice, "SFX_General_CloseWindow.mp3", 0.08F, 0.195F, 0.165F, false);
}

// The button waits 0.555 s, 0.12 s longer than the frame's 0.435 s animation, and can be touched
// after 1.3 s. The last argument holds back the master unlock meanwhile.
void ModeSelectLayer::ExpertButtonPlayAnimationCallBack() {
    unlock(kExpert, sounds::kUnlock, 0.555F, 0.165F, 0.08F, true);
}

void ModeSelectLayer::MasterButtonPlayAnimationCallBack() {
    // The call is dropped, not queued; the caller has to ask again once the expert animation is
    // over.
    if (expertUnlocking_) {
        return;
    }
    unlock(kMaster, sounds::kUnlock, 0.555F, 0.165F, 0.08F, false);
}

void ModeSelectLayer::unlock(const ChoiceTags& tags, const char* sound, float buttonWait,
                             float firstGrowth, float secondGrowth, bool expert) {
    auto* button = getChildByTag<ZoomInOutButtonSprite>(tags.button);
    Node* frame = getChildByTag(tags.frame);
    Node* lit = getChildByTag(tags.lit);
    // In 1v1 no node has these tags. Returning here, before touchReady_ is cleared, matters
    // because the animation that would set it again never starts.
    if (button == nullptr || frame == nullptr) {
        return;
    }
    playSound(sound);
    touchReady_ = false;
    // The "or" keeps the flag up when another choice is unlocked during the expert animation.
    expertUnlocking_ = expertUnlocking_ || expert;
    button->setIsCanTouch(false);
    if (Node* lock = getChildByTag(tags.lock)) {
        lock->setVisible(false);
    }
    // The frame swells, lets the name light up, then shrinks and is hidden, not removed.
    frame->runAction(sequence(scaleTo(0.12F, 1.32F), delay(0.195F),
                              call(frame,
                                   [lit] {
                                       if (lit != nullptr) {
                                           lit->runAction(tintTo(0.24F, kWhite));
                                       }
                                   }),
                              scaleTo(0.12F, 0.6F), hide()));
    const Point at = button->getPosition();
    button->runAction(sequence(
        delay(buttonWait), show(), scaleTo(firstGrowth, 1.32F), scaleTo(secondGrowth, kButtonScale),
        call(
            this,
            [this, at] { burstParticles(this, "ui_Particle_mode_Deblocking.plist", at, 0, 1.2F); }),
        delay(0.5F), call(this, [this, button, at, expert] {
            addParticles(this, "ui_Particle_mode_openfire.plist", at, -1, 1.2F);
            button->setIsCanTouch(true);
            touchReady_ = true;
            if (expert) {
                expertUnlocking_ = false;
            }
        })));
}

void ModeSelectLayer::showHelp() {
    playSound(sounds::kSelection);
    help_->setScale(1.5F);
    static_cast<Sprite*>(help_.get())->setPicture("ui_mode_help_glow.png");
    // Clears a tip that is still open, so there is at most one.
    removeAndForget(tip_);
    const std::string& text =
        languageText().getGamePVP1V1RankModeLatestInfoDisplayLayerTipInfo()[kTipText];
    NineSliceSprite* box = addPanel(this, "ui_frame_portrait_tips.png", {360, 90},
                                    help_->getPosition() + Point{0, 90}, {.z = kPopupZ});
    addLabel(box, text, box->getContentCenter(),
             {.font = kFontBody, .scale = 0.714F, .color = kBlack, .width = 320});
    tip_ = box;
}

void ModeSelectLayer::hideHelp() {
    removeAndForget(tip_);
    help_->setScale(1);
    static_cast<Sprite*>(help_.get())->setPicture("ui_button_pvc5p_questionmark.png");
}

bool ModeSelectLayer::onTouchBegan(const Touch& touch) {
    if (!touchReady_) {
        return true;
    }
    // Widens the already scaled background by half again, so near misses do not close the layer.
    // Drawn at 400 by 200, it gives an area of 600 by 300 around the same centre.
    const Size size = background_->getBoundingBox().size * 1.5F;
    const Point centre = background_->getPosition();
    const Rect around{centre.x - size.width / 2, centre.y - size.height / 2, size.width,
                      size.height};
    // After a touch outside, further ones are ignored for 0.5 s, so the owner is not called twice
    // for a double tap. Closing itself is left to the owner.
    if (getDelayFlag() && outsideArmed_ && !around.contains(touch.getLocation())) {
        // The delay starts again.
        outsideArmed_ = false;
        runAfter(0.5F, {this, [this] { outsideArmed_ = true; }});
        if (close_) {
            close_(this);
        }
    }
    return true;
}

void ModeSelectLayer::playAnimiateWhenCloseCurrentLayer() {
    // The blocker goes on first and covers the 0.2 s until the layer removes itself.
    addTouchBlocker(this, kClosingBlockerPriority);
    playSound(sounds::kCloseWindowSmall);
    runAction(sequence(easeSineIn(scaleTo(0.15F, 0)), delay(0.05F), removeSelf()));
}

} // namespace grumbleton
