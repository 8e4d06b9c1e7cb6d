/*
 * Builds the medal views of a player profile: a grid of display slots, and a collection split into
 * pages of six from which medals are dragged onto the grid. The collection shows one page at a
 * time, and an editable page registers itself with the grid, which it finds through a file-wide
 * pointer. A drop on a slot is first only noted by the grid and passed to its onDrop_ handler.
 * playerSuccessedSetMedal or playerFailedSetMadal then settles it and updates the page to match.
 * offerMedalViews makes these views available through ProfileViews.
 */
#include "meta/medals/MedalScreens.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/MedalTable.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "meta/medals/MedalWidgets.h"
#include "meta/ranking/GameRankingPlayerInfoLayer.h"
#include "widgets/profile/GamePlayerInfoCommonLayer.h"

namespace grumbleton {
namespace {

constexpr int kSlotPriority = -180;
constexpr int kShownMedalPriority = -138;
constexpr float kGridScale = 0.7F;
constexpr float kPageScale = 1.6F;
constexpr int kDescriptionZ = 50;
constexpr int kDescriptionTag = 15;
constexpr int kCardDescriptionZ = 1000;
constexpr float kRankedDescriptionScale = 1.176F;
constexpr int kCopyZ = 16;
constexpr int kGlowZ = 15;
// Slot i has its glow under tag 101 + i on the panel; onDragStep and onDrop find the glows again
// by that sum.
constexpr int kFirstGlowTag = 101;
constexpr Color kGrey{100, 100, 100};
constexpr Color kEmptyInk{74, 28, 28};
constexpr Color kShownInk{140, 240, 152};
constexpr int kTabLabelTag = 1;

// Borrowed, not owned: the grid that was initialised last, or null when that one is gone.
PlayerMedalInfoContentLayer* sharedGrid = nullptr;

// An id that is missing from the medal table gives an empty name.
std::string medalPicture(std::uint8_t id) {
    const GameMedalInfo* medal = gameData().medals().getSingleGameMedalInfo(id);
    return medal != nullptr ? medal->getMedalImageName() : std::string();
}

// Grey with the highlight marks a medal that is on display or being dragged; white without it is
// the normal look. Medals made without a highlight child are only tinted.
void setLook(MedalTouchSprite* medal, bool shown) {
    const Color tint = shown ? kGrey : kWhite;
    medal->setColor(tint);
    if (auto* highlight = medal->getChildByTag<Sprite>(PlayerMedalTabShowLayer::kHighlightTag)) {
        highlight->setColor(tint);
        highlight->setVisible(shown);
    }
}

void addShownText(Node* medal) {
    // Both fill and markMedalShown can ask for the text, so an existing label is kept rather than
    // doubled.
    if (medal->getChildByTag(PlayerMedalTabShowLayer::kShownTextTag) == nullptr) {
        addLabel(medal, languageText().getAlreadyDisplayMedalTxt(),
                 medal->getContentCenter() - Point{0, 3},
                 {.font = kFontBody,
                  .scale = 0.5F,
                  .color = kShownInk,
                  .width = 300,
                  .alignment = TextAlignment::Center,
                  .z = 1,
                  .tag = PlayerMedalTabShowLayer::kShownTextTag});
    }
}

Node* describe(const ServerSingleMedalInfo& medal, Point origin, const std::string& owner) {
    return PlayerMedalClickShowDescriptionLayer::create(medal, origin, owner);
}

} // namespace

// The grid

PlayerMedalInfoContentLayer::~PlayerMedalInfoContentLayer() {
    // A newer grid may have taken the pointer over already. If A is made, then B, and A is
    // destroyed afterwards, the pointer must go on naming B.
    if (sharedGrid == this) {
        sharedGrid = nullptr;
    }
}

PlayerMedalInfoContentLayer* PlayerMedalInfoContentLayer::sharedPlayerMedalInfoContentLayer() {
    return sharedGrid;
}

bool PlayerMedalInfoContentLayer::init() {
    if (!MedalDisplay::init()) {
        return false;
    }
    sharedGrid = this;
    updateScreenDisplayOnPlayerMedalLayer(medals_);
    return true;
}

void PlayerMedalInfoContentLayer::updateScreenDisplayOnPlayerMedalLayer(const MedalList& medals) {
    // When init calls this, the argument is medals_ itself, so the assignment has to cope with
    // self-assignment, and medals_ must not be cleared beforehand.
    medals_ = medals;
    removeAllChildren();
    // slots_ and shown_ describe the children that were just removed, so they are emptied along
    // with them.
    slots_ = {};
    shown_.clear();
    const Size window = winSize();
    if (medals.empty()) {
        addLabel(
            this, languageText().getWithoutMedalTxt(),
            {window.width / 2 - 240, window.height / 2 - 100},
            {.font = kFontBody, .scale = 0.857F, .width = 168, .alignment = TextAlignment::Center});
    }
    // The slots are made even for an empty list, since a drag needs them as targets. They stay
    // invisible and serve for their position and bounds. Ids start at 1 to match displayPosition:
    // i = 4 becomes slot 5, in the second column of the second row.
    for (int i = 0; i < kSlots; ++i) {
        auto* slot = ClickMedalButtonSprite::create("ui_medal_001.png", kSlotPriority);
        slot->setMedalID(i + 1);
        slot->setVisible(false);
        const Size size = slot->getContentSize() * kGridScale;
        addNode(this, slot,
                {window.width / 2 - 297 + static_cast<float>(i % 3) * size.width,
                 window.height * 0.34F - static_cast<float>(i / 3) * size.height - 10},
                {.scale = kGridScale});
        slots_[static_cast<std::size_t>(i)] = slot;
    }
    for (const ServerSingleMedalInfo& medal : medals) {
        // Position 0 means not on display. The range check also protects the array access in
        // addShownMedal, which uses displayPosition - 1 as its index.
        if (medal.displayPosition >= 1 && medal.displayPosition <= kSlots) {
            addShownMedal(medal, 0);
        }
    }
}

// Expects a displayPosition from 1 to kSlots and a slot that is free. The medal id becomes the
// sprite's tag, by which removeSettedMedal finds it later.
void PlayerMedalInfoContentLayer::addShownMedal(const ServerSingleMedalInfo& medal, int z) {
    ClickMedalButtonSprite* slot = slots_[static_cast<std::size_t>(medal.displayPosition - 1)];
    auto* sprite = MedalTouchSprite::create(medalPicture(medal.medalID), kShownMedalPriority, true);
    sprite->setMedalInfo(medal);
    sprite->setIsCanMove(false);
    sprite->registClickEvent({this, &PlayerMedalInfoContentLayer::onMedalClicked});
    addNode(this, sprite, slot->getPosition(), {.scale = kGridScale, .z = z, .tag = medal.medalID});
    shown_.add(medal);
}

void PlayerMedalInfoContentLayer::dropMedal(MedalTouchSprite* medal, int slot) {
    // Pages tag their medals with the medal id, so the tag tells which medal was dropped.
    pendingMedal_ = static_cast<std::uint8_t>(medal->getTag());
    pendingSlot_ = static_cast<std::uint8_t>(slot);
    // Stays 0 for a free slot. If medal 12 is on display in slot 3 and another is dropped there,
    // this becomes 12.
    replacedMedal_ = 0;
    for (const ServerSingleMedalInfo& shown : shown_) {
        if (shown.displayPosition == slot) {
            replacedMedal_ = shown.medalID;
        }
    }
    // Kept so that a failed request can give this medal its normal look back. Up to here the grid
    // itself has not changed.
    dropped_ = medal;
    if (onDrop_) {
        onDrop_(this);
    }
}

void PlayerMedalInfoContentLayer::playerSuccessedSetMedal() {
    playSound(sounds::kGetItem);
    // The old medal has to go first: removal searches by slot, and after the adding two entries
    // would share that position.
    removeSettedMedal(pendingSlot_);
    ServerSingleMedalInfo placed = searchFromMedalListAndFindCurrentMedal(pendingMedal_);
    // The record comes from the player's own list and may still carry the old position, so the
    // slot of the drop is written over it.
    placed.displayPosition = pendingSlot_;
    addShownMedal(placed, 4);
    if (page_) {
        page_->markMedalShown(pendingMedal_, true);
    }
}

void PlayerMedalInfoContentLayer::removeSettedMedal(int slot) {
    for (int i = 0; i < shown_.count(); ++i) {
        if (shown_.at(i).displayPosition != slot) {
            continue;
        }
        // Copied before the entry is removed, because the page and the sprite are both addressed
        // by this id afterwards.
        const std::uint8_t id = shown_.at(i).medalID;
        shown_.removeAt(i);
        if (page_) {
            page_->markMedalShown(id, false);
        }
        removeChildByTag(id);
        return;
    }
}

// The grid was not touched by the drop, so only the page has to be put right: the medal becomes
// white and can be dragged again.
void PlayerMedalInfoContentLayer::playerFailedSetMadal() {
    if (page_) {
        if (MedalTouchSprite* medal = dropped_) {
            page_->markMedalShown(static_cast<std::uint8_t>(medal->getTag()), false);
        }
    }
}

// Returns a record in every case, with a placeholder date where no owned medal matches, so the
// caller has no failure to handle.
ServerSingleMedalInfo PlayerMedalInfoContentLayer::searchFromMedalListAndFindCurrentMedal(
    std::uint8_t id) const {
    const MedalList& owned = playerInfo().getPlayerMedalList();
    if (owned.empty()) {
        return {.medalID = 1, .gotDateText = "1970/01/01"};
    }
    for (const ServerSingleMedalInfo& medal : owned) {
        if (medal.medalID == id) {
            return medal;
        }
    }
    return {.medalID = id, .gotDateText = "1970/01/01"};
}

void PlayerMedalInfoContentLayer::onMedalClicked(Node* node) {
    auto* medal = static_cast<MedalTouchSprite*>(node);
    ServerSingleMedalInfo record = medal->getMedalInfo();
    // The entry in medals_ takes precedence over the copy stored in the sprite; the copy is used
    // when the list has no such id.
    for (const ServerSingleMedalInfo& each : medals_) {
        if (each.medalID == record.medalID) {
            record = each;
        }
    }
    Node* popup = describe(record, medal->getWorldPosition(), ownerName_);
    // The description goes into the parent, if there is one, so that it is not confined to the
    // grid's own layer.
    Node* parent = getParent() != nullptr ? getParent() : this;
    addNode(parent, popup, parent->convertToNodeSpace(winCenter()), {.z = kDescriptionZ});
}

// A page of the collection

void PlayerMedalTabShowLayer::updateMedalLayerContent(const MedalList& medals, int page) {
    // The grid needs the page in order to mark medals there after a drop has been settled. With no
    // grid open the page still fills normally.
    if (isEditable_) {
        if (PlayerMedalInfoContentLayer* grid =
                PlayerMedalInfoContentLayer::sharedPlayerMedalInfoContentLayer()) {
            grid->setPlayerMedalTabShowlayerObject(this);
        }
    }
    fill(medals, page);
}

void PlayerMedalTabShowLayer::updateAnyonePlayerMedallayer(const MedalList& medals, int page) {
    // Set before filling, because fill reads it to decide on dragging and on the badges for new
    // medals.
    isEditable_ = false;
    fill(medals, page);
}

void PlayerMedalTabShowLayer::fill(const MedalList& medals, int page) {
    removeAllChildren();
    const Size window = winSize();
    if (medals.empty()) {
        addLabel(this, languageText().getWithoutMedalTxt(), window.center(),
                 {.font = kFontBody,
                  .scale = 0.714F,
                  .color = kEmptyInk,
                  .width = 125,
                  .alignment = TextAlignment::Center});
        return;
    }
    // Pages count from 1. With 8 medals, page 2 runs from index 6 up to, but not including, 8: two
    // medals, after which the loop below draws four empty frames.
    const int first = 6 * (page - 1);
    const int last = std::min(medals.count(), 6 * page);
    int k = 0;
    for (int index = first; index < last; ++index, ++k) {
        const ServerSingleMedalInfo& record = medals.at(index);
        auto* medal = MedalTouchSprite::create(medalPicture(record.medalID), priority_, true);
        medal->setMedalInfo(record);
        const Size size = medal->getContentSize() * kPageScale;
        addNode(this, medal,
                {window.width / 2 - 52 + static_cast<float>(k % 3) * size.width,
                 window.height * 0.51F + 25 - static_cast<float>(k / 3) * size.height},
                {.scale = kPageScale, .z = 1, .tag = record.medalID});
        medal->registTouchEventListener({this, &PlayerMedalTabShowLayer::onDragBegan},
                                        {this, &PlayerMedalTabShowLayer::onDragStep},
                                        {this, &PlayerMedalTabShowLayer::onDrop}, {});
        medal->registClickEvent({this, &PlayerMedalTabShowLayer::onMedalClicked});
        Sprite* highlight = addSprite(medal, "ui_medal_selected.png", medal->getContentCenter(),
                                      {.z = 1, .tag = kHighlightTag});
        highlight->setVisible(false);
        medal->setIsCanMove(isEditable_);
        // The badge marks medals not yet touched and appears on an editable page only; onDragBegan
        // takes it off.
        if (isEditable_ && record.firstGotFlag == 0) {
            addSprite(medal, "ui_icon_push_exclamation.png",
                      {medal->getWidth() - 8, medal->getHeight() - 8},
                      {.scale = 0.5F, .z = 2, .tag = kNewBadgeTag});
        }
        // A medal already on display cannot be dragged a second time. It is released when its slot
        // is given to another medal.
        if (record.displayPosition != 0) {
            medal->setIsCanMove(false);
            setLook(medal, true);
            addShownText(medal);
        }
    }
    const Size frame = pictureSize("ui_medal_bg_02.png") * kPageScale;
    // k goes on from the last medal, so the empty frames fill up the rest of the six places.
    for (; k < 6; ++k) {
        addSprite(this, "ui_medal_bg_02.png",
                  {window.width / 2 - 52.66F + static_cast<float>(k % 3) * frame.width,
                   window.height * 0.51F + 30 - static_cast<float>(k / 3) * frame.height},
                  {.scale = kPageScale});
    }
    addSprite(this, "ui_medal_bg_01.png", {window.width / 2 + 82, 443}, {.scale = 0.95F});
    addSprite(this, "ui_medal_bg_01.png", {window.width / 2 + 82, 255}, {.scale = 0.95F});
}

void PlayerMedalTabShowLayer::markMedalShown(std::uint8_t id, bool shown) {
    // The medal may be on a page that is not open now; then there is nothing to redraw.
    auto* medal = getChildByTag<MedalTouchSprite>(id);
    if (medal == nullptr) {
        return;
    }
    // Only the text is missing at this point: the drag has already greyed the medal, and onDrop
    // has stopped it from moving.
    if (shown) {
        addShownText(medal);
        return;
    }
    medal->setIsCanMove(isEditable_);
    setLook(medal, false);
    medal->removeChildByTag(kShownTextTag);
}

// The node that carries the dragged copy and the glows: the parent of the collection, or the
// collection itself if it has none. The result is null while the page has no parent.
Node* PlayerMedalTabShowLayer::panel() const {
    Node* collection = getParent();
    return collection != nullptr && collection->getParent() != nullptr ? collection->getParent()
                                                                       : getParent();
}

void PlayerMedalTabShowLayer::onDragBegan(Node* node) {
    auto* medal = static_cast<MedalTouchSprite*>(node);
    // Comes before the test for dragging, so a medal that is on display loses its badge at a touch
    // too.
    if (Node* badge = medal->getChildByTag(kNewBadgeTag)) {
        badge->removeFromParent();
        if (onFirstTouch_) {
            onFirstTouch_(medal);
        }
    }
    if (!medal->getIsCanMove()) {
        return;
    }
    dragStartX_ = medal->getTouchLocation().x;
    // Scales the copy by its distance from x = 300, with 1.76 at the starting point. A drag from x
    // = 740 gives 1.76 / 440 = 0.004, so at x = 520 the copy has a scale of 0.88.
    dragScale_ = 1.76F / (dragStartX_ - 300);
}

void PlayerMedalTabShowLayer::onDragStep(Node* node) {
    auto* medal = static_cast<MedalTouchSprite*>(node);
    PlayerMedalInfoContentLayer* grid =
        PlayerMedalInfoContentLayer::sharedPlayerMedalInfoContentLayer();
    Node* holder = panel();
    if (holder == nullptr) {
        return;
    }
    // The copy and the glows are made at the first step of a drag, so a mere tap creates neither.
    // The medal itself stays on the page, greyed.
    if (!dragCopy_) {
        setLook(medal, true);
        dragCopy_ =
            addSprite(holder, medal->getPictureName(), {}, {.scale = kPageScale, .z = kCopyZ});
        if (grid != nullptr) {
            for (int i = 0; i < PlayerMedalInfoContentLayer::kSlots; ++i) {
                const Node* slot = grid->getSmallMedalList()[static_cast<std::size_t>(i)];
                const Point at = holder->convertToNodeSpace(slot->getWorldPosition());
                addParticles(holder, "ui_medal_golw.plist", at + Point{15, -5}, kGlowZ, 0.78F)
                    ->setTag(kFirstGlowTag + i);
            }
        }
    }
    const Point touch = medal->getTouchLocation();
    dragCopy_->setPosition(holder->convertToNodeSpace(touch));
    // Passing this test implies that the drag began to the right of 300, so dragScale_ is positive
    // and finite. To the right of the start the size is left alone. Near the grid the clamp holds
    // it at 0.7: at x = 400 the factor above would give 0.4.
    if (touch.x <= dragStartX_ && touch.x > 300) {
        dragCopy_->setScale(std::clamp((touch.x - 300) * dragScale_, 0.7F, 1.76F));
    }
    if (touch.x < 380 && grid != nullptr) {
        for (int i = 0; i < PlayerMedalInfoContentLayer::kSlots; ++i) {
            Node* glow = holder->getChildByTag(kFirstGlowTag + i);
            if (glow == nullptr) {
                continue;
            }
            // Every glow is reset at each step before the one under the finger gets its frame;
            // otherwise frames would pile up and stay on slots already left.
            glow->setScale(0.78F);
            glow->removeAllChildren();
            if (grid->getSmallMedalList()[static_cast<std::size_t>(i)]
                    ->getWorldBoundingBox()
                    .contains(touch)) {
                addSprite(glow, "ui_medal_golw_frame.png", {}, {.scale = 1.45F});
                glow->setScale(0.7F);
            }
        }
    }
}

void PlayerMedalTabShowLayer::onDrop(Node* node) {
    auto* medal = static_cast<MedalTouchSprite*>(node);
    PlayerMedalInfoContentLayer* grid =
        PlayerMedalInfoContentLayer::sharedPlayerMedalInfoContentLayer();
    Node* holder = panel();
    const Point touch = medal->getTouchLocation();
    if (dragCopy_ && holder != nullptr) {
        dragCopy_->setPosition(holder->convertToNodeSpace(touch));
    }
    bool taken = false;
    if (grid != nullptr) {
        for (ClickMedalButtonSprite* slot : grid->getSmallMedalList()) {
            // The first slot that contains the point wins; the loop still goes on, to clear the
            // children of the remaining slots.
            if (!taken && slot->getWorldBoundingBox().contains(touch)) {
                taken = true;
                // Must precede dropMedal, whose handler may report a failure at once:
                // markMedalShown then makes the medal movable again, and a later call here would
                // undo that.
                medal->setIsCanMove(false);
                grid->dropMedal(medal, slot->getMedalID());
            }
            slot->removeAllChildren();
        }
    }
    if (holder != nullptr) {
        for (int i = 0; i < PlayerMedalInfoContentLayer::kSlots; ++i) {
            holder->removeChildByTag(kFirstGlowTag + i);
        }
    }
    // Dropped outside the slots, the medal returns to its normal look and nothing is sent to the
    // grid.
    if (!taken) {
        setLook(medal, false);
        medal->removeChildByTag(kShownTextTag);
    }
    // The copy goes in either case. After a drop on a slot, the medal appears in the grid only
    // when playerSuccessedSetMedal runs.
    removeAndForget(dragCopy_);
}

void PlayerMedalTabShowLayer::onMedalClicked(Node* node) {
    auto* medal = static_cast<MedalTouchSprite*>(node);
    Node* popup = describe(medal->getMedalInfo(), medal->getWorldPosition(), ownerName_);
    Node* collection = getParent();
    // Chooses how far up the tree the description goes. Without a grandparent it stays on this
    // page; inside a player info card it goes to the card's parent, above the card; otherwise it
    // goes to the grandparent, where it also gets a tag.
    Node* second = collection != nullptr ? collection->getParent() : nullptr;
    if (second == nullptr) {
        addNode(this, popup, convertToNodeSpace(winCenter()), {.z = kDescriptionZ});
        return;
    }
    Node* third = second->getParent();
    if (dynamic_cast<GamePlayerInfoCommonLayer*>(second) != nullptr && third != nullptr) {
        // The ranking screen gets a larger description than other holders of the same card.
        const bool isRanked = dynamic_cast<GameRankingPlayerInfoLayer*>(third) != nullptr;
        addNode(third, popup, third->convertToNodeSpace(winCenter() + Point{0, 17}),
                {.scale = isRanked ? kRankedDescriptionScale : 1.0F, .z = kCardDescriptionZ});
        return;
    }
    addNode(second, popup, second->convertToNodeSpace(winCenter()),
            {.z = kDescriptionZ, .tag = kDescriptionTag});
}

// The collection

void PlayerMedalLayer::showPlayerAlreadyGotMedal(const MedalList& medals) {
    removeAllChildren();
    // Without this reset, showMedalLayerPage(1) would take page 1 for open already and return,
    // leaving the emptied layer without a page.
    currentPage_ = 0;
    medals_ = medals;
    const Size window = winSize();
    const Size back = pictureSize(kProfilePagePicture);
    Sprite* backdrop =
        addSprite(this, kProfilePagePicture, {window.width / 2 + 82.5F, 90 + back.height / 2});
    backdrop->setScaleX(0.95F);
    // Rounds up: 12 medals give 17 / 6 = 2 pages, 13 give 18 / 6 = 3, and none give 5 / 6 = 0.
    pageCount_ = (medals.count() + 5) / 6;
    for (int i = 0; i < pageCount_; ++i) {
        auto* tab = MedalTouchSprite::create("ui_sbg_portrait_tab02.png", priority_, false);
        tab->setIsCanMove(false);
        // The handler captures its own copy of the page number. The same number is the tab's tag,
        // by which showMedalLayerPage finds the tab to redraw.
        const int page = i + 1;
        tab->registClickEvent({this, [this, page] { showMedalLayerPage(page); }});
        const Size size = tab->getContentSize();
        addNode(this, tab, {window.width / 2 + 310, 480 - static_cast<float>(i) * size.height},
                {.tag = page});
        addLabel(tab, formatText("%d", page),
                 i == 0 ? Point{size.width / 2 - 2, size.height / 2 + 4}
                        : Point{size.width / 2, size.height / 2 + 2},
                 {.font = kFontAmount, .scale = 0.8F, .color = kGrey, .tag = kTabLabelTag});
    }
    if (pageCount_ > 0) {
        showMedalLayerPage(1);
        return;
    }
    addSprite(this, "ui_medal_000.png", backdrop->getPosition(), {.scale = 2});
    addLabel(backdrop, languageText().getWithoutMedalRightTitleTxt(),
             {back.width / 2, back.height * 0.86F},
             {.font = kFontBody,
              .scale = 1.4286F,
              .color = kEmptyInk,
              .width = 300,
              .alignment = TextAlignment::Center});
    addLabel(
        backdrop, languageText().getWithoutMedalRightContentTxt(),
        {back.width / 2, back.height * 0.13F + 35},
        {.font = kFontBody, .color = kBlack, .width = 300, .alignment = TextAlignment::Center});
}

void PlayerMedalLayer::showMedalLayerPage(int page) {
    // While the flag is set, the page opens silently, so the page shown on arrival does not sound
    // like a tap. Later calls play the sound even if the tapped page is already open, as the check
    // for that follows.
    if (!std::exchange(isFirstPage_, false)) {
        playSound(sounds::kSelection);
    }
    if (page == currentPage_) {
        return;
    }
    // Pages share one tag, so the old page is removed before the new one is added under it.
    removeChildByTag(kPageTag);
    const auto drawTab = [this](int tag, bool selected) {
        if (auto* tab = getChildByTag<Sprite>(tag)) {
            tab->setPicture(selected ? "ui_sbg_portrait_tab01.png" : "ui_sbg_portrait_tab02.png");
            if (auto* label = tab->getChildByTag<ExLabelBMFont>(kTabLabelTag)) {
                label->setColor(selected ? kWhite : kGrey);
            }
        }
    };
    drawTab(currentPage_, false);
    drawTab(page, true);
    currentPage_ = page;
    auto* shown =
        PlayerMedalTabShowLayer::create(medals_, page, onFirstTouch_, kShownMedalPriority);
    shown->setOwnerName(ownerName_);
    // A first-touch callback marks the player's own collection. Its pages are read afresh from the
    // player's data, so a page turn reflects the display positions stored there by then; other
    // collections use the list passed in.
    if (onFirstTouch_) {
        shown->updateMedalLayerContent(playerInfo().getPlayerMedalList(), page);
    } else {
        shown->updateAnyonePlayerMedallayer(medals_, page);
    }
    addChild(shown, 3, kPageTag);
}

// Fills the shared ProfileViews with makers, so profile screens can create medal views without
// knowing these classes. The makers capture nothing and can therefore be called at any later time.
void offerMedalViews() {
    ProfileViews& views = ProfileViews::shared();
    views.medalDisplay = [](const std::string& nickname, const MedalList& medals) -> MedalDisplay* {
        return PlayerMedalInfoContentLayer::create(nickname, medals);
    };
    views.medalPages = [](const std::string& nickname, NodeCallback onClick,
                          int priority) -> MedalPages* {
        auto* pages = PlayerMedalLayer::create(std::move(onClick), priority);
        pages->setPlayerNickName(nickname);
        return pages;
    };
    views.medalDescription = [](const ServerSingleMedalInfo& medal, Point origin,
                                const std::string& nickname) -> Node* {
        return PlayerMedalClickShowDescriptionLayer::create(medal, origin, nickname);
    };
}

} // namespace grumbleton
