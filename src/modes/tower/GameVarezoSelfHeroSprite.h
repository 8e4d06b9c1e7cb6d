#pragma once

#include <cstdint>

#include "base/Property.h"
#include "foundation/touch/TouchSprite.h"

namespace grumbleton {

class ZoomInOutButtonSprite;

/// One tower hero slot: the hero's small picture, or none, with its life against its most; on
/// the tower screen also the slot's lock and the buttons that choose or replace its hero. The
/// battle shows the same slot beside the table.
class GameVarezoSelfHeroSprite : public TouchSprite {
public:
    static constexpr int kPriority = -10;
    static constexpr int kButtonPriority = -16;

    CREATABLE(GameVarezoSelfHeroSprite);
    /// 0 for an empty slot.
    explicit GameVarezoSelfHeroSprite(std::uint16_t heroID);
    bool init() override;

    /// The touch end is passed on for every touch, so that a tip shown on its beginning goes.
    PROPERTY(bool, MarkCurrentSpriteWhetherNeedDisplayTipInfoFlag, true)
    std::uint16_t getCurrentSelectHeroID() const { return heroID_; }

    /// Each is passed the slot.
    void registerGameVarezoSelfHeroSpriteClickResponseDelegate(NodeCallback choose,
                                                               NodeCallback replace,
                                                               NodeCallback tipLook);

    /// Locked until the player has bought `required` heroes.
    void setGameVarezoSelfHeroLockSprite(bool locked, int required = 0);
    Node* getLockSprite() const { return lock_.get(); }
    /// The slot was opened during a run, and takes a hero from the next one.
    void createNextChallengeBecomeEffectiveLabel();

    /// The look of a slot that takes a hero.
    void showHeroCanSelectStatusParticleSystem();
    void clearCurrentHeroSlotCanSelectHeroStatusSprite();
    /// A button that chooses a hero, or one that gives the slot's hero back.
    void updateReplaceGameVarezoSelfHeroBtnSprite(bool choose);
    /// Puts a hero in, or for 0 empties the slot.
    void showPlayerCurrentSelectHeroImageSprite(std::uint16_t heroID);

    void updateCurrentGameVarezoSelfHeroSpriteBloodDisplay(int life);
    /// The hero is fighting: its life is not shown.
    void deleteCurrentHeroBloodDisplayWhenGameUseCurrentHero();

    void onTouchEnded(const Touch& touch) override;

private:
    /// `offset` is from the middle of the lock's lower edge.
    void addLockFrame(const std::string& text, Point offset, Point anchor, float scale);
    void onResponseChooseBtnClicked();
    void onResponseReplaceBtnClicked();

    std::uint16_t heroID_;
    WeakRef<GraySprite> picture_;
    WeakRef<Sprite> lock_;
    WeakRef<Sprite> lifeFrame_;
    WeakRef<Sprite> fallen_;
    WeakRef<ZoomInOutButtonSprite> slotButton_;
    WeakRef<Node> addIcon_;
    WeakRef<Node> canSelect_;
    NodeCallback choose_;
    NodeCallback replace_;
    NodeCallback tipLook_;
};

} // namespace grumbleton
