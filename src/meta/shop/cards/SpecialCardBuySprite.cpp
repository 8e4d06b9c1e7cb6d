/*
 * One card tile of the special-card screen, with its count, its selection light and its badge for
 * a newly unlocked card. A press selects the tile through the owning screen, which calls back into
 * cardLight(); a release on the tile clears the badge. The tile keeps only the card's id and reads
 * the record anew each time, so updateShowNumber() must be called whenever the count has changed.
 */
#include "meta/shop/cards/SpecialCardBuySprite.h"

#include <fmt/format.h>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "meta/shop/cards/SpecialCardConfigLayer.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr int kSelectionZ = 3;
constexpr int kOverlayZ = 100;

} // namespace

SpecialCardBuySprite::SpecialCardBuySprite(SpecialCardConfigLayer* screen, CardId id, int priority)
    : TouchSprite(priority, true), screen_(screen), id_(id) {
    card_ = CardSprite::create(true, id, priority, false);
    card_->setIsCanTouch(false);
    // The tile takes the card's size before anything is placed, since the centre and the badge
    // position depend on it. At 200 by 300 the badge lands at (36, 264).
    setContentSize(card_->getContentSize());
    allowLayout(engine::LayoutLicence::Overlap,
                "the album bunches the cards beyond its middle ones behind each other, each "
                "hiding the words of the card behind it");
    addChildAt(card_, getContentCenter());
    count_ = addLabel(card_, "", {card_->getWidth() / 2, 76},
                      {.font = kFontAmount, .scale = 1.5F, .z = kOverlayZ, .tag = kCountTag});
    updateShowNumber();

    if (record().getSpecialCardUnLockStatus() &&
        !record().getSpecialCardPlayUnLockAnimationFlag()) {
        badge_ = addSprite(this, "ui_icon_push_exclamation.png",
                           {0.18F * getWidth(), 0.88F * getHeight()},
                           {.scale = 1.2F, .z = kOverlayZ, .tag = kNewBadgeTag});
    }
}

// Returns a reference, so the flag that cancelNewFlag() sets lands in the record that the lookup
// hands out and not in a copy.
SpecialCardInfo& SpecialCardBuySprite::record() const {
    return *gameData().cards().getSingleSpecialCardInfoBySpecialCardID(id_);
}

// A card the player has run out of shows a red "x0", three of them a white "x3".
void SpecialCardBuySprite::updateShowNumber() {
    const std::uint32_t held = record().currentPossessNumber;
    count_->setString(fmt::format("x{}", held));
    count_->setColor(held > 0 ? kWhite : kRed);
}

// The light is created the first time the tile is selected and afterwards only shown or hidden.
// Switching off a tile that was never lit does nothing.
void SpecialCardBuySprite::cardLight(bool on) {
    Node* light = getChildByTag(kSelectionTag);
    if (light == nullptr && on) {
        light = addParticles(this, "ui_frame_rpg_cardsetting_selected.plist", getContentCenter(),
                             kSelectionZ, 1.3F);
        light->setTag(kSelectionTag);
    }
    if (light != nullptr) {
        light->setVisible(on);
    }
}

// Selection happens on the press. Returning true claims the touch, which onTouchEnded() needs to
// be called.
bool SpecialCardBuySprite::onTouchBegan(const Touch& touch) {
    if (!isHitBy(touch)) {
        return false;
    }
    playSound(sounds::kSelection);
    screen_->touchLogic(*this);
    return true;
}

void SpecialCardBuySprite::onTouchEnded(const Touch& touch) {
    // Sliding off the tile before release keeps the badge, though the card is already selected.
    if (badge_ && containsTouchLocation(touch)) {
        cancelNewFlag();
    }
}

void SpecialCardBuySprite::cancelNewFlag() {
    playSound(sounds::kUnlock);
    // The burst takes its place from the badge, so it has to start before the badge is removed.
    // The flag is then set ahead of the write, so that the table is written with it.
    burstParticles(this, "ui_particle_manual_broken.plist", badge_->getPosition(), kOverlayZ, 1.5F);
    removeAndForget(badge_);
    record().setSpecialCardPlayUnLockAnimationFlag(true);
    gameData().cards().writeSpecialCardCurrentPossessNumberInfoByXML();
}

} // namespace grumbleton
