#pragma once

#include <cstdint>
#include <string>

#include "data/ModePrices.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class ClickableButtonSprite;

/// "mm:ss"; whole hours are dropped.
std::string energyCountdownText(std::uint32_t seconds);

/// Asks whether to refill a mode's energy. Both callbacks are passed the dialog, which their owner
/// closes; without a close callback it closes itself.
class PlayerBuyEnergyConfirmLayer : public DialogLayer {
public:
    static constexpr int kPriority = -20;

    CREATABLE(PlayerBuyEnergyConfirmLayer);
    /// `seconds` is the wait for the next free point, which the tower does not show.
    PlayerBuyEnergyConfirmLayer(GameEnergyModeType mode, SingleRewardInfo price,
                                std::uint32_t seconds)
        : DialogLayer(kPriority), mode_(mode), price_(price), seconds_(seconds) {}

    void registerBuyEnergyResponseDelegate(NodeCallback callback) { onBuy_ = std::move(callback); }
    void registerCloseCurrentLayerDelegate(NodeCallback callback) {
        onClose_ = std::move(callback);
    }

    /// The countdown stands still unless this is called. At 0 the dialog is cancelled.
    void updateCountDownLabel(std::uint32_t elapsedSeconds);

protected:
    bool onInitDialog() override;

private:
    void addCountdown(Node* frame, float y);
    ClickableButtonSprite* addButton(Node* frame, const char* picture, int textIndex, float x,
                                     NodeCallback onClick);
    void onBuyClicked();
    void cancel();

    GameEnergyModeType mode_;
    SingleRewardInfo price_;
    std::uint32_t seconds_;
    WeakRef<Label> countdown_;
    NodeCallback onBuy_;
    NodeCallback onClose_;
};

} // namespace grumbleton
