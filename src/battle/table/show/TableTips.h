#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardSprite;

/// The boxes that explain whatever a finger rests on. Each comes with the touch and goes with it.
class TableTips : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// Adds the victory-condition button and returns it.
    Node* createGameInfoBtn();

    // Seats

    void funcHeroTouchedTip(HeroLayer* panel);
    void AbilitiTip();
    void showTouchHealthPointTip(HeroLayer* panel);
    void delHealthPointTip();
    void equipTouchBegan(HeroLayer* panel);
    void equipTouchEnd(HeroLayer* panel);
    void buffTouchBeganFunc(HeroLayer* panel);
    void buffTouchEndFunc(HeroLayer* panel);
    void touchRage(HeroLayer* panel);
    void relaseRage(HeroLayer* panel);
    /// The node is a DisTargetIcon.
    void showDisTagetTip(Node* icon);
    void delDisTagetTip();

    // The table

    void showCardDeckTip();
    void delCardDeckTip();
    void showRoleTip();
    void delRoleTip();
    void showExInfo();
    void removeExInfo();

    // Cards

    /// `reason` counts from 1 in the language's can't-play tips.
    void showCantPlayTip(int reason);
    void delCantPlayTip();
    void funcCardDescirbWindow(CardSprite* card);
    /// Nothing, not even the sound, when no window is open.
    void delCardDescirbWindow();
    bool isDescribingCard() const;

    // The hero choice

    void showHeroSelectTip(Node* slot);
    void delHeroSelectTip();
    void showHeroListTip(Node* item);
    void delHeroListTip();
};

} // namespace grumbleton
