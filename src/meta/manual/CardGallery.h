/*
 * Declares the card tab's tile and the gallery that builds the tiles and tracks which one is
 * highlighted. A tile points at its card record, and the gallery reports a pressed tile through a
 * single callback.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

class GeneralCardInfo;

/// One card kind of the card tab.
class GeneralCardSprite : public TouchSprite {
public:
    static constexpr int kBadgeTag = 111;
    static constexpr int kPriority = -22;

    CREATABLE(GeneralCardSprite);
    // A null card is accepted here and makes init fail instead. The shadow picture serves as the
    // tile's own image.
    explicit GeneralCardSprite(GeneralCardInfo* card)
        : TouchSprite("ui_background_manual_cardshadow.png", kPriority, false), card_(card) {}
    bool init() override;

    std::uint32_t getGeneralCardID() const { return cardId_; }
    void setGeneralCardID(std::uint32_t id) { cardId_ = id; }
    GeneralCardInfo* card() const { return card_; }
    void setGeneralCardHighLight(bool on);
    bool isHighlighted() const;
    void setBtnBandageNumberSpriteVisibleOnGeneralCardSprite(bool visible);
    void showGeneralCardEnhancedParticleSystem();

private:
    // Held as a plain pointer, so the record has to outlive the tile, which also writes to it when
    // the badge is cleared.
    GeneralCardInfo* card_;
    std::uint32_t cardId_ = 0;
    WeakRef<Sprite> highlight_;
};

/// The card tab's gallery: basic, spell and equipment cards under their section lines.
class GeneralCardImageLayer : public Layer {
public:
    static constexpr Size kViewSize{407, 548};

    CREATABLE(GeneralCardImageLayer);
    GeneralCardImageLayer() = default;
    bool init() override;

    // There is one slot, so a second registration replaces the first.
    void registerGeneralCardSpriteClickedDelegate(NodeCallback callback) {
        onClick_ = std::move(callback);
    }
    GeneralCardSprite* getFirstCreatedGeneralCardSprite() const;
    const std::vector<WeakRef<GeneralCardSprite>>& tiles() const { return tiles_; }
    Size getViewSize() const { return kViewSize; }

private:
    void clickedGeneralCardSpriteResponseOnGeneralCardImageLayer(Node* tile);

    NodeCallback onClick_;
    // In section order; the front one is highlighted at the start.
    std::vector<WeakRef<GeneralCardSprite>> tiles_;
};

} // namespace grumbleton
