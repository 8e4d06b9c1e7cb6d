#pragma once

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardSprite;
class GameUiTip;
class ShowTipInfo;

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
    bool isDescribingCard() const { return cardDescription_.get() != nullptr; }

    // The hero choice

    void showHeroSelectTip(Node* slot);
    void delHeroSelectTip();
    void showHeroListTip(Node* item);
    void delHeroListTip();

private:
    void show(Node* box, int z, int tag);
    /// The hero's box, locked over in the story tasks that have no hero skills yet.
    void showHeroBox(HeroLayer& panel, GameUiTip* box, int z, int tag);
    /// A box under the name and level of a seat's hero.
    GameUiTip* createSeatBox(const HeroLayer& panel, std::vector<ShowTipInfo> rows) const;
    int shownPlayerId(const HeroLayer& panel) const;
    void showScoreTipInfo(const Node* badge);
    void showGameInfo();
    void removeGameInfo();
    GameUiTip* createVictoryBox() const;

    WeakRef<Sprite> gameInfoButton_;
    WeakRef<Node> cardDescription_;
};

} // namespace grumbleton
