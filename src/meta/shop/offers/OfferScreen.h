#pragma once

#include "foundation/Engine.h"

namespace grumbleton {

class GameFirstChargeInfoLayer;
class MainMenuScene;
class Purchases;
struct ClientSendGotGameFirstChargeDetailInfoResponse;
class NoticeObservers;

/// The promotion offers in the lobby: it asks the server which are open, shows them, and takes
/// the player from a tile to the screen where the offer is used.
class OfferScreen : public Trackable {
public:
    /// Borrows all three.
    OfferScreen(MainMenuScene& lobby, Purchases& purchases, NoticeObservers& notices);

    /// The promotion button, and the close of the daily sign-in.
    void showGameFirstChargeInfoLayer();
    /// Null while no offers are shown.
    GameFirstChargeInfoLayer* getDialog() const { return dialog_.get(); }

private:
    void onSendClientSendGotGameFirstChargeDetailInfoRequestEvent();
    void onReceiveClientSendGotGameFirstChargeDetailInfoEvent(
        const ClientSendGotGameFirstChargeDetailInfoResponse& reply);
    void onResponseGameChargeSingleInfoSpriteClickEvent(Node* tile);
    void close();

    MainMenuScene& lobby_;
    Purchases& purchases_;
    WeakRef<GameFirstChargeInfoLayer> dialog_;
};

} // namespace grumbleton
