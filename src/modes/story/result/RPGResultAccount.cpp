/*
 * Builds the result screen of a story task and times the entry of its parts. After a win the stars
 * are stamped, flyNewStars sends the new ones to the track, and onFlightsOver either lets the
 * buttons in or first shows a milestone, whose OK lets them in. After a loss the suggestions and
 * buttons come on fixed delays. Buttons start at scale 0 and pass through popIn, which ends in
 * funcCallSetNodeVisiable, where they become touchable. The profile already holds this game's
 * stars, so the earlier total is found by subtraction.
 */
#include "modes/story/result/RPGResultAccount.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "app/SceneRouter.h"
#include "app/dialogs/IloveLayer.h"
#include "base/Random48.h"
#include "base/Text.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/StoryTable.h"
#include "data/UnitTexts.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "modes/results/GuideCard.h"
#include "modes/results/ResultBoard.h"
#include "modes/story/StoryLayout.h"
#include "modes/story/result/StarTrack.h"
#include "modes/story/result/TaskStars.h"
#include "net/ProgressionMessages.h"
#include "widgets/celebrations/GameHeroOrModeAnimationLayer.h"

namespace grumbleton {
namespace {

constexpr const char* kVictoryRow = "cmalhuywe";
constexpr const char* kDefeatRow = "efileqcfsn";
constexpr int kBlockerPriority = -100;
// Has to stay ahead of kBlockerPriority: the blocker lies under the whole screen, and the buttons
// must still receive their touches.
constexpr int kButtonPriority = -101;
/// A caption keeps off the rim of its button's face: half of this on each side.
constexpr float kCaptionMargin = 28;
constexpr int kBlockerTag = 1;
constexpr int kStarsTag = 10;
constexpr int kSparkleTag = 2003;
/// Of the outline that the particles draw.
constexpr Size kSparkleSize{170, 60};
// Index in the main menu's label list of the text for difficulty 0; difficulty 2 therefore reads
// text 37.
constexpr std::size_t kFirstDifficultyText = 35;
constexpr float kBackdropFade = 0.2F;
constexpr float kStampDelay = 0.48F;
/// When the buttons come that wait for no flight.
constexpr float kButtonsDelay = 2.2F;

/// The rating prompt may appear from this task on.
constexpr int kPraiseStage = 4;
constexpr int kPraiseTask = 6;

/// From the middle of the window.
constexpr StarTrack::tempstarAttribute kFlights[] = {
    {2, {-140, -85}}, {2.7F, {0, -70}}, {2, {140, -85}}};

// One card of the defeat screen. x is its distance from the middle of the window, mode selects the
// number of stars it needs, and lockRows are the pictures laid over its button while it is locked.
struct Suggestion {
    GuideCard::Kind kind;
    float x;
    RPGUnlockGameModeEnum mode;
    std::array<const char*, 3> lockRows;
};
constexpr Suggestion kSuggestions[] = {
    {GuideCard::Kind::Academy,
     -100,
     RPGUnlockGameModeEnum::Academy,
     {"dvtbkbweu", "omxvqofrwr", "yhdndyksei"}},
    {GuideCard::Kind::SpecialCards,
     100,
     RPGUnlockGameModeEnum::SpecialCards,
     {"vrddqctvu", "dktmqviprq", "okwlysihrc"}},
};

// Takes both conditions: the card is on offer and the stars suffice. If a mode needs 30 stars, 30
// open it and 29 do not. The stars counted are those of GameType::Story, whatever game type the
// result belongs to.
bool isOpen(const Suggestion& suggestion) {
    const StoryTable& story = gameData().story();
    return GuideCard::offered().contains(suggestion.kind) &&
           story.starCount(GameType::Story) >=
               story.getSpecifiedGameModeNeedRPGStarNumber(suggestion.mode);
}

// Expects a picture whose opacity the caller has set to 0. It waits 0.48 s, fades in while scaling
// to 1.4 for 0.2 s, and settles at finalScale in another 0.06 s, so it stands after 0.74 s.
Action stampIn(float finalScale) {
    return sequence(delay(kStampDelay), spawn(scaleTo(0.2F, 1.4F), fadeTo(0.2F, 255)),
                    scaleTo(0.06F, finalScale));
}

/// A caption too long for its button shrinks, and the other captions of the row with it, so
/// that the row reads at one size.
void fitCaptions(const std::vector<ClickableButtonSprite*>& row) {
    // Starting from 1 means that captions can shrink but not grow. With buttons 200 wide the room
    // is 172: a caption 215 wide gives 0.8 and one 100 wide gives 1.72, so the whole row is
    // multiplied by 0.8.
    float factor = 1;
    for (const ClickableButtonSprite* button : row) {
        // The content size does not depend on the button's own scale, which is still 0 when a row
        // is fitted.
        const float room = button->getContentSize().width - kCaptionMargin;
        factor = std::min(factor, room / button->getLabel()->getDrawnSize().width);
    }
    // Needs a second pass, because the factor is known only once the whole row is measured.
    // Multiplying keeps the differences in scale that the captions already had.
    for (const ClickableButtonSprite* button : row) {
        button->getLabel()->setScale(button->getLabel()->getScale() * factor);
    }
}

} // namespace

RPGResultAccount::RPGResultAccount(int /*heroId*/, bool isWin, int stage, int task, int difficulty,
                                   GameType gameType, bool newFirst, bool newSecond, bool newThird,
                                   NodeCallback praise)
    : isWin_(isWin),
      stage_(stage),
      task_(task),
      difficulty_(difficulty),
      gameType_(gameType),
      isNew_{newFirst, newSecond, newThird},
      praise_(std::move(praise)) {}

bool RPGResultAccount::init() {
    addBackdrop();
    if (isWin_) {
        initWinUI();
    } else {
        initLoseUI();
    }
    return true;
}

void RPGResultAccount::registClickButtonEventListener(NodeCallback again, NodeCallback menu,
                                                      NodeCallback next) {
    again_ = std::move(again);
    menu_ = std::move(menu);
    next_ = std::move(next);
}

void RPGResultAccount::registerToSeeBtnSpriteClickEndDelegate(NodeCallback callback) {
    toSee_ = std::move(callback);
}

void RPGResultAccount::registexitGameGoToGuideEvent(NodeCallback callback) {
    goToGuide_ = std::move(callback);
}

// The total from the profile, this game's new stars included.
int RPGResultAccount::starsHeld() const {
    return playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
        gameType_);
}

