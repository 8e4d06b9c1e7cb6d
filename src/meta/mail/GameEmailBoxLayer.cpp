/*
 * Shows the player's mails as a scrolling list of rows in a framed dialog, with a pigeon animated
 * above it. The layer keeps the summaries it was built with and each row holds its own copy, so a
 * change of state is written to the layer's entry first and then passed to the row found by its
 * mail ID. A clicked row calls one of two callbacks that the layer received in its constructor,
 * and what follows is left to them. Rows are placed in the order that mailRowOrder gives for the
 * summaries.
 */
#include "meta/mail/GameEmailBoxLayer.h"

#include <fmt/format.h>

#include <ctime>
#include <utility>

#include "base/Random48.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/effects/AnimatePacker.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/CloseButton.h"
#include "meta/mail/MailRules.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

// Used by the rows and by the scroll view that holds them.
constexpr int kRowPriority = -12;
constexpr int kClosePriority = -13;
constexpr const char* kBirdAnimations = "ui_BirdAnimation.xml";
constexpr const char* kBirdActions[] = {"birdActionOne", "birdActionTwo", "birdActionThree",
                                        "birdActionFour"};
constexpr float kBirdPause = 3;
constexpr int kBirdZ = 265;
/// Consecutive rows overlap by this much.
constexpr float kRowOverlap = 8;
// Sets the height of the scroll window, and the row count up to which the content is simply as
// large as that window.
constexpr int kVisibleRows = 4;

// Indices into two different text lists: kTitle into the main menu's labels, kEmpty into the mail
// box's own texts.
enum Text { kTitle = 9, kEmpty = 7 };

constexpr Color kRowInk{53, 6, 0};
constexpr Color kDoneInk{75, 75, 75};

const char* iconOf(std::uint8_t kind, bool done) {
    if (kind == kNoticeEmailKind) {
        return done ? "ui_iocn_message_bulletin01.png" : "ui_iocn_message_bulletin.png";
    }
    // Every kind but a notice carries the reward mail's look.
    return done ? "ui_iocn_message_award01.png" : "ui_iocn_message_award.png";
}

