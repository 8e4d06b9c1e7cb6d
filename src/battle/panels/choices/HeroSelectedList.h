#pragma once

#include <array>

#include "foundation/Engine.h"
#include "model/GameEnums.h"

namespace grumbleton {

class GraySprite;
class SelectItem;

/// One side's four heroes in a duel, in a column beside the table, with a mark for each that has
/// fallen. An operation on a hero who is not in the column does nothing.
class HeroSelectedList : public Node {
public:
    /// The tags of the touch areas over the marks. That of a filled slot is its hero's id.
    static constexpr int kOwnScoreTag = 0xFFFF;
    static constexpr int kEnemyScoreTag = 0xFFFE;
    static constexpr int kScoreMarks = 3;

    CREATABLE(HeroSelectedList);
    explicit HeroSelectedList(bool ownSide);

    /// How near the middle of the window a side's column reaches, with its fighting hero enlarged
    /// and its marks: the x of its inner edge.
    static float innerEdge(bool ownSide);

    /// Both are passed the slot or the score area that is touched, a child of the column.
    void registerEvent(NodeCallback began, NodeCallback ended);

    /// Gives the hero the topmost free slot, if there is one, without showing the picture yet.
    void showHero(int heroId);
    /// Shows the picture.
    void heroCardActionCallback(int heroId);
    /// Enlarges the hero who is fighting.
    void setBigger(int heroId);

    void setDead1v1BadgeImageName(GameRole role);
    /// The hero has fallen.
    void setGray(int heroId);
    /// At most kScoreMarks.
    int getCurrentSpecifiedPlayerDeadHeroCountNumber() const { return deadCount_; }

private:
    struct CurrentHeroSpriteInfo {
        GraySprite* card = nullptr;
        SelectItem* frame = nullptr;
        int heroId = 0; ///< 0 while the slot is free.
    };

    SelectItem* addTouchArea(std::string_view picture, int priority, Point position, int z);
    void addScore(bool ownSide);
    CurrentHeroSpriteInfo* findSlot(int heroId);
    void Dead1v1BadgeAction(Node* card) const;
    void touchList(Node* item) { began_(item); }
    void releaseList(Node* item) { ended_(item); }

    std::array<CurrentHeroSpriteInfo, 4> slots_;
    std::array<Node*, kScoreMarks> marks_{};
    int deadCount_ = 0;
    bool intruderBadge_ = false;
    NodeCallback began_;
    NodeCallback ended_;
};

} // namespace grumbleton