int RPGResultAccount::newStarCount() const {
    return static_cast<int>(std::ranges::count(isNew_, true));
}

void RPGResultAccount::addBackdrop() {
    addChild(ColorLayer::create({kBlack, isWin_ ? 230 : 150}));
    addChild(EventDialogLayer::create(kBlockerPriority), 0, kBlockerTag);
    addResultBackground(this, kBackdropFade);
    if (isWin_) {
        // The rays wait as long as the picture does in stampIn, so they light up while it is being
        // stamped.
        addVictoryRays(this, winCenter() - Point{0, 50})
            ->runAction(sequence(delay(kStampDelay), fadeTo(0.08F, 255)));
    }
    addFloodlights(this, isWin_, winCenter().y + (isWin_ ? 61.0F : 0.0F), kBackdropFade);
}

void RPGResultAccount::addTitle(const std::string& text, int z) {
    addLabel(this, text, {winCenter().x, winHeight() - 160}, {.scale = 2.2F, .z = z});
}

// Victory

void RPGResultAccount::initWinUI() {
    const auto text = kFirstDifficultyText + static_cast<std::size_t>(difficulty_);
    addTitle(
        fmt::format("{}-{} {}", stage_, task_, languageText().getMainMenuLayerLabelInfo()[text]),
        1);
    // Hidden at first, since stampIn animates nothing during its delay and the picture would
    // otherwise stand there from the start.
    Sprite* picture = addRowSprite(this, kVictoryRow, winCenter());
    picture->setOpacity(0);
    picture->runAction(stampIn(1.55F));

    const auto holds = [this](int star) { return holdsStar(gameType_, stage_, task_, star); };
    const TaskStars* stars =
        addChildAt(TaskStars::create(TaskStars::Flags{holds(1), holds(2), holds(3)}, isNew_),
                   winCenter() + Point{0, 61}, 0, kStarsTag);
    // The track starts from the total before this game: with 12 stars held and 2 of them new it
    // starts at 10, and the flights count it up again. The lower bound of 0 covers a profile that
    // holds fewer stars than the flags announce.
    track_ =
        addChild(StarTrack::create(gameType_, std::max(starsHeld() - newStarCount(), 0), true), 1);
    // The flights wait until the row of stars has played its own animation.
    if (newStarCount() > 0) {
        scheduleOnce(&RPGResultAccount::flyNewStars, stars->getDuration());
    }

    ClickableButtonSprite* menu = addButton("gaekfxptd", ResultButtonText::Return);
    menu->setTag(kMenuTag);
    ClickableButtonSprite* again = addButton("fawvvimovp", ResultButtonText::Again);
    again->setTag(kAgainTag);
    ClickableButtonSprite* next = addButton("ffjpjolpbo", ResultButtonText::Next);
    next->setZOrder(1);
    fitCaptions({menu, again, next});
    if (!isNew_[0] && !isNew_[1]) {
        popInVictoryButtons(kButtonsDelay);
    }
}

