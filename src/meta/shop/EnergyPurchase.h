#pragma once

#include <cstdint>

#include "foundation/Engine.h"
#include "model/SettlementRecords.h"

namespace grumbleton {

class DialogLayer;
class NoticeObservers;
class Purchases;
struct ClientSendBuyGameEnergyInfoResponse;

/// Offers to refill a mode's energy, at the price of the mode table.
class EnergyPurchase : public Trackable {
public:
    using Refilled = Callback<const PlayerEnergyInfo&>;

    /// Borrows both.
    EnergyPurchase(Purchases& purchases, NoticeObservers& notices);

    /// `seconds` is the wait for the next free point. `onRefilled` gets the mode's new energy once
    /// the server has agreed and the price is paid; it is not called otherwise.
    void showPlayerBuyEnergyConfirmLayer(GameEnergyModeType mode, std::uint32_t seconds,
                                         Refilled onRefilled);

private:
    void onResponsePlayerBuyEnergyConfirmLayerBuyBtnClickedEnd();
    void onResponsePlayerBuyEnergyConfirmLayerCancelBtnClickedEnd();
    void onSendClientBoughtGameEnergyInfoRequestEvent();
    void onReceiveClientBoughtGameEnergyInfoReturnEvent(
        const ClientSendBuyGameEnergyInfoResponse& reply);

    Purchases& purchases_;
    GameEnergyModeType mode_ = GameEnergyModeType::None;
    Refilled onRefilled_;
    WeakRef<DialogLayer> dialog_;
    bool awaited_ = false;
};

} // namespace grumbleton
