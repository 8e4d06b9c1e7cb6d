#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "model/AcademyRecords.h"

namespace grumbleton {

class ExLabelBMFont;

/// How a slot stands, by its record.
enum class GameAcademyHeroSlotStatusEnumInfo : std::uint8_t {
    Practising = 1,
    Complete = 2,
    Free = 3,
    Locked = 4,
};

/// Locked while the level is 0, and for a record with time left but no hero; else practising
/// while time is left, complete when none is, and free without a hero.
GameAcademyHeroSlotStatusEnumInfo slotStatusOf(const GameAcademySingleHeroSlotInfo& slot);

/// "hh:mm:ss" of a number of seconds.
std::string academyClock(std::uint32_t seconds);

/// One practice slot, a seat of the academy: locked, free, practising with its countdown, or done,
/// and two passing looks while a hero is chosen for it. It draws its state, plays the seat's
/// animations and raises its buttons' callbacks; the screen decides what a touch on the seat means.
class GameAcademyHeroSlotSprite : public ZoomInOutButtonSprite {
public:
    using Slot = GameAcademySingleHeroSlotInfo;

    static constexpr int kPriority = -9;
    static constexpr int kButtonPriority = -10;
    static constexpr int kActionButtonTag = 36865;
    static constexpr int kStatusPlateTag = 36866;
    static constexpr int kLevelFractionTag = 36867;

    /// The callbacks of the seat's own buttons, each passed the seat. No element raises collect or
    /// finish now; they are kept for a caller that wants them.
    struct Clicks {
        NodeCallback unlock;
        NodeCallback upgrade;
        NodeCallback collect;
        NodeCallback finishNow;
        NodeCallback start;
    };

    CREATABLE(GameAcademyHeroSlotSprite);
    explicit GameAcademyHeroSlotSprite(Slot slot);
    ~GameAcademyHeroSlotSprite() override;

    bool init() override;

    const Slot& getCurrentGameAcademySingleHeroSlotInfo() const { return slot_; }
    /// Only the record; the look changes with the show operations.
    void setCurrentGameAcademySingleHeroSlotInfo(const Slot& slot) { slot_ = slot; }
    GameAcademyHeroSlotStatusEnumInfo getGameAcademyHeroSlotStatusEnumInfo() const {
        return slotStatusOf(slot_);
    }

    /// Counts a practice down by the seconds; nothing in any other status. It stops a second short
    /// of the end, which only the server announces.
    void handleGameAcademyHeroPracticeCountdownLabelOnGameAcademyHeroSlotSprite(long seconds);

    void showGameAcademyHeroSlotHeroPracticeStatusInfo();
    /// Sets the seconds left to 0 first.
    void showGameAcademyHeroSlotHeroPracticeAlreadyCompleteStatusInfo();
    /// With `raiseLevel` the record's level rises by one first.
    void showGameAcademyHeroSlotAlreadyCompleteUnlockNoHeroPracticeStatusInfo(bool raiseLevel);
    /// A free slot waiting for a hero: its level and a start button that cannot be pressed yet.
    void showGameAcademyHeroSlotCanSelectHeroStatusInfo();
    /// The hero in a free slot, with a start button. The record keeps no hero.
    void showGameAcademyHeroSelectHeroStatusInfo(std::uint16_t heroID, bool raiseLevel);
    void showGameAcademyHeroSlotLockStatusInfo();
    void createHeroSoltLevelLable(std::uint8_t level);

    /// Plays a movement of the light around the seat, which is made on first use.
    void showCurrentHeroSlotClickedStatusAnimation(const std::string& movement);
    /// Also stops a running effect when the seat becomes untouchable.
    void setGameAcademyHeroSlotSpriteIsCanTouch(bool canTouch);

    void handleGameAcademyHeroSlotSpriteUnlockCompletedAnimation();
    /// Called before the level rises.
    void handleGameAcademyHeroSlotSpriteLevelUpCompletedAnimation();
    void handleGameAcademyHeroSlotSpriteHeroSlotSpriteImmediatelyCompletedAnimation();

    void registerGameAcademyHeroSlotSpriteClickResponseDelegate(Clicks clicks) {
        clicks_ = std::move(clicks);
    }
    void registerHeroCardTipInfoDelegate(NodeCallback tip) { tip_ = std::move(tip); }

    ExLabelBMFont* getHeroSlotHeroPracticeSurplusTimeLabel() const { return countdown_.get(); }
    Armature* getHeroSlotClickedStatusArmature() const { return frameLight_.get(); }
    TouchSprite* getHeroCardImageSprite() const { return heroPicture_.get(); }
    Armature* getSeatArmature() const { return seat_.get(); }
    Armature* getEffectArmature() const { return effect_.get(); }

private:
    template <class T>
    T* keep(T* node) {
        stateNodes_.emplace_back(node);
        return node;
    }
    void clearLook();
    void addHeroCard(std::uint16_t heroID);
    void addStatusPlate(const std::string& text);
    void addActionButton(std::string_view picture, std::string_view text, NodeCallback click,
                         float raise = 35);
    void addLordshipLock(float value);
    void addDiamondLock(float value);
    void playEffect(std::string_view sound, std::string_view file);
    void raise(const NodeCallback& callback);

    Slot slot_;
    WeakRef<Armature> seat_;
    WeakRef<Armature> frameLight_;
    WeakRef<Armature> effect_;
    std::set<std::string> effectFiles_;
    std::vector<WeakRef<Node>> stateNodes_;
    WeakRef<ExLabelBMFont> countdown_;
    WeakRef<TouchSprite> heroPicture_;
    Clicks clicks_;
    NodeCallback tip_;
};

} // namespace grumbleton
