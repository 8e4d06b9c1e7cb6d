/*
 * Puts up a plain board for a win or a loss and passes what the player does on to three callbacks.
 * The shared background goes in first, then the won or lost scene, then the return button, whose
 * wait depends on the result. Choosing a guide card removes the board, while the return button
 * leaves that to its callback.
 */
#include "modes/pvp/GamePVPCustomModeSettlementLayer.h"

#include "data/GameConfigDataManage.h"
#include "data/ModeTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/results/GuideCard.h"
#include "modes/results/ResultBoard.h"

namespace grumbleton {
namespace {

constexpr int kReturnTag = 20;
constexpr int kRaysTag = 22;
constexpr int kRoleTag = 23;
constexpr float kFadeSeconds = 0.16F;

} // namespace

GamePVPCustomModeSettlementLayer::GamePVPCustomModeSettlementLayer(bool won, GameRole role)
    : DialogLayer(kPopupPriority), won_(won), role_(role) {}

bool GamePVPCustomModeSettlementLayer::onInitDialog() {
    addChild(ColorLayer::create(Rgba{kBlack, 200}));
    addResultBackground(this, kFadeSeconds);
    addFloodlights(this, won_, winCenter().y, kFadeSeconds);
    if (won_) {
        initWinUI();
    } else {
        initLoseUI();
    }
    returnButton_ = addReturnButton(this, getButtonPriority(),
                                    {this, &GamePVPCustomModeSettlementLayer::exitGame});
    returnButton_->setTag(kReturnTag);
    popInResultButton(returnButton_, won_ ? kWonReturnWait : kLostReturnWait);
    return true;
}

void GamePVPCustomModeSettlementLayer::initWinUI() {
    addResultTitle(this, true, winCenter() + Point{0, 250});
    Sprite* role = addSprite(this, getRoleSpriteFrameNameAsRole(role_), winCenter(),
                             {.scale = 0, .tag = kRoleTag});
    // Done at 0.5 + 0.2 + 0.05 + 0.04 = 0.79 seconds, long before the return button's 9.5.
    role->runAction(
        sequence(delay(0.5F), scaleTo(0.2F, 1.3F), scaleTo(0.05F, 1.15F), scaleTo(0.04F, 1.6F)));
    // They turn from the start; only a reward count would bring them in.
    addVictoryRays(this, winCenter() + Point{0, 40})->setTag(kRaysTag);
}

void GamePVPCustomModeSettlementLayer::initLoseUI() {
    addResultTitle(this, false, winCenter() + Point{0, 230});
    // Two cards stand lower than three.
    const bool cardsOpen =
        gameData().modes().getLevelClockInfo()->getGameSpecifiedCardBtnClockFlag();
    addGuideCards(this, winCenter() - Point{0, cardsOpen ? 37.0F : 100.0F}, getButtonPriority(),
                  {this, &GamePVPCustomModeSettlementLayer::exitGameGoToGuide});
}

// The dialog decides first whether it takes the touch; the listener hears of taken touches alone
// and cannot change the answer.
bool GamePVPCustomModeSettlementLayer::onTouchBegan(const Touch& touch) {
    const bool taken = DialogLayer::onTouchBegan(touch);
    if (taken && touched_) {
        touched_(this);
    }
    return taken;
}

void GamePVPCustomModeSettlementLayer::exitGame() {
    playSound(sounds::kButton);
    if (exit_) {
        exit_(this);
    }
}

// The callback comes before the removal because it is handed a button of this board, which may be
// destroyed with it. For the same reason no member may be used after removeFromParent. Without a
// callback the board still goes.
void GamePVPCustomModeSettlementLayer::exitGameGoToGuide(Node* button) {
    playSound(sounds::kButton);
    if (guide_) {
        guide_(button);
    }
    removeFromParent();
}

} // namespace grumbleton
