#pragma once

#include "data/ShopTable.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

/// One open offer: its pictures and words, and by its kind a hero, a skin, a badge or a price. Its
/// tag is the offer's id.
class GameFirstChargeSingleInfoSprite : public TouchSprite {
public:
    static constexpr int kPriority = -11;

    /// Null when the tile cannot be built.
    static GameFirstChargeSingleInfoSprite* create(const GameFirstChargeLocalDetailInfo& offer);
    explicit GameFirstChargeSingleInfoSprite(GameFirstChargeLocalDetailInfo offer)
        : TouchSprite(kPriority, false), offer_(std::move(offer)) {}

    /// The callback is passed the tile on a release.
    void registerGameChargeBtnEvent(NodeCallback callback) { onClick_ = std::move(callback); }
    GameFirstChargeLocalDetailInfo getGameFirstChargeLocalDetailInfo() const { return offer_; }
    void onClickedGameChargeBtnResponse() { onClick_(this); }

    /// The small card of a skin, seen only through the offer's mask.
    Node* getHeroSkinBackgroundSprite(std::uint16_t skinId) const;

private:
    bool build();
    void addInkpadText(Point inkpad, bool golden);
    void addAcademyPrice(Node* inkpad);
    void addTexts(bool decorated, Point inkpad);

    GameFirstChargeLocalDetailInfo offer_;
    NodeCallback onClick_;
};

} // namespace grumbleton
