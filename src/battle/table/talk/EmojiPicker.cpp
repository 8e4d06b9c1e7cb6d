/*
 * Builds the board of emojis a player can send and picks which ones are offered. The init method
 * puts a dimmed backdrop down first, then the board, the strip with the receiver's card if there
 * is one, and the scrolling pages. A chosen emoji goes through emojiReleased to the callback and
 * then to closeChatEmojiList, while a touch on the backdrop goes straight to the latter. Both ways
 * out share closing_, so one picker reports at most one choice and shrinks away once.
 */
#include "battle/table/talk/EmojiPicker.h"

#include <cmath>

#include <fmt/core.h>

#include "battle/table/TableTags.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/scroll/PageScrollView.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

/// The last is never offered: a team mate answers a fire mark with it.
constexpr int kEmojiCount = 13;
constexpr Size kPageSize{426, 500};
constexpr int kItemsPerRow = 4;
// Two rows of four, matching the two heights that createItems uses.
constexpr int kItemsPerPage = 8;
constexpr int kItemPriority = -22;
constexpr int kReceiverText = 6;

} // namespace

// Emojis 2 to 5 are offered only to oneself, and 1, 6, 10, 11 and 12 only to others; with roles,
// 7, 8 and 9 join either list. The order here is the order on the pages.
std::vector<int> offeredEmojis(bool toSelf, bool withRoles) {
    if (toSelf) {
        return withRoles ? std::vector{2, 3, 4, 5, 7, 8, 9} : std::vector{2, 3, 4, 5};
    }
    return withRoles ? std::vector{1, 6, 7, 8, 9, 10, 11, 12} : std::vector{1, 6, 10, 11, 12};
}

// Accepts 13 too, though offeredEmojis never returns it.
bool isKnownEmoji(int id) {
    return id >= 1 && id <= kEmojiCount;
}

// Pads the id to two digits, so 7 gives face07_0000.png.
std::string emojiPicture(int id) {
    return fmt::format("face{:02}_0000.png", id);
}

// The turns add up to zero (-5 + 10 - 10 + 10 - 10 + 10 - 5), so the picture ends at its starting
// angle and can repeat without drifting. One run takes 0.7 seconds.
Action emojiWiggle() {
    std::vector<Action> turns;
    for (const float degrees : {-5.0F, 10.0F, -10.0F, 10.0F, -10.0F, 10.0F, -5.0F}) {
        turns.push_back(rotateBy(0.1F, degrees));
    }
    return sequence(std::move(turns));
}

EmojiPicker::EmojiPicker(std::vector<int> emojis, int receiverHeroId, Callback<int> onChosen,
                         Node* receiverCount)
    : emojis_(std::move(emojis)),
      receiverHeroId_(receiverHeroId),
      onChosen_(std::move(onChosen)),
      receiverCount_(receiverCount) {}

bool EmojiPicker::init() {
    auto* shade = addChild(EventDialogLayer::create(table_priority::kPopup));
    shade->setColor(kBlack);
    shade->setOpacity(100);
    shade->setScale(5);
    shade->regist({this, &EmojiPicker::closeChatEmojiList});

    const Node* board = addSprite(this, "face_bg.png", winCenter() + Point{0, -10}, {.z = 1});
    // The hand count is copied from within addReceiver, so without a hero there is no count
    // either.
    if (receiverHeroId_ != 0) {
        addReceiver();
    }
    addChildAt(PageScrollView::create(createItems(), kPageSize, table_priority::kPopupItem, false),
               winCenter() + Point{45, 8} - board->getContentCenter(), 4);

    // Shrunk only once the children are placed: addReceiverCount compares and converts between the
    // picker's space and the window's, which agree only at full scale.
    setScale(0.2F);
    runAction(scaleTo(0.1F, 1));
    return true;
}

void EmojiPicker::addReceiver() {
    constexpr float kTextEnd = -45;
    constexpr float kStripMargin = 8;
    const Point place = winCenter() + Point{0, 145};
    const Sprite* strip = addSprite(this, "face_bg_toothers.png", place, {.z = 2});
    // The word stands on the strip's left half, ending short of the receiver's card.
    addLabel(this, languageText().getAgainClickedSelectThisRageSkill()[kReceiverText],
             place + Point{kTextEnd, 0},
             {.font = kFontTitle,
              .scale = 1.3F,
              .anchor = {1, 0.5F},
              .fitWidth = strip->getWidth() / 2 + kTextEnd - kStripMargin,
              .z = 2});
    const Sprite* card = addSprite(this, heroPicture(receiverHeroId_, SkinPicture::Small),
                                   place + Point{5, 0}, {.scale = 0.95F, .z = 3});
    addReceiverCount(card->getBoundingBox());
}

