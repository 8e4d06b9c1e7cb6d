/*
 * Draws a duel's draft as one row: a caption, eight slots and a second caption. The count of used
 * slots, `taken_`, is also the index of the slot to be filled next, and the rest hangs on that. A
 * pick takes two calls in order: `takeSlot` advances the count, then `showHero` puts the picture
 * into the slot just passed. The highlight moves on 0.3 seconds later.
 */
#include "battle/panels/choices/PickOrderStrip.h"

#include <algorithm>
#include <array>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

// Indexed by slot, both when the row is built and when the sparkle is chosen, so its length fixes
// the number of slots.
constexpr std::array kIsGuardsPick{true, false, false, true, true, false, false, true};
constexpr int kGuardText = 2;
constexpr int kIntruderText = 3;

constexpr int kSlotZ = 6;
constexpr int kCurrentSlotZ = 254;
constexpr int kEffectZ = 255;

void addCaption(Sprite* cap, int text) {
    addLabel(cap, languageText().getGamePVPMode1V1SelelctHeroLayerTextInfo()[text],
             cap->getContentCenter(),
             {.font = kFontTitle, .scale = 0.7F, .fitWidth = cap->getWidth() - 32});
}

} // namespace

PickOrderStrip::PickOrderStrip(Node* popup, bool flipped) : popup_(popup), flipped_(flipped) {
    addCaption(addPiece(true, 0), kGuardText);
    for (const bool guard : kIsGuardsPick) {
        Sprite* slot = addPiece(guard, slots_.count() + 1);
        slots_.add(slot);
        pictures_.add(
            addSprite(slot, kUnknownHeroPicture, slot->getContentCenter(), {.scale = 0.7F}));
    }
    addCaption(addPiece(false, slots_.count() + 1), kIntruderText);
    disPlayNextHeroParticleSystem();
}

Sprite* PickOrderStrip::addPiece(bool guard, int place) {
    Sprite* piece = Sprite::create(guard ? "gameui_label_heroselection_1v1_selectedguard.png"
                                         : "gameui_label_heroselection_1v1_selectedinvader.png");
    piece->setFlipY(flipped_);
    // Place 0 is the first caption, 1 to 8 are the slots and 9 is the last caption. Neighbours
    // overlap by 13.5, so pieces 100 wide would stand 86.5 apart.
    const float x = winWidth() / 2 - 442 + static_cast<float>(place) * (piece->getWidth() - 13.5F);
    return popup_->addChildAt(piece, {x, 493}, kSlotZ);
}

Point PickOrderStrip::takeSlot() {
    taken_ = std::min(taken_ + 1, slots_.count());
    return slots_[taken_ - 1]->getPosition();
}

void PickOrderStrip::showHero(int heroId) {
    // Without a slot taken, the index below would be -1.
    if (taken_ == 0) {
        return;
    }
    pictures_[taken_ - 1]->setPicture(heroPicture(heroId, SkinPicture::Small));
    burstParticles(popup_, "ui_particle_manual_skinbuy.plist", slots_[taken_ - 1]->getPosition(),
                   kEffectZ)
        ->setScale(0.53F, 0.28F);
    popup_->runAfter(0.3F, {this, &PickOrderStrip::disPlayNextHeroParticleSystem});
}

void PickOrderStrip::disPlayNextHeroParticleSystem() {
    for (int index = 0; index < slots_.count(); ++index) {
        // After three picks `taken_` is 3, which lights the fourth slot. After eight no index
        // matches, so the whole row is dimmed and no new sparkle is added.
        const bool current = index == taken_;
        slots_[index]->setScale(current ? 1.1F : 1);
        slots_[index]->setOpacity(current ? 255 : 100);
        slots_[index]->setZOrder(current ? kCurrentSlotZ : kSlotZ);
    }
    removeAndForget(sparkle_);
    if (slots_.hasIndex(taken_)) {
        sparkle_ = addParticles(
            popup_, kIsGuardsPick[taken_] ? "1v1Selected_heroy.plist" : "1v1Selected_herog.plist",
            slots_[taken_]->getPosition(), kEffectZ);
        sparkle_->setScaleY(flipped_ ? -1 : 1);
    }
}

} // namespace grumbleton