void RPGResultAccount::flyNewStars() {
    std::deque<StarTrack::tempstarAttribute> flights;
    // A star's index also selects its flight, so kFlights keeps the order of isNew_. If the first
    // and third stars are new, two flights are queued, from the left and from the right; both
    // starting points are turned into window positions here.
    for (std::size_t star = 0; star < isNew_.size(); ++star) {
        if (isNew_[star]) {
            flights.push_back({kFlights[star].scale, winCenter() + kFlights[star].start});
        }
    }
    track_->fly(std::move(flights), {this, &RPGResultAccount::onFlightsOver});
}

// A null milestone means that no flight reached a reward. Otherwise the buttons stay hidden behind
// the popup until its OK button calls onMinssonInfoLayerOKButtonClicked; its other button leads to
// toSee_.
void RPGResultAccount::onFlightsOver(const RPGUnlockRewardInfo* milestone) {
    if (milestone == nullptr) {
        popInVictoryButtons(0.5F);
        return;
    }
    Node* const popup =
        addChild(GameHeroOrModeAnimationLayer::create(
                     {this, &RPGResultAccount::onMinssonInfoLayerOKButtonClicked},
                     {this, &RPGResultAccount::onMinssonInfoToHaveALook}, milestone),
                 kPopupZ);
    // Where the manual is not offered, the popup loses the button that would lead there.
    if (!SceneRouter::shared().offersManual) {
        popup->removeChildByTag(GameHeroOrModeAnimationLayer::kLookAtHero);
    }
}

void RPGResultAccount::onMinssonInfoLayerOKButtonClicked() {
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        PlayerOperation::StoryMissionPageConfirmed, OperationReport::kCompleted, 0, stage_, task_,
        difficulty_);
    popInVictoryButtons(0.1F);
}

void RPGResultAccount::popInVictoryButtons(float wait) {
    // Finds the buttons by tag, which is why initWinUI tags two of them itself; the next button
    // gets its tag in addButton.
    for (const int tag : {kMenuTag, kAgainTag, kNextTag}) {
        popIn(getChildByTag<ClickableButtonSprite>(tag), wait);
    }
}

// Defeat

void RPGResultAccount::initLoseUI() {
    addTitle(labelledText(trim(languageText().getRPGlevel()), fmt::format("{}-{}", stage_, task_)),
             100);
    // A loss brings no new stars, so the track shows the held total as it is and nothing flies.
    // The false hides the places past the last star.
    track_ = addChild(StarTrack::create(gameType_, starsHeld(), false), 1);
    addSuggestions();
    Sprite* picture = addRowSprite(this, kDefeatRow, winCenter());
    picture->setOpacity(0);
    // Starts larger than the 1.4 that stampIn scales to first, so the picture comes down onto the
    // screen and then grows slightly to 1.5.
    picture->setScale(2.5F);
    picture->runAction(stampIn(1.5F));
    addDefeatButtons();
}

void RPGResultAccount::addSuggestions() {
    for (const Suggestion& suggestion : kSuggestions) {
        GuideCard* card =
            addChildAt(GuideCard::create(suggestion.kind, kButtonPriority,
                                         NodeCallback(this, &RPGResultAccount::exitGameGoToGuide)),
                       winCenter() + Point{suggestion.x, -100});
        card->popIn(1, 0.8F);
        // A locked card still pops in with the others; it is locked and covered with the greyed
        // pictures of lockRows.
        if (!isOpen(suggestion)) {
            card->lock();
            Node* button = card->getButton();
            for (const char* row : suggestion.lockRows) {
                addRowSprite(button, row, button->getContentCenter(), 3)->setColor({200, 200, 200});
            }
        }
    }
}

void RPGResultAccount::addDefeatButtons() {
    ClickableButtonSprite* again = addButton("szzwlvge", ResultButtonText::Again, -1);
    ClickableButtonSprite* menu = addButton("hajscchkpi", ResultButtonText::Return, 1);
    std::vector<ClickableButtonSprite*> row{again, menu};
    // A loss normally leaves two buttons, side by side around the middle. If the following task
    // was won before, the player may go on all the same: the menu button moves to the middle, the
    // again button to 150 left of it, and a next button joins them.
    if (isFollowingTaskWon()) {
        menu->setPosition(winCenter().x, menu->getHeight() / 2 + 30);
        again->setPosition(winCenter().x - 150, again->getHeight() / 2 + 30);
        row.push_back(addButton("kiczfrlwym", ResultButtonText::Next));
        popIn(row.back(), kButtonsDelay);
    }
    // Called after the optional third button has joined the row, so that its caption counts too.
    fitCaptions(row);
    popIn(again, 1.6F);
    popIn(menu, 1.7F);
}

