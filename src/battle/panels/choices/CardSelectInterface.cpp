/*
 * Shared base of the card popups: it lays out cards, filters their taps, keeps the list of picks
 * and shows a countdown and a description. A released card reports to onCardReleased, which passes
 * the tap on to the subclass through onCardTapped if no later card covers that point. Subclasses
 * record picks with mark and unmark, and getSelectedCards builds the answer from that list.
 * sendHandCard ends the picking and calls the owner, which reads the picks from the popup.
 */
#include "battle/panels/choices/CardSelectInterface.h"

#include <algorithm>
#include <utility>

#include "battle/panels/choices/ChoiceParts.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"
#include "widgets/CardSprite.h"
#include "widgets/UIData.h"

namespace grumbleton {
namespace {

constexpr int kFaceDownText = 82;
constexpr int kCountdownBarTag = 47;
constexpr int kMarkZ = 100;
constexpr int kMostInOneRow = 4;

} // namespace

CardSelectInterface::CardSelectInterface(int backdropAlpha, std::string_view hintKey) {
    catcher_ = addChoiceBackdrop(this, backdropAlpha);
    hint_ = ChoiceHint::addTo(this, gameString(hintKey));
}

void CardSelectInterface::registTouchEventListener(NodeCallback first, NodeCallback second,
                                                   NodeCallback oneTap) {
    first_ = std::move(first);
    second_ = std::move(second);
    oneTap_ = std::move(oneTap);
}

void CardSelectInterface::registSpecifiedCardTouchEventListener(NodeCallback buy,
                                                                NodeCallback buyUses,
                                                                NodeCallback currency) {
    buy_ = std::move(buy);
    buyUses_ = std::move(buyUses);
    currency_ = std::move(currency);
}

void CardSelectInterface::setOnConfirmable(Callback<bool, bool> callback) {
    confirmable_ = std::move(callback);
}

void CardSelectInterface::createProgressBar(int seconds, const std::string& caption) {
    // A new countdown takes the place of a running one, so two bars never overlap.
    removeAndForget(countdown_);
    countdown_ = addChildAt(Node::create(), {winWidth() / 2, 230}, kCountdownZ, kCountdownBarTag);

    auto* bar = ProgressTimer::createBar("gameui_progressbar_main.png");
    for (Node* part : {Sprite::create("gameui_progressbar_frame.png"), static_cast<Sprite*>(bar)}) {
        countdown_->addChild(part)->setScale(1.3F, 1.2F);
    }
    bar->setPercentage(100);
    // Without a limit the bar just stays full.
    if (seconds > 0) {
        bar->runAction(progressFromTo(static_cast<float>(seconds), 100, 0));
    }

    if (!caption.empty()) {
        // The offset is multiplied by the bar's own vertical scale: a bar 40 high puts the caption
        // at (20 + 20) * 1.2 = 48.
        const Point above{0, (bar->getHeight() / 2 + 20) * 1.2F};
        Sprite* backing = addSprite(countdown_, "gameui_progressbar_text_bg.png", above);
        const Rect words =
            addColorLabel(countdown_, caption, above, {.scale = 1.7F, .fitWidth = 680})
                ->getBoundingBox();
        // Stretches the backing to the caption as drawn, plus a margin. Words 340 by 44 on a
        // picture 250 by 25 give 500 / 250 = 2 and 50 / 25 = 2. The lower bound of 1 prevents a
        // division by zero if the picture has no size.
        backing->setScale((words.size.width + 160) / std::max(1.0F, backing->getWidth()),
                          (words.size.height + 6) / std::max(1.0F, backing->getHeight()));
    }
}

PickedCards CardSelectInterface::getSelectedCards() const {
    PickedCards picks;
    for (const Mark& marked : marks_) {
        picks.add(marked.pick);
    }
    return picks;
}

void CardSelectInterface::sendHandCard() {
    // The picks are the answer. The popup stays until the game tells what was taken, and takes no
    // more picks meanwhile: the game would take them for the answer to its next question.
    if (std::exchange(sent_, true)) {
        return;
    }
    setCardsTouchable(false);
    confirmable_(false, true);
    first_(this);
}

void CardSelectInterface::CardSelect(CardSprite* card) {
    takenCards_.add(card);
}

void CardSelectInterface::focusSpecialCard(CardSprite* card) {
    // No touch happened, so the count that a real tap would have left is set by hand, and the
    // overlap test is bypassed.
    card->setSelectItemClickedTimes(1);
    onCardTapped(card);
}

CardSprite* CardSelectInterface::adoptCard(CardSprite* card) {
    card->setTempState(HandCardOrOther::Popup);
    // The id is the number of cards already listed, so the caller must add each card to cards_ or
    // handCards_ before adopting the next. Otherwise ids repeat, and onCardReleased can no longer
    // tell which of two overlapping cards is on top.
    card->setTempId(static_cast<std::uint16_t>(allCards().count()));
    card->setOnClick({this, &CardSelectInterface::onCardReleased});
    return card;
}

CardSprite* CardSelectInterface::createRowCard(CardId id, int index, int count, float singleRowY) {
    CardSprite* card = adoptCard(CardSprite::create(id, kChoiceItemPriority, false));
    // Up to four cards stand in one row from left to right, centred: three cards sit at -1, 0 and
    // 1 card widths from the middle. Only this case uses singleRowY.
    const bool singleRow = count <= kMostInOneRow;
    card->setScale(CardUIData().shownRow.scale + (singleRow ? 0.15F : 0));
    const Size size = card->getContentSize() * card->getScale();
    if (singleRow) {
        card->setPosition({winWidth() / 2 + (index - (count - 1) / 2.0) * size.width, singleRowY});
        return card;
    }

    // Two rows run from right to left, the lower and shorter one first.
    const int lowerCount = count / 2;
    // Of seven cards, indexes 0 to 2 fill the lower row and 3 to 6 the upper. Index 0 lies one
    // width right of the middle, index 3 one and a half.
    const bool lower = index < lowerCount;
    const int place = lower ? index : index - lowerCount;
    const int inRow = lower ? lowerCount : count - lowerCount;
    card->setPosition({winWidth() / 2 - (place - (inRow - 1) / 2.0) * size.width,
                       winHeight() / 2 + 90 + (lower ? -size.height : size.height) / 2});
    return card;
}

ArrayList<CardSprite*> CardSelectInterface::allCards() const {
    // Works on a copy, so joining the lists leaves the hand itself unchanged.
    ArrayList<CardSprite*> all = handCards_;
    all.addAll(cards_);
    return all;
}

void CardSelectInterface::setCardsTouchable(bool touchable) {
    for (CardSprite* card : allCards()) {
        card->setIsCanTouch(touchable);
    }
}

void CardSelectInterface::addTitle(const std::string& title, float y) {
    // The shadow lies one level below the text, and the text's limit of 700 leaves at least 30
    // free on either side.
    addPanel(this, kChoiceShadowPicture, {760, 76}, {winWidth() / 2, y}, {.z = kCardZ - 1});
    addColorLabel(this, title, {winWidth() / 2, y}, {.scale = 2, .fitWidth = 700, .z = kCardZ});
}

void CardSelectInterface::onCardReleased(Node* sender) {
    // Where cards overlap every one of them reports the tap, but only the top one was meant.
    auto* card = static_cast<CardSprite*>(sender);
    // A higher id means a card adopted later, which is taken to lie on top. Its bounds are tested
    // against the point where the released card was touched.
    const bool covered = std::ranges::any_of(allCards(), [card](const CardSprite* other) {
        return other->getTempId() > card->getTempId() &&
               other->containsWorldPoint(card->getTouchLocation());
    });
    if (covered) {
        // The card counted this tap before reporting it. Without the reset, the next real tap on
        // it would pass for a second one.
        card->setSelectItemClickedTimes(0);
    } else {
        onCardTapped(card);
    }
}

void CardSelectInterface::describe(const CardSprite& card) {
    std::string title;
    ArrayList<std::string> lines;
    const CARDDETAILTYPE kind = detailTypeById(card.getCardId());
    // A face-down card gets only a general line and no title. Kinds from CHEATCARD_ENRAGE upwards
    // are looked up as special cards, the rest as general ones. If no record is found, the panel
    // is still replaced, but stays empty.
    if (card.getCardId() == kCardBackId) {
        lines.add(languageText().getMainMenuLayerLabelInfo()[kFaceDownText]);
    } else if (kind >= CHEATCARD_ENRAGE) {
        if (const SpecialCardInfo* special = specialCardOfKind(kind)) {
            title = special->getSpecialCardName();
            lines.add(special->getSpecialCardIntroductionInfo());
        }
    } else if (const GeneralCardInfo* record = gameData().cards().getSingleGeneralCardInfo(kind)) {
        title = record->getGeneralCardName();
        lines = record->getCurrentGeneralCardIntroductionInfo();
    }
    showDescription(title, kWhite, lines, kWhite);
}

Node* CardSelectInterface::showDescription(const std::string& title, Color titleColor,
                                           const ArrayList<std::string>& lines, Color lineColor) {
    constexpr float kTextWidth = 795;
    constexpr float kAboveHint = 78;
    removeAndForget(description_);
    description_ = addPanel(this, kDescriptionPicture, {winWidth(), 280}, {winWidth() / 2, 125},
                            {.scale = 1.22F, .z = 1});

    // This point is the top left corner of the next text. A heading moves it down to just under
    // its own lower edge; without one the lines start here.
    Point next{winWidth() / 2 - 390, description_->getHeight() - 66};
    if (!title.empty()) {
        const Node* heading = addColorLabel(
            description_, title, next,
            {.font = kFontBody, .scale = 1.4786F, .color = titleColor, .anchor = kAnchorTopLeft});
        next.y = heading->getBoundingBox().minY() + 1;
    }
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : "\n") + line;
    }
    // The lines get the height left above the hint. In a panel 280 high without a heading they
    // start at 214 and have 214 - 78 = 136.
    addColorLabel(description_, text, next,
                  {.font = kFontBody,
                   .scale = 0.9643F,
                   .color = lineColor,
                   .anchor = kAnchorTopLeft,
                   .width = kTextWidth,
                   .fitHeight = next.y - kAboveHint});
    return description_;
}

void CardSelectInterface::mark(CardSprite* card, const std::string& animation,
                               PickedCards::value_type pick) {
    // The animations are loaded on first use; later marks find them in the cache.
    if (AnimationCache::shared().animationByName(animation) == nullptr) {
        animatePacker().loadAnimations("effect_Judge.xml");
    }
    // Unmarking does not reset this, so getCardId keeps naming the card marked last.
    cardId_ = pick.cardID;
    marks_.add({card, pick});
    // The tag is how unmark finds the animation again.
    card->addChildAt(Sprite::create(), card->getContentCenter(), kMarkZ,
                     CardSprite::kAttachedAnimationTag)
        ->runAction(animatePacker().getAnimate(animation));
}

bool CardSelectInterface::unmark(CardSprite* card) {
    const int before = marks_.count();
    marks_.removeIf([card](const Mark& marked) { return marked.card == card; });
    card->removeChildByTag(CardSprite::kAttachedAnimationTag);
    // The list shrinks only if the card was on it: two marks becoming one gives true, two staying
    // two gives false.
    return marks_.count() < before;
}

} // namespace grumbleton
