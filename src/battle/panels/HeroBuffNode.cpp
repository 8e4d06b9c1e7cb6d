#include "battle/panels/HeroBuffNode.h"

#include "base/Log.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -2;
constexpr int kMostBuffs = 3;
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

Point placeOf(const Sprite* picture, int index) {
    return picture->getContentCenter() + Point{0, static_cast<float>(index) * picture->getHeight()};
}

} // namespace

HeroBuffNode::HeroBuffNode() : SelectItem(kPriority) {}

bool HeroBuffNode::addJudgeCard(CARDDETAILTYPE kind, CardId id, bool enhanced) {
    // Ahead of the limit, or the third card could never be shown. The second call for a card
    // shows its picture. Another card of a kind already held is a card of its own: the rules may
    // have passed the first one on already while the table has still to show that.
    for (const HeroBuffCardInfo& held : buffs_) {
        if (held.getCardId() == id) {
            held.getBuffSprite()->setVisible(true);
            updateArea();
            return false;
        }
    }
    if (buffs_.count() == kMostBuffs) {
        logWarning("You have been had 3 buff, but you want add one more.");
        return false;
    }
    const char* picture = buffPicture(kind, enhanced);
    if (picture == nullptr) {
        logWarning("You have been wanted to add one buff that is not exist.");
        return false;
    }

    Sprite* sprite = Sprite::create(picture);
    addChildAt(sprite, placeOf(sprite, kMostBuffs))->setVisible(false);
    HeroBuffCardInfo buff;
    buff.setCardType(kind);
    buff.setCardId(id);
    buff.setIsSup(enhanced);
    buff.setBuffSprite(sprite);
    buffs_.add(std::move(buff));
    fitToBuffs();
    return true;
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
    setContentSize({one.width, one.height * static_cast<float>(buffs_.count())});
}

void HeroBuffNode::updateArea() {
    for (int index = 0; index < buffs_.count(); ++index) {
        Sprite* picture = buffs_[index].getBuffSprite();
        if (index == buffs_.count() - 1) {
            picture->setScale(kPopScale);
        }
        picture->stopAllActions();
        picture->runAction(
            spawn(moveTo(kSlideSeconds, placeOf(picture, index)), scaleTo(kSlideSeconds, 1)));
    }
}

} // namespace grumbleton
