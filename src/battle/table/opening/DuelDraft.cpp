/*
 * Queues the announced picks of both sides and plays them one after another, each as a card that
 * flies across the table before its hero appears in the column. `addPick` starts the animation
 * only if the queue was empty; after that the second callback starts the next one. The front pick
 * stays queued for its whole flight, which keeps two flights from overlapping. If the popup is
 * gone when a flight should start, the waiting picks go to their columns without one.
 */
#include "battle/table/opening/DuelDraft.h"

#include "battle/panels/choices/HeroIcons.h"
#include "battle/panels/choices/HeroInterface1V1.h"
#include "battle/panels/choices/HeroSelectedList.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

constexpr int kColumnZ = 300;
constexpr int kFlyingCardZ = 1003;

Node* createFlyingCard(const HeroCardInfo& hero, int level) {
    Sprite* card = Sprite::create(heroFramePicture(
        gameData().heroes().getSpecifiedGameHeroBottomFrameEnumValue(hero.getHeroCardID(), level)));
    // Lets the fadeOut at the end of the flight take the picture and the name along with the
    // frame.
    card->setCascadeOpacityEnabled(true);
    addSprite(card, hero.getHeroCardImageName(), card->getContentCenter() + Point{0, 8},
              {.scale = 1.37388F});
    addLabel(card, hero.getHeroShortName(), {card->getWidth() / 2, card->getHeight() - 18},
             {.fitWidth = card->getWidth() - 30});
    return card;
}

} // namespace

void DuelDraft::begin(Node* table, HeroInterface1V1* popup) {
    // Picks left from an earlier draft belong in the old columns, so they are settled before those
    // are replaced.
    cutShort();
    popup_ = popup;
    for (const bool ownSide : {true, false}) {
        WeakRef<HeroSelectedList>& side = ownSide ? ownColumn_ : opponentColumn_;
        removeAndForget(side);
        side = table->addChild(HeroSelectedList::create(ownSide), kColumnZ);
        side->setVisible(false);
    }
}

HeroInterface1V1* DuelDraft::popup() const {
    // A popup that still exists but has left its parent counts as closed.
    return popup_ && popup_->getParent() != nullptr ? popup_.get() : nullptr;
}

HeroSelectedList* DuelDraft::column(bool ownSide) const {
    return ownSide ? ownColumn_ : opponentColumn_;
}

void DuelDraft::addPick(bool ownSide, int heroId) {
    // The animation dereferences the offered hero without a check, so an unknown id must not enter
    // the queue.
    if (column(ownSide) == nullptr || findOfferedHero(heroId) == nullptr) {
        return;
    }
    column(ownSide)->showHero(heroId);
    if (popup() != nullptr) {
        if (HeroSelectIcon* icon = popup_->getCurrentSelectedHeroSelectIcon(ownSide, heroId)) {
            icon->setCurrentHeroWhetherCanSelectedFlag(false);
        }
    }
    picks_.push_back({ownSide, heroId});
    if (picks_.size() == 1) {
        displayPVC1V1ModePlayerChoiceHeroAnimation();
    }
}

void DuelDraft::cutShort() {
    removeAndForget(flyingCard_);
    for (const Pick& pick : std::exchange(picks_, {})) {
        column(pick.ownSide)->heroCardActionCallback(pick.heroId);
    }
}

void DuelDraft::displayPVC1V1ModePlayerChoiceHeroAnimation() {
    if (popup() == nullptr) {
        cutShort();
        return;
    }
    const Pick pick = picks_.front();
    popup_->drawOKSign(pick.ownSide, pick.heroId);
    const HeroSelectIcon* icon =
        popup_->getCurrentSelectedHeroSelectIcon(pick.ownSide, pick.heroId);
    Node* card = createFlyingCard(*findOfferedHero(pick.heroId),
                                  popup_->getSpecifiedHeroLevelByHeroID(pick.ownSide, pick.heroId));
    flyingCard_ = popup_->getParent()->addChildAt(
        card, icon != nullptr ? icon->getWorldPosition() : winCenter(), kFlyingCardZ);
    // The first callback comes after 0.125 + 0.3 + 0.25 = 0.675 seconds and the second after
    // 0.975.
    card->runAction(
        sequence(spawn(easeSineIn(moveTo(0.125F, winCenter())), scaleTo(0.125F, 1.2F)), delay(0.3F),
                 spawn(easeSineIn(moveTo(0.25F, popup_->getDestPoint())), scaleTo(0.25F, 0.5F),
                       fadeOut(0.25F)),
                 call(this, &DuelDraft::heroCardActionCallbackFirstOnGameLayer), delay(0.3F),
                 call(this, &DuelDraft::heroCardActionCallbackSecondOnGameLayer)));
}

void DuelDraft::heroCardActionCallbackFirstOnGameLayer() {
    const Pick pick = picks_.front();
    // Hidden but not yet removed, because the sequence runs on this card and still has to reach
    // the second callback.
    flyingCard_->setVisible(false);
    column(pick.ownSide)->heroCardActionCallback(pick.heroId);
    if (popup() != nullptr) {
        popup_->heroCardActionCallback(pick.heroId);
    }
}

void DuelDraft::heroCardActionCallbackSecondOnGameLayer() {
    removeAndForget(flyingCard_);
    picks_.pop_front();
    if (!picks_.empty()) {
        displayPVC1V1ModePlayerChoiceHeroAnimation();
    }
}

} // namespace grumbleton
