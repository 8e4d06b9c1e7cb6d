#pragma once

#include <cstdint>
#include <vector>

#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {

class GraySprite;
class HeroCardInfo;

/// A hero's card in the tower's hero choice: picture, short name and level, a lock while the hero
/// is not bought, and a tick once it is chosen.
class GameVarezoHeroCardSprite : public GameBtnSpriteEffect {
public:
    static constexpr int kPriority = -14;

    CREATABLE(GameVarezoHeroCardSprite);
    explicit GameVarezoHeroCardSprite(const HeroCardInfo& hero);
    bool init() override;

    const HeroCardInfo& getHeroCardInfo() const { return hero_; }
    /// Clicks since the card became the touched one.
    int getSelectItemClickedTimes() const { return clicks_; }
    void setSelectItemClickedTimes(int clicks) { clicks_ = clicks; }

    void registPlayerImageClickDelegate(NodeCallback clicked) { clicked_ = std::move(clicked); }
    void showCurrentSelectedParticleSystem(bool show);
    /// The hero has been bought meanwhile.
    void updateCurrentVarezoHeroCardSpriteStatus();
    void updateCurrentVarezoHeroCardSpriteDisplaySelectedStatus(bool chosen);

private:
    void responseHeroCardClickedEnd();
    void tint(bool dark);

    const HeroCardInfo& hero_;
    int clicks_ = 0;
    NodeCallback clicked_;
    WeakRef<GraySprite> picture_;
    WeakRef<Node> tick_;
    WeakRef<Node> lock_;
    WeakRef<Node> glow_;
};

/// The tower's hero choice, which slides in over the tower screen: every hero that can be had,
/// bought ones first, in a gallery that scrolls sideways. A hero is chosen by touching its card
/// twice; once the slots are full, by touching it once.
class GameVarezoHeroSelectLayer : public DialogLayer {
public:
    static constexpr int kPriority = -8;

    CREATABLE(GameVarezoHeroSelectLayer);
    GameVarezoHeroSelectLayer() : DialogLayer(kPriority) {}
    bool init() override;

    /// `confirm` is passed the chosen card, `manual` the manual button.
    void registerGameVarezoSelfHeroSpriteClickResponseDelegate(NodeCallback confirm,
                                                               NodeCallback manual);

    int getCurrentNeedSelectHeroCountNumberValue() const { return needCount_; }
    void setCurrentNeedSelectHeroCountNumberValue(int count) { needCount_ = count; }
    const std::vector<std::uint16_t>& getAllSelectedGameVarezoSelfHeroArrayList() const {
        return chosen_;
    }
    void setAllSelectedGameVarezoSelfHeroArrayList(std::vector<std::uint16_t> heroes) {
        chosen_ = std::move(heroes);
    }
    std::vector<GameVarezoHeroCardSprite*> getAllVarezoHeroCardSpriteArrayList() const;
    /// The hero went back from its slot.
    void replaceSepcifiedHeroOnGameVarezoHeroSelectLayer(std::uint16_t heroID);
    /// The manual button's hint: a nod every now and then, for ever.
    static Action getShakeAnimationOnGameVarezoHeroSelectLayer();
    ZoomInOutPlusLabelButtonSprite* manualButton() const { return manualButton_.get(); }
    /// The hero touched last, or 0.
    std::uint16_t touchedHero() const { return touched_; }

private:
    void onRespnseVarezoHeroCardSpriteFirstClickedEnd(Node* card);
    void showHeroTip(const HeroCardInfo& hero);
    float promptScale() const;
    void showPrompt();
    void hidePrompt();
    void shakeManualButton(bool shakes);

    std::vector<WeakRef<GameVarezoHeroCardSprite>> cards_;
    std::vector<std::uint16_t> chosen_;
    int needCount_ = 0;
    WeakRef<Node> tip_;
    WeakRef<Node> tipBackdrop_;
    WeakRef<ExLabelBMFont> prompt_;
    WeakRef<Armature> promptAnimation_;
    WeakRef<ZoomInOutPlusLabelButtonSprite> manualButton_;
    std::uint16_t touched_ = 0;
    NodeCallback confirm_;
    NodeCallback manual_;
};

} // namespace grumbleton
