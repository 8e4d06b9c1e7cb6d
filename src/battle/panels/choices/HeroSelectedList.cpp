/*
 * Keeps a column of picked heroes for one side of a duel, with a row of marks that counts its
 * dead. A pick arrives in two steps: showHero reserves the first free slot for the id, and
 * heroCardActionCallback later puts the picture there, so they have to come in that order. The
 * later calls find the slot by the same id, where 0 stands for a free one. Besides greying a card,
 * setGray fills the next mark and puts a badge on the card.
 */
#include "battle/panels/choices/HeroSelectedList.h"

#include <algorithm>

#include "battle/panels/SelectItem.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr float kWaitingScale = 0.7F;
constexpr int kItemPriority = -5;
constexpr int kEnemyScorePriority = -129;
constexpr int kScoreZ = 10;
constexpr int kCardZ = 255;

constexpr const char* kScoreFramePicture = "gameui_1v1score_frame.png";

// Gives the x of the column's axis, with the player on the right and the opponent on the left. For
// a card 100 wide in a window 960 wide these are 800 and 165.
float columnX(bool ownSide, float cardWidth) {
    return ownSide ? winWidth() - cardWidth / 2 - 110 : 115 + cardWidth / 2;
}

} // namespace

// Measures the edge that faces the middle of the table, from the pictures alone, so it needs no
// list to exist. Marks 40 wide reach 60 from the axis, further than half of a card 100 wide; the
// edges are then at 740 and 225 in a window 960 wide.
float HeroSelectedList::innerEdge(bool ownSide) {
    const float cardWidth = Sprite::create(kUnknownHeroPicture)->getWidth();
    // The marks stand side by side on the column's axis, the middle one on it.
    const float marksHalf = 1.5F * Sprite::create(kScoreFramePicture)->getWidth();
    const float reach = std::max(cardWidth / 2, marksHalf);
    const float axis = columnX(ownSide, cardWidth);
    return ownSide ? axis - reach : axis + reach;
}

HeroSelectedList::HeroSelectedList(bool ownSide) {
    const Size size = Sprite::create(kUnknownHeroPicture)->getContentSize();
    Point position = ownSide ? Point{columnX(true, size.width), winHeight() / 2 + 190}
                             : Point{columnX(false, size.width), winHeight() - 145};
    // Up to here the position is the top of the column; half a card lower is the middle of the
    // first slot.
    position.y -= size.height / 2;
    for (CurrentHeroSpriteInfo& slot : slots_) {
        slot.card = addNode(this, GraySprite::create(kUnknownHeroPicture, 0, false), position,
                            {.scale = kWaitingScale, .z = kCardZ});
        slot.frame =
            addTouchArea("ui_frame_1v1selected_herosmall_bg.png", kItemPriority, position, 0);
        slot.frame->setScale(kWaitingScale);
        // The step is the whole height of a card although waiting cards are drawn at 0.7, so a
        // card that setBigger brings to full size still fits its place.
        position.y -= size.height;
    }
    addScore(ownSide);
}

SelectItem* HeroSelectedList::addTouchArea(std::string_view picture, int priority, Point position,
                                           int z) {
    auto* item = SelectItem::create(picture, priority);
    item->setHoldForTip({this, &HeroSelectedList::touchList},
                        {this, &HeroSelectedList::releaseList});
    return addChildAt(item, position, z);
}

