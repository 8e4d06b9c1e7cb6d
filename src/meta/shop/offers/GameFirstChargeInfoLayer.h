#pragma once

#include "base/ArrayList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/ShopRecords.h"

namespace grumbleton {

class GameFirstChargeSingleInfoSprite;
struct GameFirstChargeLocalDetailInfo;

/// The offers that the server says are open, as far as the player's story stars let them show,
/// in a list of tiles. It sells nothing: a tile's click goes to the callback.
class GameFirstChargeInfoLayer : public DialogLayer {
public:
    static constexpr int kPriority = -10;

    CREATABLE(GameFirstChargeInfoLayer);
    /// `clicked` is passed a tile whose click fell within the list's band.
    GameFirstChargeInfoLayer(ArrayList<GameServerFirstChargeDetailInfo> offers,
                             NodeCallback clicked)
        : DialogLayer(kPriority), offers_(std::move(offers)), onClick_(std::move(clicked)) {}

    const std::vector<GameFirstChargeSingleInfoSprite*>& tiles() const { return tiles_; }
    /// The close button and a touch outside the frame call it with the dialog; the owner closes.
    void registerCloseDelegate(NodeCallback callback) { onClose_ = std::move(callback); }
    void onResponseGameFirstChargeSingleInfoSpriteClickedEnd(Node* tile);

private:
    bool onInitDialog() override;
    void addDecorations();
    void addTiles(const std::vector<GameFirstChargeLocalDetailInfo>& visible);

    ArrayList<GameServerFirstChargeDetailInfo> offers_;
    NodeCallback onClick_;
    NodeCallback onClose_;
    NineSliceSprite* frame_ = nullptr;
    Size viewSize_;
    std::vector<GameFirstChargeSingleInfoSprite*> tiles_;
};

/// The offers of the list that have a look in the tables and that the story's stars have reached.
std::vector<GameFirstChargeLocalDetailInfo> visibleOffers(
    const ArrayList<GameServerFirstChargeDetailInfo>& offers);

} // namespace grumbleton