// The day is that of the device's time zone. tm counts years from 1900 and months from 0, so a
// year of 124, month 0 and day 5 give "2024-01-05".
std::string dateOf(std::uint32_t seconds) {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return fmt::format("{}-{:02}-{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

LabelTTF* rowLabel(const std::string& text, Point anchor) {
    auto* label = LabelTTF::create(text, "Arial", 24, Size{518, 0}, TextAlignment::Left,
                                   VerticalAlignment::Center);
    label->setAnchorPoint(anchor);
    label->setColor(kRowInk);
    return label;
}

} // namespace

// A row

GameEmailBoxSingleEmailSprite::GameEmailBoxSingleEmailSprite(ServerSingleEmailSummaryInfo summary)
    : TouchSprite("ui_message_bg.png", kRowPriority, false), summary_(std::move(summary)) {}

bool GameEmailBoxSingleEmailSprite::init() {
    if (!TouchSprite::init()) {
        return false;
    }
    // The tag carries the mail ID as an int; getRow compares the ID in the summary instead.
    setTag(static_cast<int>(summary_.emailID));
    const float middle = getHeight() / 2;
    Sprite* icon = Sprite::create(iconOf(summary_.emailKind, false));
    addChildAt(icon, {20 + icon->getWidth() / 2, middle}, 0, kIconTag);
    const float x = 20 + icon->getWidth() + 15;
    // The title is anchored at its bottom edge and the date at its top edge, 2 above and 2 below
    // the middle. They therefore grow away from each other, and a taller title can't run into the
    // date.
    title_ = addChildAt(rowLabel(summary_.emailListText, {0, 0}), {x, middle + 2});
    date_ = addChildAt(rowLabel(dateOf(summary_.emailSendTime), {0, 1}), {x, middle - 2});
    if (summary_.emailReadFlag == 0) {
        Sprite* mark = Sprite::create("ui_mail_new.png");
        newMark_ = addChildAt(mark, {getWidth() - mark->getWidth() + 100, middle});
    }
    // This has to come after the icon, title and date are made, because the call recolours both
    // labels and swaps the icon's picture.
    if (isDoneLook(summary_)) {
        updateReadRewardInfoBtnSprite();
    }
    setOnClick({this, &GameEmailBoxSingleEmailSprite::onReleased});
    return true;
}

void GameEmailBoxSingleEmailSprite::registerGameEmailBoxReadNoticeBtnAndReadRewardInfoBtnDelegate(
    NodeCallback notice, NodeCallback reward) {
    onNotice_ = std::move(notice);
    onReward_ = std::move(reward);
}

// Changes only the look, not summary_. Calling it again sets the same colours and picture, so
// repeated calls do no harm.
void GameEmailBoxSingleEmailSprite::updateReadRewardInfoBtnSprite() {
    title_->setColor(kDoneInk);
    date_->setColor(kDoneInk);
    if (auto* icon = getChildByTag<Sprite>(kIconTag)) {
        icon->setPicture(iconOf(summary_.emailKind, true));
    }
}

void GameEmailBoxSingleEmailSprite::removeNewReceiveEmailMarkSprite() {
    removeAndForget(newMark_);
}

// The callback is chosen at the moment of release and receives this row, from which the owner can
// read the summary. Both callbacks must have been registered by then.
void GameEmailBoxSingleEmailSprite::onReleased(Node* /*row*/) {
    const NodeCallback& callback = summary_.emailKind == kNoticeEmailKind ? onNotice_ : onReward_;
    callback(this);
}

// The box

GameEmailBoxLayer::GameEmailBoxLayer(ArrayList<ServerSingleEmailSummaryInfo> summaries,
                                     NodeCallback notice, NodeCallback reward)
    : DialogLayer(kTouchPriority),
      summaries_(std::move(summaries)),
      onNotice_(std::move(notice)),
      onReward_(std::move(reward)) {}

// The order matters: the animations are loaded before the bird first asks for one, and the frame
// exists before the empty text and the bird are placed by its size.
bool GameEmailBoxLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    addChild(PictureListKeeper::create("GameEmailBoxLayerLoadImageResourceNameList"));
    animatePacker().loadAnimations(kBirdAnimations);
    addFrame();
    if (summaries_.empty()) {
        ExLabelBMFont* empty =
            addLabel(frame_, languageText().getGameEmailBoxLayerContentTextInfo()[kEmpty],
                     frame_->getContentCenter(),
                     {.font = kFontBody, .scale = 15.0F / 14, .color = kBlack, .z = 15});
        // A slip of parchment under the black words, on the dark board.
        const Size words = empty->getBoundingBox().size;
        // The panel is measured from the finished label, so it follows the length of the
        // translated text: words of 300 by 30 give a panel of 360 by 66. Its z of 14 keeps it
        // beneath the label's 15.
        addPanel(frame_, "ui_frame_secondpopup_04.png", {words.width + 60, words.height + 36},
                 frame_->getContentCenter(), {.z = 14});
    } else {
        addList();
    }
    playBirdAnimation();
    return true;
}

void GameEmailBoxLayer::cleanup() {
    // Counterpart of the loadAnimations call in init.
    animatePacker().freeAnimations(kBirdAnimations);
    DialogLayer::cleanup();
}

