/*
 * Shows the special cards in two rows with their counts, and lets the player play one or buy more.
 * A first tap describes a card and, if it is unlocked but used up, offers a buy button; a second
 * tap plays it if uses remain and the card is owned. Purchases and plays are left to callbacks,
 * which find the card in `cardId_`. After a purchase `UpExCardSepcified` must be called to bring
 * counts and button up to date. Owned numbers are read from the card records each time and not
 * kept here.
 */
#include "battle/panels/choices/SpecialCardPopup.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/SettingsStore.h"
#include "battle/BattleColors.h"
#include "battle/panels/choices/ChoiceParts.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/CardSprite.h"
#include "widgets/GamePlayExplainLayer.h"
#include "widgets/GameSpecifiedCardUseTimesSprite.h"
#include "widgets/MoneyShowLayer.h"
#include "widgets/UIData.h"

namespace grumbleton {
namespace {

constexpr Color kSpentColor{100, 100, 100};
constexpr Color kTextColor{142, 202, 249};
constexpr int kNoUsesText = 97;
constexpr int kCountTag = 100;
constexpr int kOverlayZ = 100;

// Dereferenced without a check: the cards here are made from these very records, so the lookup is
// by an id that came from one.
const SpecialCardInfo& recordOf(const CardSprite* card) {
    return *gameData().cards().getSingleSpecialCardInfoBySpecialCardID(card->getCardId());
}

bool canBePlayed(const SpecialCardInfo& record) {
    return record.getSpecialCardUnLockStatus() && record.currentPossessNumber > 0;
}

// The chains and the lock lie over the card, whose own picture is darkened as well.
void chainUp(CardSprite* card) {
    const Point centre = card->getContentCenter();
    for (const char* chain :
         {"ui_mainmenu_modelock_chain01.png", "ui_mainmenu_modelock_chain02.png"}) {
        addSprite(card, chain, centre + Point{5, 0}, {.scale = 2.2F, .z = kOverlayZ});
    }
    addSprite(card, "ui_mainmenu_modelock.png", centre - Point{0, 7},
              {.scale = 1.4F, .z = kOverlayZ});
    card->setColor(kSpentColor);
}

} // namespace

CardSelectInterface* CardSelectInterface::createSpecial(bool mayExplain) {
    return make<SpecialCardPopup>(mayExplain);
}

SpecialCardPopup::SpecialCardPopup(bool mayExplain)
    : CardSelectInterface(168, "UiString_apzsBxEMSy") {
    locked_ = false;
    catcher_->regist({this, &SpecialCardPopup::closeExCard});
    addCounters();

    const ArrayList<SpecialCardInfo*> records = gameData().cards().getAllSpecialCardInfo();
    // Starts as a fixed area around the middle and grows with each card, so that cards beyond it
    // are exempt from the catcher too. It has to be complete before it is handed over.
    Rect inside{winWidth() / 2 - 362, 270, 720, 430};
    for (const SpecialCardInfo* record : records) {
        addCard(*record, records.count());
        inside = inside.united(cards_.back()->getBoundingBox());
    }
    catcher_->setExemptRect(inside);
    // The count labels are created empty, so this must follow the loop that adds the cards.
    showCounts();
    if (!cards_.empty()) {
        focusSpecialCard(cards_.front());
    }
    const std::string seenKey = GamePlayExplainLayer::seenKey(PVPModeSelectRoomType::None);
    // The explanation opens by itself only if the caller allows it and the stored flag says that
    // it has not been seen.
    if (mayExplain && !SettingsStore::shared().getBoolForKey(seenKey)) {
        explain();
    }
}

MoneyShowLayer* SpecialCardPopup::getMoneyBtn() const {
    return currencyBar_;
}

GameSpecifiedCardUseTimesSprite* SpecialCardPopup::getSpecifiedCardUseTimesSprite() const {
    return usesCounter_;
}

void SpecialCardPopup::addCounters() {
    currencyBar_ = addChildAt(MoneyShowLayer::createWithBalances(false, kChoiceItemPriority),
                              {-20, -25}, kOverlayZ);
    // The lambda looks up `currency_` when the button is clicked, not now, so the callback may be
    // registered after the popup is built. The same holds for `buyUses_` and `buy_`.
    currencyBar_->registClickDelegate({this, [this](Node* button) { currency_(button); }});

    auto* uses = GameSpecifiedCardUseTimesSprite::create(kChoiceItemPriority);
    uses->registerSpecifiedCardUseTimesBtnClickedEndDelegate({this, [this] { buyUses_(this); }});
    usesCounter_ = addChildAt(uses, {uses->getWidth() / 2 + 120, winHeight() - 65}, kOverlayZ);
}

void SpecialCardPopup::addCard(const SpecialCardInfo& record, int count) {
    const auto id = static_cast<CardId>(record.getSpecialCardID());
    CardSprite* card = adoptCard(CardSprite::create(true, id, kChoiceItemPriority, false));
    const int index = cards_.count();
    // An odd card goes to the lower row: of 7 cards, indices 0 to 2 are above and 3 to 6 below,
    // where index 3 has place 0. A single card is in the lower row.
    const int upperCount = count / 2;
    const bool upper = index < upperCount;
    const int place = upper ? index : index - upperCount;
    const int inRow = upper ? upperCount : count - upperCount;

    // Measured on the lower row, which is never the shorter one, so a scale that fits it fits
    // both. The 10 taken off is the gap between cards.
    const float widestCell = (winWidth() - 24) / static_cast<float>(count - upperCount);
    const float scale =
        std::min(CardUIData().shownRow.scale * 0.9F, (widestCell - 10) / card->getWidth());
    const Size size = card->getContentSize() * scale;
    const float rowOffset = (size.height + 30) / 2;
    // In a row of 4 the places lie at -1.5, -0.5, 0.5 and 1.5 card steps from the middle. With
    // more than 5 cards both rows move up by 90.
    const Point offset{(place - (inRow - 1) / 2.0) * (size.width + 10),
                       (count > 5 ? 90.0F : 0.0F) + (upper ? rowOffset : -rowOffset)};
    cards_.add(addNode(this, card, winCenter() + offset, {.scale = scale, .z = kCardZ, .tag = id}));

    // Only unlocked cards get a count label, and `showCounts` relies on this to tell them from the
    // chained ones.
    if (record.getSpecialCardUnLockStatus()) {
        addLabel(card, "", {card->getWidth() - 12, card->getHeight() - 26},
                 {.font = kFontAmount,
                  .scale = 1.5F,
                  .anchor = kAnchorRight,
                  .z = kOverlayZ,
                  .tag = kCountTag});
    } else {
        chainUp(card);
    }
}

void SpecialCardPopup::showCounts() {
    for (CardSprite* card : cards_) {
        // A locked card has no such label and is passed over, which keeps the dark colour that
        // `chainUp` gave it.
        if (auto* label = card->getChildByTag<Label>(kCountTag)) {
            const std::uint32_t left = recordOf(card).currentPossessNumber;
            label->setString(fmt::format("x{}", left));
            label->setColor(left > 0 ? kWhite : kWarningColor);
            card->setColor(left > 0 ? kWhite : kSpentColor);
        }
    }
}

void SpecialCardPopup::UpExCardSepcified() {
    showCounts();
    // `cardId_` was set when the buy button was offered. If it matches no card, the counts have
    // been refreshed and there is nothing to celebrate.
    const auto bought = std::ranges::find(cards_, cardId_, &CardSprite::getCardId);
    if (bought == cards_.end()) {
        return;
    }
    burstParticles(*bought, "particle_cheatcard_buy.plist", (*bought)->getContentCenter(),
                   kOverlayZ);
    // While the card is still at zero the button stays, so that it can be bought again.
    if (recordOf(*bought).currentPossessNumber > 0) {
        removeAndForget(buyButton_);
    }
}

void SpecialCardPopup::explain() {
    constexpr int kBackdropZ = 253;
    constexpr int kPagesTag = 2323;
    createBlackBackImageOnCommonLayer(kBackdropZ);
    // Made before `explanation_` is assigned, which works because the lambda reads the member only
    // when the page is closed.
    const NodeCallback close{this, [this] {
                                 deleteBlackBackImageOnCommonLayer();
                                 explanation_->playAnimiateWhenCloseCurrentLayer();
                             }};
    explanation_ = addChild(GamePlayExplainLayer::create(PVPModeSelectRoomType::None, close),
                            kPopupZ, kPagesTag);
    explanation_->runAction(sequence(easeSineInOut(scaleTo(0.12F, 1.05F)), scaleTo(0.09F, 1)));
}

void SpecialCardPopup::onCardTapped(CardSprite* card) {
    const SpecialCardInfo& record = recordOf(card);
    playSound(sounds::kSelection);
    hint_->fadeAway();
    if (isSecondTap(cards_, card)) {
        // Checked ahead of the card itself, so the notice appears even for a card that could not
        // be played. The sparkle and the tap count are left as they are.
        if (playerInfo().getPlayerSpecifiedCardCanUseTimes() == 0) {
            showNoUsesLeft();
            return;
        }
        sparkle_.remove();
        card->setSelectItemClickedTimes(0);
        choiceExCard(record);
        return;
    }

    // The hint appears only where a second tap would play the card.
    if (canBePlayed(record)) {
        hint_->popIn();
    }
    sparkle_.moveTo(card, kGoldSparkle, kCardZ - 1, card->getScale() * 1.28F);
    Node* panel = showDescription(record.getSpecialCardName(), kTextColor,
                                  {record.getSpecialCardIntroductionInfo()}, kTextColor);
    // A locked card is described but not offered for sale, and one still in stock needs no button.
    // The id is stored for `buy_` and for the update after the purchase.
    if (record.getSpecialCardUnLockStatus() && record.currentPossessNumber == 0) {
        cardId_ = card->getCardId();
        addBuyButton(panel, record);
    }
}

void SpecialCardPopup::addBuyButton(Node* panel, const SpecialCardInfo& record) {
    const ClickableButtonLabelStyle price{.text = fmt::format("{}", record.getSpecialCardPrice()),
                                          .scale = 2,
                                          .icon = "ui_icon_hardcurrencybig.png"};
    auto* button = ClickableButtonSprite::create("ui_button_shop_PopUpBox_buy_diamond.png", price,
                                                 "", kChoiceItemPriority - 1, true, true);
    button->setOnClick({this, [this] { buy_(this); }});
    button->setImageScale(0.8F);
    button->setImagePosition(button->getWidth() / 2 - 28, button->getHeight() / 2);
    button->setLabelPosition(button->getWidth() / 2 + 20, button->getHeight() / 2);
    // Beside the countdown, at the size that it would have outside the panel.
    buyButton_ = addNode(panel, button, {winWidth() / 2 + 335, 226},
                         {.scale = 1 / panel->getScale(), .z = kOverlayZ});
}

void SpecialCardPopup::choiceExCard(const SpecialCardInfo& record) {
    // A second tap on a locked or used-up card ends here without a callback. For the others the
    // lock and the id are set first, so that `second_` finds them in place.
    if (canBePlayed(record)) {
        locked_ = true;
        cardId_ = static_cast<CardId>(record.getSpecialCardID());
        second_(this);
    }
}

void SpecialCardPopup::closeExCard() {
    // While the guide holds the lock, a tap outside does not close the popup.
    if (!getGuideLockFlag()) {
        playSound(sounds::kCloseWindowSmall);
        first_(this);
    }
}

void SpecialCardPopup::showNoUsesLeft() {
    // An earlier notice may still be rising; it is replaced so that repeated taps do not pile them
    // up.
    removeAndForget(noUsesNotice_);
    // Parchment between brass rules, as the table's prompt and event lines.
    noUsesNotice_ = addSprite(this, "gameui_eventline_bg.png",
                              {winWidth() / 2, winHeight() / 3 + 30}, {.scale = 1.8F, .z = 255});
    addLabel(noUsesNotice_, languageText().getMainMenuLayerLabelInfo()[kNoUsesText],
             noUsesNotice_->getContentCenter(),
             {.scale = 0.9F, .color = kWarningColor, .fitWidth = noUsesNotice_->getWidth() - 16});
    noUsesNotice_->allowLayout(engine::LayoutLicence::Overlap,
                               "the notice rises over the cards and is gone in two seconds");
    // Lets the label fade together with the strip that carries it.
    noUsesNotice_->setCascadeOpacityEnabled(true);
    noUsesNotice_->setOpacity(0);
    // It rises 180 in the first second, rests for 0.2, then rises another 200 in 0.9 while fading
    // out in 0.6. The removal waits for the longer of the two, about 2.1 seconds after the start.
    noUsesNotice_->runAction(
        sequence(spawn(easeSineOut(moveBy(1, {0, 180})), fadeIn(1)), delay(0.2F),
                 spawn(easeSineIn(moveBy(0.9F, {0, 200})), fadeOut(0.6F)), removeSelf()));
    usesCounter_->showGameSpecifiedCardUseTimesNoEnoughAnimation();
}

} // namespace grumbleton
