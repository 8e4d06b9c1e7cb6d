#pragma once

#include <cstdint>

#include "base/DoubleLinkList.h"
#include "foundation/dialogs/DialogLayer.h"
#include "model/GameEnums.h"

namespace grumbleton {

class TouchSprite;
class ZoomInOutPlusLabelButtonSprite;

/// A popup that shows one seat at a time on a card, between two buttons that go round the table.
class PlayerPager : public DialogLayer {
public:
    using RoleRing = DoubleLinkList<GameRole>;
    using IdRing = DoubleLinkList<std::uint16_t>;

    /// Fails without a seat to show.
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

protected:
    /// The lower edge of the card.
    static constexpr float kCardBottom = 120;

    /// Both rings start at the local seat.
    PlayerPager(int priority, RoleRing roles, IdRing ids);

    /// Adds the card and shows the first page on it.
    void addCard(Node* card);
    /// The left button leads to the next seat, the right one to the previous.
    void addPageButtons(ZoomInOutPlusLabelButtonSprite* left, float leftX,
                        ZoomInOutPlusLabelButtonSprite* right, float rightX);

    virtual void showPage(GameRole role, std::uint16_t id) = 0;
    /// A touch outside it closes the popup.
    virtual Rect cardArea() const = 0;
    virtual void close() = 0;

private:
    void runMoveRightOneScreen();
    void runMoveLeftOneScreen();
    /// Shows the current page, which comes in moving right for a positive direction.
    void slideIn(float direction, TouchSprite* pressed, TouchSprite* other);

    RoleRing roles_;
    IdRing ids_;
    RoleRing::NodeInfo* role_;
    IdRing::NodeInfo* id_;
    WeakRef<Node> card_;
    Point cardRest_;
    WeakRef<ZoomInOutPlusLabelButtonSprite> left_;
    WeakRef<ZoomInOutPlusLabelButtonSprite> right_;
};

} // namespace grumbleton