// The following task is the next one of this stage or the first of the next stage. After 2-10 it
// asks for the first star of 2-11 and of 3-1; a task that is not on the map has no stars, so the
// wrong guess simply fails.
bool RPGResultAccount::isFollowingTaskWon() const {
    return hasNextTask() &&
           (holdsStar(gameType_, stage_, task_ + 1, 1) || holdsStar(gameType_, stage_ + 1, 1, 1));
}

void RPGResultAccount::exitGameGoToGuide(Node* button) {
    playSound(sounds::kButton);
    goToGuide_(button);
    // Comes after the callback, since removal may destroy this layer together with the button and
    // the callback.
    removeFromParent();
}

// Buttons

ClickableButtonSprite* RPGResultAccount::addButton(const char* row, ResultButtonText text,
                                                   float halfWidths) {
    // The text alone selects the handler: whatever is neither Next nor Again leaves through
    // exitGame.
    const bool isNext = text == ResultButtonText::Next;
    const auto click = isNext                            ? &RPGResultAccount::nextGame
                       : text == ResultButtonText::Again ? &RPGResultAccount::restartGame
                                                         : &RPGResultAccount::exitGame;
    ClickableButtonSprite* button =
        createResultButton(rowPicture(row), text, kButtonPriority, {this, click});
    // halfWidths counts in half buttons from the middle. For a button 200 wide, -1 puts its centre
    // 100 to the left, so its right edge meets the middle; 0 centres it. The height of half a
    // button sets it on the window's lower edge.
    const Point half = button->getContentCenter();
    addByRow(this, button, row, {winCenter().x + halfWidths * half.x, half.y}, 0,
             isNext ? kNextTag : kNoTag);
    button->setScale(0);
    return button;
}

void RPGResultAccount::popIn(ClickableButtonSprite* button, float wait) {
    popInResultButton(button, wait, {this, &RPGResultAccount::funcCallSetNodeVisiable});
}

bool RPGResultAccount::hasNextTask() const {
    int stage = 0;
    int task = 0;
    // The two numbers are thrown away; the return value alone says whether there is a next task.
    return storyMap(gameType_).getNextStageIDAndTaskID(stage_, task_, &stage, &task);
}

// Runs at the end of each button's pop-in, so one screen may ask for the rating prompt several
// times. The check for kPraiseTag in isPraiseDue keeps a second prompt from lying over the first.
void RPGResultAccount::funcCallSetNodeVisiable(Node* node) {
    if (praise_ && isPraiseDue()) {
        addChildAt(IloveLayer::createGiveMeAScore(), winCenter(), kPopupZ, kPraiseTag)
            ->registeryesBtnClickedDelegate(praise_);
    }
    auto* button = static_cast<ClickableButtonSprite*>(node);
    const bool isNext = button->getTag() == kNextTag;
    // Without a next task the button turns grey and the early return leaves it untouchable.
    if (isNext && !hasNextTask()) {
        button->setIsShowGray(true);
        return;
    }
    button->setIsCanTouch(true);
    // The tag check keeps a second set of particles off the same button.
    if (isNext && gameType_ != GameType::FestivalStory && getChildByTag(kSparkleTag) == nullptr) {
        Node* sparkle =
            addParticles(this, "particle_heroskill_activation2.plist", button->getPosition(), 2);
        // Read now that the button has reached its scale, because the bounding box includes it. A
        // button drawn 204 by 72 stretches the particles by 204 / 170 = 1.2 and 72 / 60 = 1.2.
        const Size outline = button->getBoundingBox().size;
        sparkle->setScale(outline.width / kSparkleSize.width, outline.height / kSparkleSize.height);
        sparkle->setTag(kSparkleTag);
    }
}

bool RPGResultAccount::isPraiseDue() const {
    using Praise = ClientSendPraiseInfoRequest;
    // A set bit for the story battle rules the prompt out for good, before any chance is drawn.
    const int flags = playerInfo().getMarkCurrentWhetherServerSendPraiseEmailOrGradedEmailFlag();
    if ((flags & Praise::flagOf(Praise::Place::StoryBattle)) != 0 ||
        getChildByTag(kPraiseTag) != nullptr) {
        return false;
    }
    // On this very task no chance is involved: the prompt is due if the first task of the next
    // stage exists and is still closed.
    if (stage_ == kPraiseStage && task_ == kPraiseTask) {
        const RPGTaskInfo* following = storyMap(gameType_).getTaskInfoByID(kPraiseStage + 1, 1);
        return following != nullptr && !following->getIsOpened();
    }
    // Earlier stages stop at the first condition and draw no random number. In later stages a game
    // that won a new star has the better odds.
    return stage_ > kPraiseStage &&
           Random48::shared().scaledBelow(100) <= (newStarCount() > 0 ? 30 : 10);
}

} // namespace grumbleton
