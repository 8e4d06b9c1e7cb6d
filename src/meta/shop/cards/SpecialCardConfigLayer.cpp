/*
 * Runs the special-card screen around one selected tile. Every selection goes through
 * touchLogic(), which moves the light, changes the large card, rebuilds the texts and updates the
 * price together, so these cannot disagree. The screen does not carry out purchases: buyEX() hands
 * the selected tile to the owner's callback, and buyEXSucceed() is the way back once the purchase
 * is done. Leaving works the same way, through the callback registered for the return button.
 */
#include "meta/shop/cards/SpecialCardConfigLayer.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/effects/AlbumShowLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/shop/cards/SpecialCardBuySprite.h"
#include "widgets/CardSprite.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/GameSpecifiedCardUseTimesSprite.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

enum Priority { kBlockerPriority = -10, kControlPriority = -11, kTilePriority = -15 };
enum Z { kTextZ = 1, kBuyZ = 3, kControlZ = 100, kBackdropZ = 253 };

constexpr float kLargeCardRotation = -10;
constexpr float kTextWidth = 470;
constexpr Color kTextColor{142, 202, 249};
constexpr Color kRemarkColor{188, 213, 255};

} // namespace

// The order matters: addTiles() ends by selecting the first tile, and showing its price needs the
// buy button and plate that addButtons() creates. The money callback is only passed on to the
// counters, while the buy callback is kept for later presses.
SpecialCardConfigLayer::SpecialCardConfigLayer(NodeCallback buy, NodeCallback money)
    : onBuy_(std::move(buy)) {
    addChild(PictureListKeeper::create("SpecialCardConfigLayerLoadImageResourceNameList"));
    addSprite(this, "ui_bg_cheatcard_configuration.png", winCenter(), {.scale = 2.7F});
    addTouchBlocker(this, kBlockerPriority, 0);
    addCounters(money);
    addButtons();
    addTiles();
}

void SpecialCardConfigLayer::addTiles() {
    for (const SpecialCardInfo& card : gameData().cards().allSpecialCards()) {
        const auto id = static_cast<CardId>(card.getSpecialCardID());
        tiles_.push_back(SpecialCardBuySprite::create(this, id, kTilePriority));
        tiles_.back()->setScale(0.8F);
    }
    addNode(this, AlbumShowLayer::create({tiles_.begin(), tiles_.end()}), {0, -350},
            {.scale = 1.3F});
    // A re-login brings the counts that an unanswered purchase has left behind.
    subscription_ = playerInfo().observeBalances([this] {
        runAfter(0, {this, [this] {
                         std::ranges::for_each(tiles_, &SpecialCardBuySprite::updateShowNumber);
                     }});
    });
    // With no cards, largeCard_ and selected_ stay null, and getLastCardId() answers 0.
    if (tiles_.empty()) {
        return;
    }
    largeCard_ =
        CardSprite::create(true, tiles_.front()->getSpecifiedCardID(), kControlPriority, false);
    largeCard_->setIsCanTouch(false);
    largeCard_->setRotation(kLargeCardRotation);
    addNode(this, largeCard_, {winWidth() / 2 - 268, 190}, {.scale = 1.4F});
    // Selects the first card so that the screen never opens without texts when there are cards.
    // The large card must exist by now, because touchLogic() sets its picture.
    touchLogic(*tiles_.front());
}

void SpecialCardConfigLayer::addCounters(const NodeCallback& money) {
    currencyBar_ = addChild(MoneyShowLayer::createWithBalances(false, kControlPriority), kControlZ);
    currencyBar_->registClickDelegate(money);
    usesCounter_ = GameSpecifiedCardUseTimesSprite::create(kControlPriority);
    usesCounter_->registerSpecifiedCardUseTimesBtnClickedEndDelegate(money);
    // Half the width is added because the position is the counter's centre: its left edge stays at
    // 60 whatever its width, so a counter 200 wide is centred at 160.
    addChildAt(usesCounter_, {60 + usesCounter_->getWidth() / 2, winHeight() - 50}, kControlZ);
}

void SpecialCardConfigLayer::addButtons() {
    auto* back = GameBtnSpriteEffect::create("ui_button_return_normal.png", "", false,
                                             kControlPriority, true);
    back->setScaleFactor(1.1F);
    back->registSubButtonClickDelegate({this, &SpecialCardConfigLayer::funcOnClickedOK});
    addChildAt(back, {winWidth() - 52, 26}, kControlZ);

    auto* help = GameBtnSpriteEffect::create("ui_button_pvc5p_questionmark.png", "", false,
                                             kControlPriority, true);
    help->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    // The same method serves the button here and the owner, which calls it when it reveals the
    // screen to a player who has not seen the explanation.
    help->registSubButtonClickDelegate(
        {this, &SpecialCardConfigLayer::showGamePlayExplainLayerWithSpecialCardConfigLayer});
    addChildAt(help, {64, 50}, kTextZ);

    const Point position{winWidth() / 2 + 98, 40};
    buyPlate_ =
        addSprite(this, "ui_button_shop_bg01.png", position, {.z = kBuyZ, .tag = kBuyPlateTag});
    // The "0" only fills the label until showPrice() writes the price of the selected card.
    const ClickableButtonLabelStyle price{.text = "0", .scale = 2, .icon = kDiamondIcon};
    buyButton_ = ClickableButtonSprite::create("ui_button_shop_PopUpBox_buy_diamond.png", price, "",
                                               kControlPriority, false, true);
    buyButton_->setOnClick({this, &SpecialCardConfigLayer::buyEX});
    buyButton_->setImageScale(1);
    buyButton_->setImagePosition(44, buyButton_->getHeight() / 2);
    buyButton_->setLabelPosition(106, buyButton_->getHeight() / 2);
    // Plate and button share one position and one z, so the order of adding puts the button over
    // its plate.
    addChildAt(buyButton_, position, kBuyZ, kBuyButtonTag);
}

