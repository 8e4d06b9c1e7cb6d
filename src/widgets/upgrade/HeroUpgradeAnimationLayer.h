#pragma once

#include <cstdint>
#include <vector>

#include "base/ArrayList.h"
#include "foundation/Engine.h"
#include "model/HeroRecords.h"
#include "widgets/upgrade/HeroPage.h"

namespace grumbleton {

class VarezoHeroCardSprite;

/// Shows what each of the player's heroes gained in a battle or a lesson; the profile is the
/// creator's to update.
///
/// When no hero has a new level, the cards move aside by themselves and the creator goes on after
/// `getDelayAnimationDelta`. Otherwise the player gets a continue button, then the "next" callback
/// runs, and the creator calls `playHeroUpgradeMoveAnimation`.
class HeroUpgradeAnimationLayer : public Layer {
public:
    using Gains = ArrayList<GameSingleHeroGotExpInfo>;

    CREATABLE(HeroUpgradeAnimationLayer);

    /// A gain of a hero that has no record is left out. With `threeHeroes` the second card is
    /// marked as the team's leader; `practice` is for the academy.
    HeroUpgradeAnimationLayer(Gains gains, NodeCallback cardClick, bool threeHeroes, bool practice,
                              int priority);

    void registerResultLayerNextEvent(NodeCallback callback) { next_ = std::move(callback); }
    bool getIsHaveUpgradeHero() const { return anyUpgrade_; }
    bool getIsPracticeHeroUpgradeAnimate() const { return practice_; }
    /// How long the creator waits before its own next step: the whole show's length, and after
    /// `playHeroUpgradeMoveAnimation` only as long as the cards take to move.
    float getDelayAnimationDelta() const;
    float getHeroPositionY() const;

    /// Ends the level-up effects and moves the cards to the left column.
    void playHeroUpgradeMoveAnimation();

    /// Null when that hero has no card.
    VarezoHeroCardSprite* getVarezoHeroCardSpriteBySpecifiedHeroID(std::uint16_t heroId) const;
    void setAllHeroCardCanTouch() { setCardsTouchable(true); }
    void setAllHeroCardCanNotTouch() { setCardsTouchable(false); }

    /// Opens the hero's page, if the manual supplies one.
    void showGameManualSingleHeroInfoLayer(std::uint16_t heroId, bool showsShopButton);
    HeroPage* getGameManualSingleHeroInfoLayer() const { return heroPage_; }
    void registerGameAcademySingleHeroDetailInfoLayerBtnClickedDelegate(NodeCallback changeSkin,
                                                                        NodeCallback talentsBuy,
                                                                        NodeCallback enterShop,
                                                                        NodeCallback buySkin);

private:
    int cardCount() const { return gains_.count(); }
    Point placeOf(int index, float scale) const;
    void addCard(int index, const NodeCallback& cardClick, int priority);
    Action playCardRotationAnimate(int index) const;
    void setExpLabelVisible(VarezoHeroCardSprite* card);
    void playCardMoveAnimation(int index);
    void playHeroUpgradeAnimate(int index);
    void playGetLordShipValueAnimation();
    void lordShipAnimateDisappear();
    void reorderHeroUnlockSkillCount();
    void onResponseUpgradeEvent();
    void onResponseContinueBtnClickEvent(Node* button);
    void onResponseResultLayerEvent() { next_(this); }
    void onResponseGameManualSingleHeroInfoLayerReturnBtnClicked(VarezoHeroCardSprite* card);
    void setCardsTouchable(bool touchable);

    Gains gains_;
    bool threeHeroes_;
    bool practice_;
    bool anyUpgrade_ = false;
    bool movedAside_ = false;
    std::vector<Ref<VarezoHeroCardSprite>> cards_;
    std::vector<WeakRef<Node>> upgradeArmatures_;
    std::vector<std::uint32_t> lordshipGains_;
    std::vector<Ref<Node>> lordshipBanners_;
    NodeCallback next_;
    HeroPage::Buttons pageButtons_;
    WeakRef<HeroPage> heroPage_;
};

/// The experience that took a hero from its old standing to its new one.
std::uint32_t experienceGained(const GameSingleHeroGotExpInfo& gain,
                               const ArrayList<std::uint32_t>& levelExperience);

} // namespace grumbleton
