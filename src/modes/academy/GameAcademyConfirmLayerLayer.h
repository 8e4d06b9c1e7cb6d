#pragma once

#include <cstdint>

#include "foundation/dialogs/DialogLayer.h"
#include "model/Currency.h"

namespace grumbleton {

/// Asks before one of the paid slot actions: opening a locked slot with diamonds, upgrading a slot
/// or finishing a practice at once. It shows what the action brings and its price, and raises buy
/// or close; the screen decides the rest, and the request side tests the balance.
class GameAcademyConfirmLayerLayer : public DialogLayer {
public:
    static constexpr int kPriority = -20;
    static constexpr int kButtonPriority = -21;
    static constexpr Size kPanelSize{500, 300};
    static constexpr float kPanelScale = 1.3F;

    CREATABLE(GameAcademyConfirmLayerLayer);
    GameAcademyConfirmLayerLayer() : DialogLayer(kPriority) {}

    void registerHeroConfirmBuyButtonClickedDelegate(NodeCallback buy) { buy_ = std::move(buy); }
    void registerConfirmBuylayerCloseBtnClickedEndEventDelegate(NodeCallback close) {
        close_ = std::move(close);
    }

    /// The price is always in diamonds; `durationIndex` picks the length that opening adds.
    void showUnlockHeroRoomConfirmLayer(GameRewardType currency, float price,
                                        std::uint8_t durationIndex);
    void showUpgradeHeroRoomConfirmLayer(GameRewardType currency, std::uint16_t price,
                                         std::uint8_t slotLevel);
    /// The price follows from the seconds left.
    void showCompletionConfirmLayer(GameRewardType currency, std::uint16_t price,
                                    std::uint32_t secondsLeft);

    NineSliceSprite* getPanel() const { return panel_.get(); }

    bool onTouchBegan(const Touch& touch) override;

protected:
    bool onInitDialog() override;

private:
    void createGapLineAndCloseButton();
    /// Lays out the title and an explanation, and returns the explanation's bottom.
    float addTitleAndExplanation(const std::string& title, const std::string& explanation,
                                 bool fitsPanel);
    void addDuration(std::uint8_t hours);
    Node* addBuyButton();
    void createConfirmLayerUI(GameRewardType currency, std::uint16_t price);
    void responseClickBuyButtonEvent(Node* sender);
    void close();

    WeakRef<NineSliceSprite> panel_;
    NodeCallback buy_;
    NodeCallback close_;
};

} // namespace grumbleton