void HeroSelectedList::addScore(bool ownSide) {
    // The marks stand at the end of the column that is nearer the middle of the table.
    const Node* end = (ownSide ? slots_.front() : slots_.back()).card;
    const float distance = end->getHeight() / 2 + 22;
    // The player's marks stand above the first card, the opponent's below the last.
    const Point middle = end->getPosition() + Point{0, ownSide ? distance : -distance};
    for (int index = 0; index < kScoreMarks; ++index) {
        Sprite* frame = Sprite::create(kScoreFramePicture);
        // Index 0 is the rightmost mark, 1 stands on the axis and 2 is to the left of it.
        const Point offset{static_cast<float>(1 - index) * frame->getWidth(), 0};
        addChildAt(frame, middle + offset, kScoreZ);
        marks_[index] = addSprite(frame, "gameui_1v1score_x.png", frame->getContentCenter());
        marks_[index]->setVisible(false);
    }

    // The area borrows the card's picture for its extent, at half the height, and is itself not
    // shown. Its tag tells whose score it belongs to.
    SelectItem* area = addTouchArea(kUnknownHeroPicture,
                                    ownSide ? kItemPriority : kEnemyScorePriority, middle, kScoreZ);
    area->setScaleY(0.5F);
    area->setTag(ownSide ? kOwnScoreTag : kEnemyScoreTag);
    area->setVisible(false);
}

void HeroSelectedList::registerEvent(NodeCallback began, NodeCallback ended) {
    began_ = std::move(began);
    ended_ = std::move(ended);
}

HeroSelectedList::CurrentHeroSpriteInfo* HeroSelectedList::findSlot(int heroId) {
    const auto found = std::ranges::find(slots_, heroId, &CurrentHeroSpriteInfo::heroId);
    return found == slots_.end() ? nullptr : &*found;
}

void HeroSelectedList::showHero(int heroId) {
    // A list whose slots are all taken ignores further heroes.
    if (CurrentHeroSpriteInfo* slot = findSlot(0)) {
        slot->heroId = heroId;
        // The frame is the part that takes touches, so it carries the hero's id as its tag.
        slot->frame->setTag(heroId);
    }
}

void HeroSelectedList::heroCardActionCallback(int heroId) {
    if (CurrentHeroSpriteInfo* slot = findSlot(heroId)) {
        slot->card->setPicture(heroPicture(heroId, SkinPicture::Small));
    }
}

void HeroSelectedList::setBigger(int heroId) {
    for (const CurrentHeroSpriteInfo& slot : slots_) {
        // Going through all slots also brings the card enlarged before back to its waiting size;
        // an id that no slot holds leaves them all small.
        const float scale = slot.heroId == heroId ? 1 : kWaitingScale;
        slot.card->setScale(scale);
        slot.frame->setScale(scale);
    }
}

void HeroSelectedList::setDead1v1BadgeImageName(GameRole role) {
    // Any other role leaves the badge as it was.
    if (role == GameRoleGuard || role == GameRoleIntruder) {
        intruderBadge_ = role == GameRoleIntruder;
    }
}

void HeroSelectedList::setGray(int heroId) {
    CurrentHeroSpriteInfo* slot = findSlot(heroId);
    // An id of 0 would find a free slot, which has no hero to grey, so it is turned away here.
    if (slot == nullptr || heroId == 0) {
        return;
    }
    slot->card->setIsShowGray(true);
    if (deadCount_ < kScoreMarks) {
        ++deadCount_;
        // The marks fill from the end of the array, which is from left to right: with three marks
        // the first death shows index 2. Once all are shown, a further death still greys its card
        // and adds the badge. A call counts one death, so it is meant to come once for a hero.
        marks_[kScoreMarks - deadCount_]->setVisible(true);
    }
    Dead1v1BadgeAction(slot->card);
}

void HeroSelectedList::Dead1v1BadgeAction(Node* card) const {
    // The badge sits towards the middle of the table: on a card 96 wide it is at 84 in the left
    // column and at 12 in the right one.
    const bool onTheLeft = card->getPositionX() < winWidth() / 2;
    addSprite(card,
              intruderBadge_ ? "gameui_icon_playerregion_role_invaderdeath.png"
                             : "gameui_icon_playerregion_role_guarddeath.png",
              {card->getWidth() * (onTheLeft ? 7 : 1) / 8, card->getHeight() / 2})
        ->runAction(sequence(scaleTo(0.6F, 2), scaleTo(0.2F, 1)));
}

} // namespace grumbleton
