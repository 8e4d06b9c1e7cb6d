#pragma once

#include <vector>

#include "battle/table/TableComponent.h"

namespace grumbleton {

class CardSprite;

/// What the tutorial points with: the finger, arrows, long-press marks and flashing frames.
class GuideMarks : public TableComponent {
public:
    using TableComponent::TableComponent;

    /// The finger taps a point, over and over. Either finger replaces the one before.
    void playTouchNaviAnim(Point point);
    /// The finger drags the outline of a card to a point, over and over.
    void playDragNaviAnim(CardSprite* card, Point target);
    /// While the outline is on the table, the prompt stands aside for it.
    bool isGuidingDrag() const { return dragFrame_ && dragFrame_->getParent() != nullptr; }

    void naviGuideArrow(Point point, float scale, float rotation, bool flipped);
    void naviGuideLongPress(Point point, bool flipped);
    /// Lays a blinking frame round an area of the table.
    void playNaviFrash(std::string_view frame, Point point, Size size, Point anchor);
    /// Makes a node throb for ever.
    static void playNaviFrash(Node* node);
    /// Singles out the first hand card of a kind; with `longPress` its description opens too.
    void CourseShowCard(CARDDETAILTYPE kind, bool longPress);
    /// Marks what a dialogue's gesture number stands for. Parts that are absent get no mark.
    void showGesture(int gesture, CARDDETAILTYPE kind);
    /// Removes everything but the finger.
    void clear();

private:
    Node* addFinger(Node* holder, Point point);
    void removeFingerIfDone();
    void markLongPressOn(CARDDETAILTYPE kind);

    std::vector<WeakRef<Node>> marks_;
    WeakRef<Node> dragFrame_;
    bool cardRaised_ = false;
};

/// One of five pictures, counted from 1, of who is after whom; null for another number. It is
/// centred in the window and has no parent yet.
Sprite* RoleNaviPic(int number);

} // namespace grumbleton
