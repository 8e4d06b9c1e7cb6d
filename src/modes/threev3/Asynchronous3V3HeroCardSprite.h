#pragma once

#include <cstdint>

#include "base/ArrayList.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "model/Asynchronous3V3Records.h"

namespace grumbleton {

/// One slot of a 3v3 team: the slot's frame and, when it holds a hero, the hero's picture with
/// its level, most life, starting rage and rage skill. A card of the player's own team with a
/// hero also has a button that changes the hero. Its shadow is a sibling in the card's parent.
class Asynchronous3V3HeroCardSprite : public ZoomInOutButtonSprite {
public:
    static constexpr int kPriority = -9;
    static constexpr int kChangeButtonPriority = -10;

    /// A card of the mode dialog's rows, own or the opponent's. Null when it cannot be made.
    static Asynchronous3V3HeroCardSprite* create(const Game3V3ModeSingleHeroInfo& entry, bool own);
    /// A card that only shows a hero, for screens that show a team.
    static Asynchronous3V3HeroCardSprite* create(const Game3V3ModeSingleHeroInfo& entry,
                                                 int priority);

    Asynchronous3V3HeroCardSprite(std::string_view frame, int priority);

    /// Raised with the card when its change-hero button is clicked.
    void registPlayerImageClickDelegate(NodeCallback changeHero) {
        changeHero_ = std::move(changeHero);
    }

    /// Empties the slot; its number stays.
    void showCurrentHeroSlotEmptySlotStatusInfo();
    void showCurrentHeroSlotStartHaveHeroStatusInfo();
    /// Puts that hero in the slot, which keeps its number.
    void showCurrentHeroSlotSelectAfterHaveHeroStatusInfo(
        std::uint16_t heroID, std::uint8_t level, std::uint16_t rageSkillID, bool rageSkillEnhanced,
        std::uint8_t maxLife, std::uint8_t initialRage, GameHeroBottomFrameEnumValue bottomFrame,
        std::uint16_t skinID);
    /// Removes what the card shows over its frame.
    void clearCurrentAsynchronous3V3HeroCardSprite();
    void showSingleHeroSlotBaseStatusInfo();

    /// The card must be in its parent first.
    void showAsynchronous3V3HeroSlotHeroGrayBackgroundSprite();
    void showAsynchronous3V3HeroSlotHeroAppearAnimation();

    const Game3V3ModeSingleHeroInfo& getCurrentGame3V3ModeSingleHeroInfo() const { return entry_; }
    void setCurrentGame3V3ModeSingleHeroInfo(const Game3V3ModeSingleHeroInfo& entry) {
        entry_ = entry;
    }
    bool getMarkCurrentWhetherIsSelfFlag() const { return isOwn_; }
    Sprite* getHeroSkinSprite() const { return picture_.get(); }
    ZoomInOutButtonSprite* getSelectHeroBtnSprite() const { return changeButton_.get(); }
    Sprite* getAsynchronous3V3HeroSlotHeroGrayBackgroundSprite() const { return shadow_.get(); }

private:
    using ZoomInOutButtonSprite::init;
    bool init(const Game3V3ModeSingleHeroInfo& entry, bool own);
    bool init(const Game3V3ModeSingleHeroInfo& entry);
    /// Adds a node to the card and to what `clear…` removes.
    template <class T>
    T* keep(T* node) {
        content_.add(WeakRef<Node>(node));
        return node;
    }
    void responseHeroCardClickedEnd();

    Game3V3ModeSingleHeroInfo entry_;
    bool isOwn_ = false;
    ArrayList<WeakRef<Node>> content_;
    WeakRef<Sprite> picture_;
    WeakRef<ZoomInOutButtonSprite> changeButton_;
    WeakRef<Sprite> shadow_;
    NodeCallback changeHero_;
};

} // namespace grumbleton