void EmojiPicker::addReceiverCount(const Rect& card) {
    // The top seat of a duel has its hand count where the receiver's card stands: the plate is
    // drawn again in front of the card, on the same place and at the same size, so that the count
    // stays readable while the board is open. Counts beside the card stay dimmed with the table.
    const Node* source = receiverCount_.get();
    const auto* sourceSprite = dynamic_cast<const Sprite*>(source);
    // The picker is made before the table holds it, so its space is the window's.
    if (sourceSprite == nullptr || !source->isVisible() ||
        !source->getWorldBoundingBox().intersects(card)) {
        return;
    }
    // The lengths of one unit across and one unit up, measured in the window, give the plate's
    // scale with its parents' scales included: 0.8 inside a parent of 1.5 gives 1.2.
    const Point middle = source->convertToWorldSpace(source->getContentCenter());
    const Point across = source->convertToWorldSpace(source->getContentCenter() + Point{1, 0});
    const Point up = source->convertToWorldSpace(source->getContentCenter() + Point{0, 1});
    Sprite* plate =
        addSprite(this, sourceSprite->getPictureName(), convertToNodeSpace(middle), {.z = 4});
    plate->setScale(std::hypot(across.x - middle.x, across.y - middle.y),
                    std::hypot(up.x - middle.x, up.y - middle.y));
    for (const Node* child : source->getChildren()) {
        if (const auto* number = dynamic_cast<const Label*>(child)) {
            shownCount_ = addLabel(plate, number->getDisplayedText(), number->getPosition(),
                                   {.font = kFontBadge, .fitWidth = plate->getWidth() - 4});
            // The plate's scale is a length and so never negative; a number with a negative x
            // scale would read mirrored on it.
            shownCount_->setScale(std::abs(number->getScaleX()), number->getScaleY());
            scheduleUpdate();
            break;
        }
    }
}

// Follows only the text of the first label on the source plate; place and size stay as copied.
// Both references are weak, so it does nothing once either node is gone.
void EmojiPicker::update(float /*seconds*/) {
    Label* shown = shownCount_.get();
    const Node* source = receiverCount_.get();
    if (shown == nullptr || source == nullptr) {
        return;
    }
    for (const Node* child : source->getChildren()) {
        if (const auto* number = dynamic_cast<const Label*>(child)) {
            if (number->getDisplayedText() != shown->getDisplayedText()) {
                shown->setString(number->getDisplayedText());
            }
            return;
        }
    }
}

Node* EmojiPicker::createItems() {
    const int count = static_cast<int>(emojis_.size());
    // Rounds up: 8 emojis take one page, 9 take two.
    const int pages = (count + kItemsPerPage - 1) / kItemsPerPage;
    Layer* content = Layer::create();
    content->setContentSize({kPageSize.width * static_cast<float>(pages), kPageSize.height});
    for (int index = 0; index < count; ++index) {
        const int page = index / kItemsPerPage;
        // Index 9 is the second item of the second page: x is 70.5 + 426 + 95 = 591.5, and y is
        // 175 because 9 % 8 = 1 falls in the upper row.
        const Point place{70.5F + static_cast<float>(page) * kPageSize.width +
                              static_cast<float>(index % kItemsPerRow) * 95,
                          index % kItemsPerPage < kItemsPerRow ? 175.0F : 75.0F};
        auto* item =
            ZoomInOutButtonSprite::create(emojiPicture(emojis_[index]), kItemPriority, true, true);
        // The tag carries the emoji's id to emojiReleased.
        addNode(content, item, place, {.tag = emojis_[index]});
        item->setOnClick({this, &EmojiPicker::emojiReleased});
        item->runAction(repeatForever(sequence(emojiWiggle(), delay(1))));
    }
    return content;
}

// Ignores taps during the closing animation. The picker must outlive the callback, as it closes
// itself afterwards.
void EmojiPicker::emojiReleased(Node* item) {
    if (!closing_) {
        onChosen_(item->getTag());
        closeChatEmojiList();
    }
}

void EmojiPicker::closeChatEmojiList() {
    if (!std::exchange(closing_, true)) {
        runAction(sequence(scaleTo(0.15F, 0.2F), removeSelf()));
    }
}

} // namespace grumbleton