void GameEmailBoxLayer::addFrame() {
    const Point middle{winSize().width / 2, 352};
    frame_ = addSprite(this, "ui_frame_style_01a.png", middle);
    addSprite(this, "ui_frame_style_01g.png", middle);
    // The beams hold the list between them, and go with it while a mail is read over the box:
    // the mail's narrower frame would leave their ends standing out at its sides, as it would the
    // rim of the close button in the corner (a touch out there closes the box all the same).
    for (const char* beam : {"ui_frame_style_01e_up.png", "ui_frame_style_01e_down.png"}) {
        // Kept in a list so that setScrollViewLayerHideOrShow can reach them later; the other
        // frame pictures stay visible.
        beams_.emplace_back(addSprite(this, beam, middle, {.z = 3}));
    }
    addSprite(this, "ui_frame_style_01f.png", middle);
    const Point headline{getWidth() / 2, getHeight() - 146};
    addSprite(this, "ui_headline.png", headline);
    addLabel(this, languageText().getMainMenuLayerLabelInfo()[kTitle], headline,
             {.font = kFontTitle, .scale = 1.5F, .fitWidth = 260});

    GameBtnSpriteEffect* close = createFramedCloseButton(
        kClosePriority, {this, &GameEmailBoxLayer::onCloseCurrentLayerFromParent});
    const Size window = winSize();
    closeButton_ = addNode(this, close,
                           {window.width / 2 + 320 - 0.8F * close->getWidth() + 78,
                            window.height / 2 + 294.4F - 0.8F * close->getHeight() - 45},
                           {.z = 4});
}

// Needs at least one summary, since the first row supplies the size for the whole layout. init
// takes this path only when the list isn't empty.
void GameEmailBoxLayer::addList() {
    auto* content = Layer::create();
    content_ = content;
    for (const ServerSingleEmailSummaryInfo& summary : summaries_) {
        auto* row = GameEmailBoxSingleEmailSprite::create(summary);
        row->registerGameEmailBoxReadNoticeBtnAndReadRewardInfoBtnDelegate(onNotice_, onReward_);
        content->addChild(row);
        rows_.emplace_back(row);
    }
    const Size row = rows_.front()->getContentSize();
    const auto count = static_cast<float>(rows_.size());
    const Size view{row.width - 7, 50 + kVisibleRows * row.height};
    // With rows 100 high the window is 450 high. Up to four rows make the content just as high, so
    // they hang from the top; ten rows make it 1000 - 80 = 920.
    content->setContentSize(rows_.size() <= kVisibleRows
                                ? view
                                : Size{row.width - 7, count * row.height - kRowOverlap * count});
    content->setScaleX(0.98F);
    // Must follow setContentSize, because the rows are placed downwards from the content's top
    // edge.
    updateCurrentAllGameEmailBoxSingleEmailSpritePosition();

    auto* scroll = VerticalScrollView::createWithBar(content, view, kRowPriority);
    scrollView_ =
        addNode(this, scroll, {winSize().width / 2 - view.width / 2, view.height / 2 - 157},
                {.z = 2, .tag = kScrollViewTag});
    scroll->narrowScrollBar(0.35F, 0.35F, 8);
}

// Rows are held weakly, so entries whose row is gone are skipped. The result is null when no
// living row has this ID, and callers check for that.
GameEmailBoxSingleEmailSprite* GameEmailBoxLayer::getRow(std::uint32_t mailID) const {
    for (const auto& row : rows_) {
        if (row && row->getServerSingleEmailSummaryInfo().emailID == mailID) {
            return row;
        }
    }
    return nullptr;
}

void GameEmailBoxLayer::setScrollViewLayerHideOrShow(bool visible) {
    if (scrollView_) {
        scrollView_->setVisible(visible);
    }
    for (const WeakRef<Sprite>& beam : beams_) {
        beam->setVisible(visible);
    }
    if (closeButton_) {
        closeButton_->setVisible(visible);
    }
}

// The layer's entry is changed first because the unread count and the row order are computed from
// it; the row then gets the same data. An unknown ID changes nothing. The rows aren't laid out
// again here, which takes a call to updateCurrentAllGameEmailBoxSingleEmailSpritePosition.
void GameEmailBoxLayer::setSpecifiedEmailAlreadyViewed(std::uint32_t mailID) {
    for (ServerSingleEmailSummaryInfo& summary : summaries_) {
        if (summary.emailID == mailID) {
            summary.emailReadFlag = 1;
            if (GameEmailBoxSingleEmailSprite* row = getRow(mailID)) {
                row->setSummary(summary);
            }
            return;
        }
    }
}

