#pragma once

#include <vector>

#include "base/Property.h"
#include "lobby/CommonUILayer.h"
#include "lobby/LobbySign.h"
#include "lobby/ModeCarousel.h"
#include "lobby/carousel/CarouselArc.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class ModeBanner;
class ZoomInOutLabelAddSwichButtonFrameSprite;

/// The mode carousel: five signs on an arc, turned by dragging or by tapping a neighbour. The one
/// that comes to rest at the front shows its banner and can be pressed. A button's tag is its mode.
class GameModeSelectButtonLayer : public ModeCarousel {
public:
    static constexpr int kIconTag = 30;

    CREATABLE(GameModeSelectButtonLayer);
    /// A mode that nothing opens is locked, whatever the player's stars. Each sign's lock rule,
    /// press sound and banner come from the flow that offers it.
    GameModeSelectButtonLayer(LobbyOpeners openerOf, LobbySigns signOf);
    bool init() override;

    /// Whether the player has the story stars that the mode needs.
    bool judgeGameModeUnlock(RPGUnlockGameModeEnum mode) const;

    void moveBtnForType(RPGUnlockGameModeEnum mode) override;
    RPGUnlockGameModeEnum getBtnType() const override;
    /// Turns to that button, or to the nearer end of the arc.
    void MoevHeroToIndex(int index);
    int getmoveIndex() const { return moveIndex_; }
    bool isTurning() const;

    /// Starts the front-of-the-arc movement of a button's icon again.
    void playButtonBegainArmatureAnimation(Node* button);
    void showRainbowAnimate() override;
    Node* getRainbowSprite() const override { return mask_; }
    Node* getMark3V3FightMarkFlagSprite() const override { return fightMark_; }

    void updateMultipModeScoreAndRank() override;
    void update3V3GetCreditLabel();
    void updateVarezoCurrentFloors() override;

private:
    struct Sign {
        WeakRef<ZoomInOutLabelAddSwichButtonFrameSprite> button;
        WeakRef<Armature> icon;
        WeakRef<ModeBanner> banner;
        bool isOpen = false;

        /// A locked sign shows its lock in place of any movement.
        void play(const char* movement) const;
    };

    void addRainbows();
    void addSign(int index);
    void press(int index);
    const Sign& signAt(int index) const { return signs_.at(static_cast<std::size_t>(index)); }
    const Sign& signOf(RPGUnlockGameModeEnum mode) const;

    void TouchBegan();
    void TouchMoved(const Touch& touch);
    void TouchEnded(const Touch& touch);
    /// True when the touch was on a sign behind the front one, which turns the arc a step.
    bool turnTowardsTap(const Touch& touch);

    void BtnMoev(float offset);
    void MoevHeroTo();
    void MoevHeroToUp();
    void stopTurning();
    void lockAnimation();
    void nolockAnimation(int index);

    LobbyOpeners openerOf_;
    LobbySigns signOf_;
    CarouselArc arc_;
    CarouselArc::Turn turn_;
    std::vector<Sign> signs_;
    std::vector<WeakRef<Armature>> rainbows_;
    WeakRef<Node> mask_;
    WeakRef<Node> fightMark_;
    int moveIndex_ = 0;
    float lastPush_ = 0;
    std::uint64_t lastMoveFrame_ = 0;
    bool dragged_ = false;
    /// The latest touch went too far to be a press.
    bool travelled_ = false;
};

} // namespace grumbleton
