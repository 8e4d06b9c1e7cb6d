#pragma once

#include <optional>

#include "battle/table/TableComponent.h"
#include "battle/table/input/DropZone.h"

namespace grumbleton {

class CardSprite;
class HeroMask;

/// The zones of the table on which a dragged card can be dropped.
class DropHalos : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// The play area's outline, and the hidden glows that light a zone under the card.
    void createPlayArea();

    /// Shows the zones that suit a playable card, in place of any others.
    void displayHalo(const CardSprite& card);
    void displayRageHalo();
    /// For the tutorial: only the rage halo takes the card.
    void displayNomalHaloLocked();
    bool isShowing() const;
    void removeAllHaloAndReset();

    /// The zone that would take a card at that point.
    DropZone checkCardDropInTable(Point location) const;
    /// Lights the zone and dims the others. Over the rage halo the card glows too.
    void highLight(DropZone zone, CardSprite& card);

private:
    struct Zone {
        WeakRef<HeroMask> halo;
        WeakRef<HeroMask> glow;
        bool locked = false;

        bool isOpen() const;
        void light(bool lit) const;
    };

    HeroMask* newHighLight(const char* picture, float y);
    void drawHalo(Zone& zone, const char* picture);
    void darkenSurroundings();
    /// For a card that cannot be strengthened now: one zone, or two of which the upper is locked.
    void haloBasicLogic(const CardSprite& card);
    void highLightRageHalo(bool on, CardSprite& card);
    void displayStandHalo();
    void displayNomalHalo();
    void displayRageHaloLocked(int unlockLevel);
    /// The kind whose strengthened form the player should be told about, though it is locked.
    std::optional<CARDDETAILTYPE> lockedKind(const CardSprite& card) const;

    Zone stand_;
    Zone rage_;
    Zone normal_;
    WeakRef<Node> darkness_;
    std::vector<WeakRef<Node>> decorations_;
};

} // namespace grumbleton
