/*
 * Builds and animates two waiting panels, one for a 1v1 opponent and one for a room that fills
 * seat by seat. Both take their frame, dots, compass and cancel button from the shared helpers at
 * the top, so a change there shows in both. The 1v1 panel shrinks on cancel and then tells its
 * owner, while the room panel tells its owner at once and shrinks when asked to. The room panel is
 * also fed head counts from outside, which drive its bar, count text and cancel button. Those
 * calls use nodes made in onInitDialog(), so they must come after it.
 */
#include "modes/pvp/MatchingPanels.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/TitleRibbon.h"

namespace grumbleton {
namespace {

// Each cancel button's priority is one below its own panel's: -132 against -131, and -11 against
// -10. Change them in pairs.
constexpr int kWaitingPriority = -131;
constexpr int kWaitingCancelPriority = -132;
constexpr int kMatchingPriority = -10;
constexpr int kMatchingCancelPriority = -11;
constexpr Color kTextColor{39, 31, 16};
// These are positions in language lists, not texts. kDuelTitle and kSearching index the main menu
// labels; kSevenTitle, kFiveTitle and kGathering index the practice dojo list. The numbers mean
// nothing in another list.
constexpr std::size_t kDuelTitle = 20;
constexpr std::size_t kSearching = 6;
/// Of the ranking texts.
constexpr std::size_t kRankName = 10;
constexpr std::size_t kSevenTitle = 11;
constexpr std::size_t kFiveTitle = 12;
constexpr std::size_t kGathering = 13;
constexpr int kDots = 3;

/// The framed box with the title on its plate; returns the frame.
NineSliceSprite* addSearchFrame(Node* panel, std::string_view title) {
    const Size window = winSize();
    // The width follows the window: 960 across gives 960 / 2 - 123 = 357. Whatever is placed
    // beside the frame's middle has to allow for that.
    NineSliceSprite* frame =
        addPanel(panel, "ui_frame_style_01b.png", {window.width / 2 - 123, 480},
                 {window.width / 2, window.height / 2 - 30});
    Sprite* plate = addSprite(frame, kTitleRibbon, {}, {.scale = 0.7F});
    // The 0.7F repeats the scale given to the plate above, so that half its drawn height is taken
    // off and its upper edge meets the frame's. Change both together.
    plate->setPosition(frame->getWidth() / 2, frame->getHeight() - plate->getHeight() * 0.7F / 2);
    addRibbonTitle(plate, title, {.scale = 2.6F});
    return frame;
}

/// Three dots that blink in turn, from `x` on.
void addBlinkingDots(Node* panel, float x, float y) {
    // Each sequence lasts 1.4 s, which keeps the dots in step however long they repeat. They fade
    // out together and start to come back after 0.3, 0.7 and 1.3 s. A changed delay must be made
    // up within the same sequence.
    const Action blinks[kDots] = {
        sequence(fadeOut(0.1F), delay(0.2F), fadeIn(0.1F), delay(1.0F)),
        sequence(fadeOut(0.1F), delay(0.6F), fadeIn(0.1F), delay(0.6F)),
        sequence(fadeOut(0.1F), delay(1.2F), fadeIn(0.1F)),
    };
    for (int i = 0; i < kDots; ++i) {
        ExLabelBMFont* dot = addLabel(panel, " .", {x, y},
                                      {.font = kFontBody,
                                       .scale = 10.0F / 7,
                                       .color = kTextColor,
                                       .anchor = {0, 0.5F},
                                       .tag = i});
        // The step is the label's own width times its scale of 10 / 7, known only once the label
        // exists, so the dot is created at x and then moved.
        dot->setPositionX(x + static_cast<float>(i) * dot->getWidth() * 10.0F / 7);
        dot->runAction(repeatForever(blinks[i]));
    }
}

void addCompass(Node* panel, float y) {
    Sprite* compass = addSprite(panel, "ui_1v1_search_compass.png", {winWidth() / 2, y});
    // The needle is a child of the compass, so its place is relative to the compass picture. After
    // a first turn from upright it swings between -15 and 15 degrees, 0.4 s for both ways.
    Sprite* needle =
        addSprite(compass, "ui_1v1_search_needle.png", compass->getContentCenter() + Point{-5, 5});
    needle->runAction(repeatForever(sequence(rotateTo(0.2F, -15), rotateTo(0.2F, 15))));
}

ClickableButtonSprite* addCancelButton(Node* frame, int priority, NodeCallback click) {
    Sprite* bed = addSprite(frame, "ui_button_shop_bg01.png", {});
    // Low enough in the frame that the searching line above it stays clear.
    constexpr float kBedLift = 25;
    bed->setPosition(frame->getWidth() / 2, kBedLift + bed->getHeight() / 2);
    const ClickableButtonLabelStyle caption{.text = languageText().getRoomCancelTxt(), .scale = 2};
    auto* button =
        ClickableButtonSprite::create("ui_button_shop_PopUpBox_buy_exit.png", caption,
                                      "ui_button_shop_PopUpBox_buy_exit.png", priority, true, true);
    button->setOnClick(std::move(click));
    return addNode(bed, button, bed->getContentCenter());
}

// Takes 0.2 s in all; the step that callers put after it, a callback or the removal, waits that
// long.
Action shrinkAway() {
    return sequence(scaleTo(0.15F, 0.01F), delay(0.05F));
}

} // namespace

// Waiting for an opponent

Game1V1ModePlayerWaittingLayer::Game1V1ModePlayerWaittingLayer(PVPModeSelectRoomType roomType)
    : DialogLayer(kWaitingPriority), roomType_(roomType) {}

bool Game1V1ModePlayerWaittingLayer::onInitDialog() {
    const Size window = winSize();
    const TextList& labels = languageText().getMainMenuLayerLabelInfo();
    NineSliceSprite* frame = addSearchFrame(this, labels[kDuelTitle]);
    // Other room types get the panel without a mode picture.
    if (roomType_ == PVPModeSelectRoomType::OneVersusOneFree ||
        roomType_ == PVPModeSelectRoomType::OneVersusOneRank) {
        const bool isFree = roomType_ == PVPModeSelectRoomType::OneVersusOneFree;
        const char* picture = isFree ? "ui_button_1v1_normal.png" : "ui_button_1v1rank_normal.png";
        // Beside the compass, where it leaves the searching line readable, and inside the frame,
        // which narrows with the window.
        Sprite* mode = addSprite(this, picture, {}, {.scale = 0.6F});
        // Its ribbon carries the mode's name, as on the chooser's button.
        addLabel(mode,
                 isFree ? languageText().getFreeRaceTxt()
                        : languageText().getGameRankingLayerAllTextInfo()[kRankName],
                 mode->getContentCenter() - Point{0, 26},
                 {.scale = 2.2F, .fitWidth = mode->getWidth() * 0.72F});
        constexpr float kBesideCompass = 160;
        constexpr float kFrameMargin = 20;
        // The farthest the picture's centre may lie from the middle and still leave the margin.
        // With a frame 357 wide and a picture drawn 100 wide that is 178.5 - 50 - 20 = 108.5,
        // which is less than 160 and so wins.
        const float inside =
            frame->getWidth() / 2 - mode->getBoundingBox().size.width / 2 - kFrameMargin;
        mode->setPosition(window.width / 2 - std::min(kBesideCompass, inside), 384);
    }
    ExLabelBMFont* searching =
        addLabel(this, labels[kSearching], {window.width / 2, 245},
                 {.font = kFontBody, .scale = 9.0F / 7, .color = kTextColor});
    // The dots start at the drawn right edge of the text, so they follow its length in each
    // language.
    addBlinkingDots(this, searching->getBoundingBox().maxX(), 245);
    addCompass(this, 384);
    addCancelButton(frame, kWaitingCancelPriority,
                    {this, &Game1V1ModePlayerWaittingLayer::onResponseCancelButtonClicked});
    return true;
}

void Game1V1ModePlayerWaittingLayer::onResponseCancelButtonClicked() {
    playSound(sounds::kCloseWindow);
    // The delegate is looked up when the animation ends, not at the click. The panel does not
    // remove itself; that is left to the delegate.
    runAction(sequence(shrinkAway(), call(this, [this] {
                           if (cancel_) {
                               cancel_(this);
                           }
                       })));
}

// Filling a room

GamePVPCustomModeMatchingLayer::GamePVPCustomModeMatchingLayer(GameRoomMode mode, int joined)
    : DialogLayer(kMatchingPriority),
      mode_(mode),
      total_(mode == GameRoomMode::SevenPlayers ? 7 : 5),
      joined_(joined) {}

bool GamePVPCustomModeMatchingLayer::onInitDialog() {
    const Size window = winSize();
    const TextList& texts = languageText().getPVCPracticeDojoModeSelectlayerRewardText();
    NineSliceSprite* frame =
        addSearchFrame(this, texts[mode_ == GameRoomMode::SevenPlayers ? kSevenTitle : kFiveTitle]);
    Sprite* back =
        addSprite(frame, "ui_wrenfold_matching_03.png", {frame->getWidth() / 2 - 4, 158});
    bar_ = addNode(frame, engine::ProgressTimer::createBar("ui_wrenfold_matching_02.png"),
                   back->getPosition(), {.z = 2});
    const float barWidth = bar_->getWidth();
    // Draws the dividers between seats, one fewer than the seats. For five seats on a bar 200 wide
    // they stand at -60, -20, 20 and 60 from its middle; z 15 puts them over the filling bar at z
    // 2.
    for (int i = 1; i < total_; ++i) {
        addSprite(frame, "ui_wrenfold_matching_01.png",
                  {back->getPositionX() - barWidth / 2 +
                       barWidth / static_cast<float>(total_) * static_cast<float>(i),
                   back->getPositionY()},
                  {.z = 15});
    }

    ExLabelBMFont* searching = addLabel(this, texts[kGathering], {window.width / 2, 234},
                                        {.font = kFontBody, .color = kTextColor});
    count_ = addNode(this, LabelTTF::create(formatText("(%d/%d)", joined_, total_), "Arial", 20),
                     {}, {.anchor = Point{0, 0.5F}});
    count_->setColor(kTextColor);
    // Moving the text left by half the count's width centres the two as one line. The count and
    // then the dots are placed from the moved text, so this order matters.
    searching->setPositionX(searching->getPositionX() - count_->getDrawnSize().width / 2);
    count_->setPosition(searching->getBoundingBox().maxX(), 234);
    addBlinkingDots(this, count_->getPositionX() + 2 + count_->getDrawnSize().width, 234);
    addCompass(this, 404);
    cancelButton_ = addCancelButton(frame, kMatchingCancelPriority, {this, [this] {
                                                                         if (cancel_) {
                                                                             cancel_(this);
                                                                         }
                                                                     }});

    // Two of five players give 40 percent. The value is kept because the next change animates from
    // it.
    percentage_ =
        std::clamp(100.0F / static_cast<float>(total_) * static_cast<float>(joined_), 0.0F, 100.0F);
    // The bar takes 0.1 s per player present, so two players fill it from empty in 0.2 s.
    bar_->runAction(progressFromTo(static_cast<float>(joined_) * 0.1F, 0, percentage_));
    setCancelEnabled(joined_ != total_);
    return true;
}

// Starts from the previous target, not from where the bar happens to stand: a running animation is
// stopped and the bar set to its end first. Going from two to three of five runs from 40 to 60 in
// 0.3 s.
void GamePVPCustomModeMatchingLayer::showCount(int joined) {
    const float from = percentage_;
    joined_ = joined;
    const float to = 100.0F / static_cast<float>(total_) * static_cast<float>(joined);
    percentage_ = std::clamp(to, 0.0F, 100.0F);
    bar_->stopAllActions();
    bar_->setPercentage(from);
    bar_->runAction(progressFromTo(static_cast<float>(joined) * 0.1F, from, to));
    count_->setString(formatText("(%d/%d)", joined, total_));
}

void GamePVPCustomModeMatchingLayer::playersJoinInRoom(int joined) {
    showCount(joined);
    if (joined == total_) {
        setCancelEnabled(false);
    }
}

// Someone leaving means the room is no longer full, so cancelling is allowed again without
// comparing the count.
void GamePVPCustomModeMatchingLayer::playerExitFromRoom(int joined) {
    showCount(joined);
    setCancelEnabled(true);
}

// Touch and greying change together, so the button never looks usable while it ignores touches.
void GamePVPCustomModeMatchingLayer::setCancelEnabled(bool enabled) {
    cancelButton_->setIsCanTouch(enabled);
    cancelButton_->setIsShowGray(!enabled);
}

void GamePVPCustomModeMatchingLayer::removeThisLayerWhenClickCancelButtonCallBack() {
    // The exchange returns the old value, so a second call during the animation stops here and
    // neither replays the sound nor queues another removal.
    if (std::exchange(closing_, true)) {
        return;
    }
    playSound(sounds::kCloseWindow);
    runAction(sequence(shrinkAway(), removeSelf()));
}

} // namespace grumbleton