// Works like setSpecifiedEmailAlreadyViewed, but for the reward flag, and leaves the read flag as
// it is.
void GameEmailBoxLayer::setSpecifiedEmailAttachmentsTaken(std::uint32_t mailID) {
    for (ServerSingleEmailSummaryInfo& summary : summaries_) {
        if (summary.emailID == mailID) {
            summary.emailRewardTakenFlag = 1;
            if (GameEmailBoxSingleEmailSprite* row = getRow(mailID)) {
                row->setSummary(summary);
            }
            return;
        }
    }
}

void GameEmailBoxLayer::updateCurrentAllGameEmailBoxSingleEmailSpritePosition() {
    // An empty box never makes the content layer, so there is nothing to place.
    if (!content_) {
        return;
    }
    float offset = 0;
    for (const std::size_t index : mailRowOrder(summaries_)) {
        GameEmailBoxSingleEmailSprite* row = getRow(summaries_[index].emailID);
        if (row == nullptr) {
            // A missing row leaves no gap, since the offset grows only for rows that are placed.
            continue;
        }
        // In content 460 high, rows 100 high get their y at 410, 318 and 226: each step is the
        // height less the overlap of 8.
        row->setPosition(
            {row->getWidth() / 2, content_->getHeight() - row->getHeight() / 2 - offset});
        offset += row->getHeight() - kRowOverlap;
    }
}

std::size_t GameEmailBoxLayer::getClientNotReadEmailCountNumber() const {
    return unreadMailCount(summaries_);
}

// Only tells the owner that closing is wanted; without a callback nothing happens. The close
// button and a touch outside the frame both end up here.
void GameEmailBoxLayer::onCloseCurrentLayerFromParent() {
    if (onClose_) {
        onClose_(this);
    }
}

bool GameEmailBoxLayer::onTouchBegan(const Touch& touch) {
    if (frame_ && takeOutsideTouch(touch, frame_->getWorldBoundingBox())) {
        onCloseCurrentLayerFromParent();
    }
    // The base class gets the touch in either case, and its answer is the one returned, even after
    // a close was requested.
    return DialogLayer::onTouchBegan(touch);
}

void GameEmailBoxLayer::playAnimiateWhenCloseCurrentLayer() {
    leaveDroppedInDialog(*this, leaving_, kClosingBlockerPriority, onGone_);
}

// Each call plays one action and schedules the next call, so a single call from init keeps the
// bird going. The sprite is made on the first call and reused afterwards.
void GameEmailBoxLayer::playBirdAnimation() {
    if (!pigeon_) {
        Sprite* pigeon = Sprite::create("ui_animation_mailbox_pigeon_01.png");
        const Point local{frame_->getWidth() / 3 - 50, frame_->getHeight() / 2 - 15};
        // The spot is chosen in the frame's coordinates, but the pigeon is a child of the layer,
        // so the point is converted by way of world space.
        pigeon_ = addNode(this, pigeon, convertToNodeSpace(frame_->convertToWorldSpace(local)),
                          {.scale = 0.85F, .z = kBirdZ, .tag = 1});
    }
    int bird = Random48::shared().below(4) + 1;
    // Draws again up to four times to avoid repeating the last action. The limit keeps the loop
    // finite, so a repeat stays possible: with even draws, about once in 1024 turns.
    for (int retry = 0; retry < 4 && bird == lastBird_; ++retry) {
        bird = Random48::shared().below(4) + 1;
    }
    lastBird_ = bird;
    // If no action comes back, the bird rests for this turn and the next one is still scheduled.
    if (Action move = animatePacker().getAnimate(kBirdActions[bird - 1])) {
        pigeon_->runAction(std::move(move));
    }
    scheduleOnce("bird", {this, &GameEmailBoxLayer::playBirdAnimation}, kBirdPause);
}

} // namespace grumbleton
