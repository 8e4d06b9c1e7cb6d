#pragma once

#include <cstdint>

#include "foundation/dialogs/DialogLayer.h"

namespace grumbleton {

class RPGUnlockRewardInfo;

/// Announces something that the player has just obtained.
class GameHeroOrModeAnimationLayer : public DialogLayer {
public:
    /// The tag of the have-a-look button: where it is meant to lead.
    enum LookTag {
        kLookNowhere = 0,
        kLookAtTower = 1,
        kLookAt3V3 = 2,
        kLookAtAcademy = 3,
        kLookAtMultiPlayer = 4,
        kLookAtOneVersusOne = 5,
        kLookAtDailyTasks = 6,
        kLookAtHero = 7,
        kLookAtManual = 8,
    };

    /// A new hero, shown for about three seconds.
    static GameHeroOrModeAnimationLayer* create(std::uint16_t heroId);
    /// A milestone of the story, over a dimmed screen; null for none. It stays until its close
    /// button calls `close` and removes it. The have-a-look button calls `look` and leaves it open.
    /// Both are passed the button. Some milestones have only one of the two.
    static GameHeroOrModeAnimationLayer* create(NodeCallback close, NodeCallback look,
                                                const RPGUnlockRewardInfo* milestone);
    GameHeroOrModeAnimationLayer(NodeCallback close, NodeCallback look);

    void showPlayerLordShipIncreaseAnimation();
    void deleteCurrentGameHeroOrModeUnlockAnimationLayer(Node* sender = nullptr);

private:
    Sprite* addBanner(Point position, Action ending);
    void showHero(std::uint16_t heroId);
    void showMilestone(const RPGUnlockRewardInfo& milestone);
    void addButtons(const RPGUnlockRewardInfo& milestone);
    void addCloseButton();
    void addLookButton(int place, LookTag tag);
    void ToHaveAlookOrModeUnlockAnimationLayer(Node* button) { look_(button); }

    NodeCallback close_;
    NodeCallback look_;
};

} // namespace grumbleton
