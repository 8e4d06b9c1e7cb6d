/*
 * Lays out the practice row: a title with a rules button, a five-player button that is open from
 * the start, and an eight-player button that depends on the number of heroes owned. The row works
 * inside another chooser or alone; registering a close callback is what adds the dark band and the
 * closing tap for standing alone. A press stores the mode in the layer before the callback runs,
 * so the listener can read it from there.
 */
#include "lobby/choosers/PVCPeopleNumberModeSelectLayer.h"

#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/Popups.h"
#include "lobby/choosers/ModeButton.h"

namespace grumbleton {
namespace {

constexpr int kTitleText = 21;
constexpr int kEightPlayersText = 4;
constexpr float kTitleY = 430;
constexpr float kButtonY = 470;
constexpr float kPadlockDrop = 20;
constexpr Size kRowSize{700, 220};
constexpr float kBandScale = 1.6F;
constexpr float kBandRise = 12;
constexpr float kBandOverhang = 200;

} // namespace

PVCPeopleNumberModeSelectLayer::PVCPeopleNumberModeSelectLayer(GameRoomMode preset)
    : mode_(preset), background_(addChild(Node::create())) {
    background_->setCascadeOpacityEnabled(true);
    const Label* title =
        addChooserTitle(background_, languageText().getMainMenuLayerLabelInfo()[kTitleText],
                        {winCenter().x + 83, kTitleY}, 0);
    // The title is anchored at its left end, so its end is its position plus its drawn width.
    // Starting at 500 and 150 wide, it ends at 650 and the rules button stands at 685, whatever
    // the language.
    const float titleEnd = title->getPosition().x + title->getBoundingBox().size.width;
    // The lambda looks up tip_ when the button is pressed, so the callback can be registered after
    // construction.
    addRulesButton(background_, {titleEnd + 35, kTitleY}, {this, [this] { tip_(background_); }});
    showPVCPracticeDojoModeBtnSprite();
}

void PVCPeopleNumberModeSelectLayer::showPVCPracticeDojoModeBtnSprite() {
    fivePlayers_ = addButton(GameRoomMode::DojoFivePlayers, "ui_button_AI5player_normal.png",
                             languageText().getStand5(), winCenter().x - 236);
    fivePlayers_->light();

    eightPlayers_ =
        addButton(GameRoomMode::DojoEightPlayers, "ui_button_AI8player_normal.png",
                  languageText().getPVCPracticeDojoModeSelectlayerRewardText()[kEightPlayersText],
                  winCenter().x - 6);
    LevelClockInfo& locks = *gameData().modes().getLevelClockInfo();
    const int needed = locks.getPVC8PeopleUnlockLevel();
    // With 5 heroes needed, a player who has 3 sees the lock and "3/5". The first chooser opened
    // with 5 or more plays the unlocking, and later ones light the button directly.
    if (gameData().heroes().getAlreadyPurchaseHeroCountNumber() < needed) {
        eightPlayers_->lock(ModeButton::heroRequirement(needed), kPadlockDrop);
    } else if (locks.getPVC8PeopSelectedModeClockLevelFlag()) {
        eightPlayers_->light();
    } else {
        // Marked as seen as the animation starts, so closing the chooser halfway does not make it
        // play again.
        locks.setPVC8PeopSelectedModeClockLevelFlag(true);
        eightPlayers_->unlock(kPadlockDrop);
    }
}

ModeButton* PVCPeopleNumberModeSelectLayer::addButton(GameRoomMode mode, const char* picture,
                                                      std::string_view name, float x) {
    const auto choose = [this, mode] { chooseMode(mode); };
    return background_->addChildAt(ModeButton::create(picture, name, NodeCallback{this, choose}),
                                   {x, kButtonY});
}

void PVCPeopleNumberModeSelectLayer::chooseMode(GameRoomMode mode) {
    // Comes before the callback, which is passed the layer and not the mode.
    mode_ = mode;
    modeChosen_(this);
}

Node* PVCPeopleNumberModeSelectLayer::getFivePlayersButton() const {
    return fivePlayers_.get();
}

void PVCPeopleNumberModeSelectLayer::registerCurrentLayerClickedResponseDelegate(
    NodeCallback modeChosen, NodeCallback tip) {
    modeChosen_ = std::move(modeChosen);
    tip_ = std::move(tip);
}

// Call it once, and only for a row that stands alone: each call adds another band and another
// touch blocker.
void PVCPeopleNumberModeSelectLayer::registerModeLayerCloseBtnClickedEndEventDelegate(
    NodeCallback close) {
    close_ = std::move(close);
    // Alone, the row lies on a dark band across the window, as it does within the multiplayer
    // chooser, rather than straight over the lobby's signs.
    Sprite* band = addSprite(background_.get(), "ui_mode_line_01.png",
                             {winCenter().x, kButtonY - kBandRise}, {.scale = kBandScale, .z = -1});
    // Only the width is stretched, and never below the normal scale. In a window 1136 wide, a
    // picture of 640 needs (1136 + 200) / 640, about 2.09, while one of 1000 would need 1.34 and
    // keeps 1.6.
    band->setScaleX(std::max(kBandScale, (winWidth() + kBandOverhang) / band->getWidth()));
    // An invisible area around the buttons, 350 to either side of the window's centre and from 360
    // to 580 in height. It marks what counts as inside, so a tap between the buttons does not
    // close the row.
    Node* row = addChildAt(Node::create(), {winCenter().x, kButtonY});
    row->setAnchorPoint(kAnchorCenter);
    row->setContentSize(kRowSize);
    addTouchBlocker(this, kChooserPriority)
        ->setOutsideTap(row,
                        {this, &PVCPeopleNumberModeSelectLayer::OnResponseCloseModeLayerCallBack});
}

// Both buttons can be asked whatever their state; a locked one has no flames to remove.
void PVCPeopleNumberModeSelectLayer::removeLitParticles() {
    fivePlayers_->removeLitParticles();
    eightPlayers_->removeLitParticles();
}

void PVCPeopleNumberModeSelectLayer::playAnimiateWhenCloseCurrentLayer() {
    closePopup(this);
}

} // namespace grumbleton
