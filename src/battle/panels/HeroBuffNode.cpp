#include "battle/panels/HeroBuffNode.h"

#include <algorithm>

#include "base/Log.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -2;
/// The row is as tall as this many pictures at their own size.
constexpr int kPlaces = 3;
constexpr float kSlideSeconds = 0.4F;
constexpr float kPopScale = 3;
constexpr const char* kLaxativePicture = "icon_buff_cards_19.png";

/// Null for a kind that is not a delayed card.
const char* buffPicture(CARDDETAILTYPE kind, bool enhanced) {
    switch (kind) {
    case LUCKYLOTTERY:
        return "icon_buff_cards_18.png";
    case LAXATIVE:
        return enhanced ? "icon_buff_cards_19_enhance.png" : kLaxativePicture;
    case RUSSIANROULETTE:
        return "icon_buff_cards_20.png";
    default:
        return nullptr;
    }
}

/// The scale at which that many pictures fill the row and no more: their own size up to its places,
/// smaller beyond, so that every card shows whole within the seat.
float restScale(int count) {
    return count > kPlaces ? static_cast<float>(kPlaces) / static_cast<float>(count) : 1;
}

/// Where the picture lies at that place of a row of that many, counted upwards from the bottom.
Point placeOf(const Sprite* picture, int index, int count) {
    const float step = picture->getHeight() * restScale(count);
    return {picture->getWidth() / 2, (static_cast<float>(index) + 0.5F) * step};
}

} // namespace

HeroBuffNode::HeroBuffNode() : SelectItem(kPriority) {}

bool HeroBuffNode::addJudgeCard(CARDDETAILTYPE kind, CardId id, bool enhanced) {
    // The second call for a card shows its picture. Another card of a kind already held is a card
    // of its own: the rules may have passed the first one on already while the table has still to
    // show that, or laid a second roulette on a seat as every seat held one.
    for (const HeroBuffCardInfo& held : buffs_) {
        if (held.getCardId() == id) {
            held.getBuffSprite()->setVisible(true);
            updateArea();
            return false;
        }
    }
    const char* picture = buffPicture(kind, enhanced);
    if (picture == nullptr) {
        logWarning("You have been wanted to add one buff that is not exist.");
        return false;
    }

    Sprite* sprite = Sprite::create(picture);
    // Above the row, to slide into its place once shown.
    addChildAt(sprite, sprite->getContentCenter() + Point{0, kPlaces * sprite->getHeight()})
        ->setVisible(false);
    HeroBuffCardInfo buff;
    buff.setCardType(kind);
    buff.setCardId(id);
    buff.setIsSup(enhanced);
    buff.setBuffSprite(sprite);
    buffs_.add(std::move(buff));
    fitToBuffs();
    return true;
}

void HeroBuffNode::moveJudgeCardLast(CardId id) {
    const auto found = std::ranges::find_if(
        buffs_, [id](const HeroBuffCardInfo& buff) { return buff.getCardId() == id; });
    if (found == buffs_.end()) {
        return;
    }
    HeroBuffCardInfo buff = *found;
    buffs_.removeAt(static_cast<int>(found - buffs_.begin()));
    buffs_.add(std::move(buff));
    updateArea();
}

void HeroBuffNode::removeJudgeCard(CardId id) {
    for (int index = 0; index < buffs_.count(); ++index) {
        if (buffs_[index].getCardId() == id) {
            removeChild(buffs_[index].getBuffSprite());
            buffs_.removeAt(index);
            break;
        }
    }
    fitToBuffs();
    updateArea();
}

CARDDETAILTYPE HeroBuffNode::getBufferTypeAsCardID(CardId id) const {
    const auto found = std::ranges::find_if(
        buffs_, [id](const HeroBuffCardInfo& buff) { return buff.getCardId() == id; });
    return found != buffs_.end() ? found->getCardType() : ANYCARD;
}

int HeroBuffNode::getBufferIDAsType(CARDDETAILTYPE kind) const {
    const auto found = std::ranges::find_if(
        buffs_, [kind](const HeroBuffCardInfo& buff) { return buff.getCardType() == kind; });
    return found != buffs_.end() ? found->getCardId() : -1;
}

void HeroBuffNode::fitToBuffs() {
    const Size one = Sprite::create(kLaxativePicture)->getContentSize();
    setContentSize({one.width, one.height * static_cast<float>(std::min(buffs_.count(), kPlaces))});
}

void HeroBuffNode::updateArea() {
    const int count = buffs_.count();
    const float rest = restScale(count);
    for (int index = 0; index < count; ++index) {
        Sprite* picture = buffs_[index].getBuffSprite();
        if (index == count - 1) {
            picture->setScale(kPopScale * rest);
        }
        picture->stopAllActions();
        picture->runAction(spawn(moveTo(kSlideSeconds, placeOf(picture, index, count)),
                                 scaleTo(kSlideSeconds, rest)));
    }
}

} // namespace grumbleton