// Searches the tiles one by one and returns null for an unknown id, which buyEXSucceed() relies
// on.
SpecialCardBuySprite* SpecialCardConfigLayer::getSpecifiedCardByID(CardId id) const {
    const auto found = std::ranges::find(tiles_, id, &SpecialCardBuySprite::getSpecifiedCardID);
    return found != tiles_.end() ? *found : nullptr;
}

CardId SpecialCardConfigLayer::getLastCardId() const {
    return selected_ != nullptr ? selected_->getSpecifiedCardID() : CardId{0};
}

void SpecialCardConfigLayer::touchLogic(SpecialCardBuySprite& tile) {
    // The old light goes off before the new one comes on, so tapping the tile that is already
    // selected leaves it lit.
    if (selected_ != nullptr) {
        selected_->cardLight(false);
    }
    selected_ = &tile;
    tile.cardLight(true);
    largeCard_->setCardId(tile.getSpecifiedCardID());
    createCardText(tile.record());
    showPrice(tile.record());
}

// Stacks the texts downwards from y = 0 in a fresh block, then places the block by the height they
// took. The old block is removed first, so only one carries kTextTag.
void SpecialCardConfigLayer::createCardText(const SpecialCardInfo& card) {
    removeAndForget(text_);
    Node* block = Node::create();
    float y = 0;
    // y is the bottom of the last line and falls below zero as lines are added. A name 60 high, an
    // introduction 100 high after a gap of 5 and a remark 40 high after a gap of 15 bring it to
    // -60, -165 and -220. The style is taken by value, so setting the anchor leaves the caller's
    // options alone.
    const auto addLine = [&](const std::string& line, LabelOptions style, float gapAbove) {
        style.anchor = kAnchorTopLeft;
        y -= gapAbove;
        y -= addColorLabel(block, line, {0, y}, style)->getDrawnSize().height;
    };
    LabelOptions body{.font = kFontBody,
                      .scale = 1.0714F,
                      .color = kTextColor,
                      .width = kTextWidth,
                      .fitHeight = 124};
    addLine(card.getSpecialCardName(), {.scale = 2.3F, .color = kTextColor, .fitWidth = kTextWidth},
            0);
    addLine(card.getSpecialCardIntroductionInfo(), body, 5);
    body.color = kRemarkColor;
    body.fitHeight = 62;
    addLine(card.getSpecialCardPromptInfo(), body, 15);

    // Centres the stack on height 218: with y = -220 the top is 328 and the bottom 108. It is
    // worked out before the unlock condition is added, so on a locked card that line hangs below
    // without moving the others.
    const float top = 218 - y / 2;
    if (!card.getSpecialCardUnLockStatus()) {
        addLine(card.getSpecialCardUnlockConditionInfo(),
                {.scale = 1.5F, .color = kRed, .width = 350}, 15);
    }
    text_ = addChildAt(block, {winWidth() / 2 - 115, top}, kTextZ, kTextTag);
}

// A locked card cannot be bought: its price is still written, but button and plate are hidden and
// the button stops taking touches.
void SpecialCardConfigLayer::showPrice(const SpecialCardInfo& card) {
    const bool forSale = card.getSpecialCardUnLockStatus();
    buyButton_->getLabel()->setString(fmt::format("{}", card.getSpecialCardPrice()));
    buyButton_->setIsCanTouch(forSale);
    buyButton_->setVisible(forSale);
    buyPlate_->setVisible(forSale);
}

void SpecialCardConfigLayer::buyEX() {
    playSound(sounds::kButton);
    onBuy_(selected_);
}

// Finds the tile by id and not by the selection, which may have moved on since the purchase began.
// The count is read from the card's record, so the record must hold the new number before this is
// called.
void SpecialCardConfigLayer::buyEXSucceed(CardId id) {
    SpecialCardBuySprite* tile = getSpecifiedCardByID(id);
    if (tile == nullptr) {
        return;
    }
    tile->updateShowNumber();
    const Point position = largeCard_->getPosition();
    burstParticles(this, "particle_cheatingcards_buy.plist", position, kTextZ, 1.2F)
        ->setRotation(kLargeCardRotation);
    burstParticles(this, "ui_particle_shop_itembuy_02.plist", position, kTextZ, 2.5F);
}

void SpecialCardConfigLayer::showGamePlayExplainLayerWithSpecialCardConfigLayer() {
    playSound(sounds::kSelection);
    // The dark backdrop is made apart from the explanation, and the close handler has to delete
    // it; the explanation does not take it along.
    createBlackBackImageOnCommonLayer(kBackdropZ);
    const NodeCallback close{this,
                             &SpecialCardConfigLayer::handleGamePlayExplainLayerClickedCloseEvent};
    explanation_ = addChild(GamePlayExplainLayer::create(PVPModeSelectRoomType::None, close),
                            kPopupZ, kExplanationTag);
    // A short pop that ends at normal size: to 1.05 in 0.12 seconds, then back to 1 in 0.09.
    explanation_->runAction(sequence(easeSineInOut(scaleTo(0.12F, 1.05F)), scaleTo(0.09F, 1)));
}

void SpecialCardConfigLayer::handleGamePlayExplainLayerClickedCloseEvent() {
    deleteBlackBackImageOnCommonLayer();
    explanation_->playAnimiateWhenCloseCurrentLayer();
}

} // namespace grumbleton
