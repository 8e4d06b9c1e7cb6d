/*
 * Places currency counters on a layer and finds them again by a tag taken from their currency. The
 * shop buttons of all counters report to one handler, which marks the click in the game data and
 * then passes the button on to the registered callback. The counters are held weakly, so one that
 * has gone is skipped.
 */
#include "widgets/MoneyShowLayer.h"

#include <algorithm>

#include "data/GameConfigDataManage.h"

namespace grumbleton {
namespace {

int tagOf(GameCurrencySprite::Currency currency) {
    switch (currency) {
    case GameCurrencySprite::Currency::Diamonds:
        return MoneyShowLayer::kDiamondTag;
    case GameCurrencySprite::Currency::Gold:
        return MoneyShowLayer::kGoldTag;
    default:
        return MoneyShowLayer::kLordshipTag;
    }
}

// With counters 200 wide, the x values lie 140, 360 and 560 left of the window's right edge: the
// larger margin from the second one on leaves a gap of 20 after the first.
Point defaultPlace(std::size_t fromRight, float width) {
    const float margin = fromRight == 0 ? 40 : 60;
    return {winWidth() - (static_cast<float>(fromRight) + 0.5F) * width - margin, winHeight() - 40};
}

} // namespace

MoneyShowLayer* MoneyShowLayer::createWithBalances(bool roll, int priority, Point diamondsAt,
                                                   Point goldAt) {
    MoneyShowLayer* row = create();
    row->addGameCurrencySprite(GameCurrencySprite::create(kDiamondIcon, roll, priority), true,
                               diamondsAt);
    row->addGameCurrencySprite(GameCurrencySprite::create(kGoldIcon, roll, priority), true, goldAt);
    return row;
}

void MoneyShowLayer::addGameCurrencySprite(GameCurrencySprite* counter, bool showShopButton,
                                           Point position) {
    // The point 0, 0 counts as no position. The slot is the number of counters added so far,
    // including those placed by hand.
    if (position == Point{}) {
        position = defaultPlace(counters_.size(), counter->getWidth());
    }
    addChildAt(counter, position, 0, tagOf(counter->getCurrency()));
    counter->registEnterShopBtnClickedEndDelegate(
        {this, &MoneyShowLayer::onResponseEnterShopBtnClickedEnd});
    counter->setEnterShopBtnSpriteVisite(showShopButton);
    counters_.emplace_back(counter);
}

void MoneyShowLayer::showOn(int tag, int value) {
    // A row without this counter ignores the value, and a negative one is shown as 0.
    if (auto* counter = getChildByTag<GameCurrencySprite>(tag)) {
        counter->updateCurrentCurrencyValueNumber(std::max(value, 0));
    }
}

void MoneyShowLayer::setAllGameCurrencySpriteIsCanTouch(bool touchable) {
    for (const WeakRef<GameCurrencySprite>& counter : counters_) {
        if (counter) {
            counter->setShopButtonTouchable(touchable);
        }
    }
}

void MoneyShowLayer::onResponseEnterShopBtnClickedEnd(Node* button) {
    // Set before the callback runs, so that the callback already finds the flag.
    gameData().setMarkCurrentWhetherGoldBtnEnterShopFlag(true);
    onClick_(button);
}

} // namespace grumbleton
