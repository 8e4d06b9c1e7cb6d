#pragma once

#include <cstdint>

#include "data/AcademyTable.h"
#include "foundation/Engine.h"
#include "foundation/dialogs/DialogLayer.h"
#include "modes/academy/ExperiencePreview.h"

namespace grumbleton {

class GameBtnSpriteEffect;

/// The collection of a finished practice, inside the academy's slot view: the normal experience
/// for free, or the extra experience for its price, previewed on the hero's bar. Once the server
/// has granted it, the bar fills, the lordship gained floats up, and the dialog asks to be closed.
class GameAcademyHeroPracticeCompleteGotExpInfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -8;
    static constexpr int kOptionPriority = -9;
    static constexpr int kMainPanelTag = 4135;
    static constexpr int kBarPanelTag = 4136;
    static constexpr int kCurrentBarTag = 10;
    static constexpr int kPreviewBarTag = 11;
    static constexpr int kTargetLevelTag = 12;
    static constexpr int kNormalButtonTag = 14;
    static constexpr int kExtraButtonTag = 15;
    static constexpr int kArrowTag = 18;
    static constexpr int kNormalOptionTag = 19;
    static constexpr int kExtraOptionTag = 20;
    static constexpr int kLevelUpParticlesTag = 21;
    static constexpr int kBarParticlesTag = 22;
    static constexpr int kLordshipTag = 23;

    CREATABLE(GameAcademyHeroPracticeCompleteGotExpInfoLayer);
    GameAcademyHeroPracticeCompleteGotExpInfoLayer(std::uint16_t heroID, std::uint8_t hours,
                                                   GameRewardType currency);

    /// Gold for the normal experience, else the currency of the extra experience.
    GameRewardType getRewardInfoType() const { return rewardType_; }
    PracticeCollection getChosenKind() const { return kind_; }
    /// The experience that the chosen option brings, as previewed.
    std::uint32_t gainOf(PracticeCollection kind) const;
    std::uint32_t getActivityBonus(PracticeCollection kind) const;

    /// Close, extra and normal, each passed the dialog.
    void registerBtnClickedEndEventDelegate(NodeCallback close, NodeCallback extra,
                                            NodeCallback normal);

    /// After the server's grant: the bar fills to the gain and the dialog raises close.
    void playSuccessReceiveExpAnimation(unsigned newLevel);
    /// The lordship that `experience` brings floats up; nothing for none.
    void playGetLordShipValueAnimation(unsigned experience);

    void funcOnClickedClose();

protected:
    bool onInitDialog() override;
    void removeThisLayerWhenClickCloseButtonCallBack() override;

private:
    void addVipBadge(Node* panel);
    void createExpProgressBarAndLevel(Node* panel);
    void createReceiveExpConfirmButton(Node* panel);
    void dressConfirmButton();
    void updateSeletExpProgressBarAndBtn(Node* option);
    void responseReceiveNormalExpButtonClickEvent(Node* sender);
    void responseBuyExtraExpButtonClickEvent(Node* sender);
    Node* barPanel() const { return getChildByTag(kBarPanelTag); }

    std::uint16_t heroID_;
    std::uint8_t hours_;
    GameRewardType paid_;
    GameAcademySpecifiedLevelGotExpDataInfo practice_;
    GameRewardType rewardType_ = GameRewardType::Gold;
    PracticeCollection kind_ = PracticeCollection::Normal;
    float activityRatio_ = 0;
    float vipBonus_ = 0;
    ExperiencePreview preview_;
    WeakRef<Sprite> optionMarker_;
    WeakRef<GameBtnSpriteEffect> confirm_;
    WeakRef<Armature> barEffect_;
    NodeCallback close_;
    NodeCallback extra_;
    NodeCallback normal_;
};

} // namespace grumbleton
