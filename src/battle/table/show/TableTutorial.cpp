/*
 * Turns the numbered operations and dialogue records of a story battle into enabled or disabled
 * controls, playable cards, finger animations and a speech bubble. An operation first disables the
 * buttons and grays the hand, then opens what it calls for, either a guided card play from a table
 * or a single control. A dialogue opens a bubble that closes on a touch, on a reported action or
 * through its quit button, and closing it also clears the marks and reports to the game data.
 * Operation, step and raised drop live in the table's shared guide state, so their order of
 * assignment matters.
 */
#include "battle/table/show/TableTutorial.h"

#include "base/Log.h"
#include "battle/panels/HeroLayer.h"
#include "battle/panels/choices/CardSelectInterface.h"
#include "battle/table/TableFrame.h"
#include "battle/table/TableHost.h"
#include "battle/table/cards/CardZones.h"
#include "battle/table/input/AnswerButtons.h"
#include "battle/table/input/AnswerPrompts.h"
#include "battle/table/input/CardChoices.h"
#include "battle/table/input/DropHalos.h"
#include "battle/table/input/HandMarker.h"
#include "battle/table/input/SpecialCardControl.h"
#include "battle/table/input/Strengthening.h"
#include "battle/table/show/GuideBubble.h"
#include "battle/table/show/GuideMarks.h"
#include "battle/table/show/TableTips.h"
#include "battle/table/talk/BattleTexts.h"
#include "data/GameConfigDataManage.h"
#include "data/ModeTable.h"
#include "data/RPGInitData.h"
#include "foundation/dialogs/DialogLayer.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "widgets/CardSprite.h"

namespace grumbleton {
namespace {

constexpr int kLockPriority = -10;
// Added to the y of the table's centre for a raised hint, so the finger then drags the card to a
// point 85 above the centre.
constexpr float kRaisedDrop = 85;

constexpr int kFirstTask = 1;
// Inclusive: task 13 still gets the panel changes in setTaskId, task 14 does not.
constexpr int kLastTaskWithoutRage = 13;
// Inclusive: outside the festival, task 14 loses the button and task 15 may keep it.
constexpr int kLastTaskWithoutSpecialCards = 14;
constexpr int kFirstAdvancedTask = 40;
constexpr int kHardest = 3;
constexpr int kFarewellDialog = 10005;

/// The operations that are not the play of one kind of card.
enum Operation {
    // These numbers must not also appear in kGuidedPlays, because naviOperation searches that
    // table first and would never reach offerControl for them.
    kPointAtEndTurn = GuideState::kEndTurn,
    kPointAtCancel = 4,
    kPointAtCancelAgain = 6,
    kDragThirdCard = 8,
    kAllowEndTurn = GuideState::kPlayFreely,
    kAllowCancel = 20,
    kAllowAnyCard = GuideState::kAnyCard,
    kPickHandCard = 24,
    kPointAtFirstChoice = 25,
    kPointAtConfirm = 33,
    kPointAtSpecialBeer = 51,
    kPointAtSpecialCards = 58,
    kPointAtNeighbour = 10000,
    kPointAtNeighbourAgain = 10001,
    kPointAtThirdSeat = 10002,
};

constexpr int kDrinkBeer = 3;

/// Whether the finger shows the drag, and to which halo.
enum class Hint { None, NoneRaised, Drag, DragRaised };

struct GuidedPlay {
    int operation;
    CARDDETAILTYPE kind;
    Hint hint;
    // When empty, the guide keeps the step it already has; it is not reset to None.
    std::optional<GuideStep> step = {};
};

constexpr GuideStep kAtOnce = GuideStep::TargetAtOnce;
constexpr GuideStep kAimed = GuideStep::PointAtTarget;

// Looked up by operation, where the first match wins, so each operation may have one row. Row 28,
// for example, makes naviOperation set the step to PointAtTarget and call naviPlayCard(BASH, true,
// true).
constexpr GuidedPlay kGuidedPlays[] = {
    {0, BASH, Hint::Drag, kAtOnce},
    {2, DODGE, Hint::Drag},
    {kDrinkBeer, BEER, Hint::Drag},
    {5, BASH, Hint::DragRaised},
    {7, BEER, Hint::DragRaised},
    {9, DODGE, Hint::DragRaised},
    {10, TOILETPAPER, Hint::Drag},
    {11, TRASH, Hint::Drag},
    {12, RAGEBASH, Hint::DragRaised, kAtOnce},
    {13, RAGEBASH, Hint::DragRaised},
    {15, BLUFF, Hint::Drag},
    {16, SPLASHASHTRAY, Hint::Drag},
    {17, RUMMAGING, Hint::Drag},
    {18, BASH, Hint::None, kAtOnce},
    {21, RAGEBASH, Hint::None, kAtOnce},
    {22, RAGEBASH, Hint::NoneRaised, kAtOnce},
    {26, DODGE, Hint::None},
    {27, BASH, Hint::None, kAimed},
    {28, BASH, Hint::DragRaised, kAimed},
    {29, RAGEBASH, Hint::None},
    {30, RAGEBASH, Hint::DragRaised},
    {31, RAGEBASH, Hint::NoneRaised, kAtOnce},
    {32, PICKPOCKET, Hint::Drag},
    {34, ARMWRESTLING, Hint::Drag},
    {36, BEERFOREVERYONE, Hint::Drag},
    {39, SOOTHE, Hint::Drag},
    {40, PICKPOCKET, Hint::DragRaised},
    {41, SPLASHASHTRAY, Hint::DragRaised},
    {42, DART, Hint::Drag, kAimed},
    {43, LAXATIVE, Hint::Drag},
    {44, BEER, Hint::None},
    {45, RUMMAGING, Hint::Drag},
    {46, ARMWRESTLING, Hint::Drag},
    {47, RAMPAGE, Hint::Drag},
    {48, EXPIREDCLOAKINGDEVICE, Hint::Drag},
    {49, BASH, Hint::Drag, kAtOnce},
    {50, RAGEBASH, Hint::DragRaised, kAtOnce},
    {52, STIMPACK, Hint::Drag},
    {53, COMPANIONCUBE, Hint::Drag},
    {54, STIMPACK, Hint::DragRaised},
    {55, RELEASETHEHOUNDS, Hint::DragRaised},
    {56, BASH, Hint::DragRaised, kAtOnce},
    {57, RAGEBASH, Hint::DragRaised, kAtOnce},
    {59, DODGE, Hint::Drag, GuideStep::SecondDodge},
    {60, TRAY, Hint::Drag},
    {61, BARMANSHANKER, Hint::Drag},
};

// At difficulty 3 a festival never has special cards, and other stories lose them from task 40 on.
// Task 39 at that difficulty still passes the first test and then depends on the flag below.
bool allowsSpecialCards(GameType type, int task, int difficulty) {
    const bool festival = type == GameType::FestivalStory;
    if (difficulty == kHardest && (festival || task >= kFirstAdvancedTask)) {
        return false;
    }
    // The flag is needed in every case; the task number only narrows it further. Task 0 counts as
    // unrestricted, not as an early task.
    return gameData().modes().getLevelClockInfo()->getGameSpecifiedCardBtnClockFlag() &&
           (festival || task == 0 || task > kLastTaskWithoutSpecialCards);
}

/// Nothing when it is a touch that closes the bubble.
std::optional<GuideEvent> closingEventOf(const RPGTaskGuildDialogData& dialog) {
    const auto event = static_cast<GuideEvent>(dialog.getGestureBubbleDeletionCondition());
    // The test relies on CardPlayed and KindPlayed being the lowest and highest enumerators; an
    // event added beyond them would be treated as a touch.
    const bool isAction = event >= GuideEvent::CardPlayed && event <= GuideEvent::KindPlayed;
    if (isAction && dialog.GetRPGTaskGuildType() == RPGTaskGuildType::DialogWithoutWait) {
        return event;
    }
    return {};
}

/// Whether the game host, which may be waiting for the bubble, would never hear of the action. To
/// report one that it knows of could end the wait for the next bubble.
bool goesUnnoticed(GuideEvent event) {
    using enum GuideEvent;
    // An event that is not listed counts as known to the host, so notify closes the bubble for it
    // without calling the host.
    constexpr std::array kLocalActions{SeatClicked,   HealthTipClosed, RageTipClosed,
                                       CardTakenBack, WeaponTipClosed, ArmourTipClosed};
    return std::ranges::count(kLocalActions, event) > 0;
}

} // namespace

TableTutorial::TableTutorial(GameLayer& table)
    : TableComponent(table),
      marks_(std::make_unique<GuideMarks>(table)),
      bubble_(std::make_unique<GuideBubble>(table)) {}

TableTutorial::~TableTutorial() = default;

// The difficulty is read from the host at this moment. The call only takes things away or changes
// them: a later call with another task does not bring the button back.
void TableTutorial::setTaskId(GameType type, int task) {
    state().taskId = task;
    if (!allowsSpecialCards(type, task, host().getDifficultyLevel())) {
        specialCards().removeButton();
    }
    if (type == GameType::FestivalStory || task == 0 || task > kLastTaskWithoutRage) {
        return;
    }
    for (HeroLayer* panel : panels()) {
        if (task == kFirstTask) {
            panel->setNouveauRicheSkin();
        } else {
            frame().setHeroRageImageAndSkillIconUnvisible(panel, false);
        }
    }
    // The pointer is null for every task but the first, so the block is skipped there as well as
    // when the local panel has no role sprite.
    if (Sprite* const role = task == kFirstTask ? localPanel().getRoleInstance() : nullptr) {
        role->setPicture("gameui_icon_playerregion_role_unknow.png");
        role->setVisible(false);
    }
}

void TableTutorial::setOpreationId(int operation) {
    state().guide.operation = operation;
}

// Locking twice adds no second layer. Unlocking has two stages: with a lock present it removes the
// lock and leaves the operation alone, and without one it resets the operation to kFree.
void TableTutorial::naviLocker(bool locked) {
    // The child under this tag is itself the locked state, so there is no separate flag that could
    // disagree with it.
    Node* const lock = layer().getChildByTag(table_tag::kGuideLock);
    if (locked && lock == nullptr) {
        layer().addChild(EventDialogLayer::create(kLockPriority), 0, table_tag::kGuideLock);
    } else if (!locked && lock != nullptr) {
        lock->removeFromParent();
    } else if (!locked) {
        setOpreationId(GuideState::kFree);
    }
}

void TableTutorial::naviOperation(int operation) {
    // Must come before the new operation is stored, since unlocking a table that has no lock
    // resets the operation to kFree.
    naviLocker(false);
    setOpreationId(operation);
    // Everything is switched off first, so that only what the operation enables further down can
    // be used, whatever the previous operation had left on.
    buttons().setConfirmBtnEnable(false);
    buttons().setCancelBtnEnable(false);
    buttons().setDiscardBtnEnable(false);
    buttons().setHeroAbilityEnable(false);
    specialCards().setExCardBtnEnable(false);
    marker().grayOfAll();
    // Only a focused hand card is let go; a focused card from elsewhere keeps the focus.
    const CardSprite* const focus = zones().getFocus();
    if (focus != nullptr && focus->getTempState() == HandCardOrOther::Hand) {
        zones().setFocus(nullptr);
    }

    const auto* const play = std::ranges::find(kGuidedPlays, operation, &GuidedPlay::operation);
    if (play == std::end(kGuidedPlays)) {
        offerControl(operation);
        return;
    }
    GuideState& guide = state().guide;
    // Arm wrestling in a demonstration takes precedence over the table's step, and an empty step
    // falls back to the current one.
    guide.step = play->kind == ARMWRESTLING && isDemonstration() ? GuideStep::WrestleTarget
                                                                 : play->step.value_or(guide.step);
    naviPlayCard(play->kind, play->hint == Hint::Drag || play->hint == Hint::DragRaised,
                 play->hint == Hint::NoneRaised || play->hint == Hint::DragRaised);
    // Asked last, when operation, step and raised drop all belong to the new play.
    if (guide.demandsStrengthening()) {
        halos().displayNomalHaloLocked();
        halos().displayRageHalo();
    }
}

// Makes cards of one kind playable and remembers the kind. Without a drag the cards are offered
// with no finger, as for the rows with Hint::None.
void TableTutorial::naviPlayCard(CARDDETAILTYPE kind, bool drag, bool raised) {
    const bool plainOnly = kind == BEERFOREVERYONE || kind == SOOTHE;
    marker().useableAsEffect(kind, true,
                             plainOnly ? Strengthening::never() : Strengthening::eachCard());
    marker().rememberKind(kind);
    prompts().saveStatus();
    // Stored even when no finger is shown; this flag is all that separates NoneRaised from None.
    state().guide.raisedDrop = raised;
    if (drag) {
        marks_->playDragNaviAnim(zones().getFirstCardByDetail(kind),
                                 winCenter() + Point{0, raised ? kRaisedDrop : 0});
    }
}

// An operation that is not listed does nothing here, which leaves the controls as disabled as
// naviOperation made them.
void TableTutorial::offerControl(int operation) {
    switch (operation) {
    case kPointAtEndTurn:
        pointAt(buttons().discardButton(), {0, -18});
        // Pointing at a button includes enabling it, while the Allow operations enter below and
        // enable it without the finger.
        [[fallthrough]];
    case kAllowEndTurn:
        buttons().setDiscardBtnEnable(true);
        break;
    case kPointAtCancel:
    case kPointAtCancelAgain:
        pointAt(buttons().cancelButton());
        [[fallthrough]];
    case kAllowCancel:
        buttons().setCancelBtnEnable(true);
        break;
    case kPointAtConfirm:
        buttons().setConfirmBtnEnable(true);
        pointAt(buttons().confirmButton());
        break;
    case kDragThirdCard:
        marker().useableOfAll(Strengthening::never());
        // Index 2 is the third card; a hand of two passes null instead of reading past the end.
        marks_->playDragNaviAnim(zones().hand().hasIndex(2) ? zones().hand()[2].get() : nullptr,
                                 winCenter());
        break;
    case kAllowAnyCard:
        marker().useableOfAll(Strengthening::never());
        break;
    case kPickHandCard:
        // The popup is looked up again after the 0.6 seconds, so jiaocheng has to cope with it
        // being absent by then.
        layer().runAfter(0.6F, {this, &TableTutorial::jiaocheng});
        break;
    case kPointAtFirstChoice:
        if (const CardSelectInterface* const popup = choices().cardPopup()) {
            const ArrayList<CardSprite*> cards = popup->getCardSelectIconList();
            // An empty list gives null, which pointAt ignores.
            pointAt(cards.empty() ? nullptr : cards.front());
        }
        break;
    case kPointAtSpecialBeer:
    case kPointAtSpecialCards:
        // Operation 51 leads to OpenSpecialCards and 58 to FreeSpecialCard; the button and the
        // finger are the same for both.
        state().guide.step = operation == kPointAtSpecialBeer ? GuideStep::OpenSpecialCards
                                                              : GuideStep::FreeSpecialCard;
        specialCards().setExCardBtnEnable(true);
        pointAt(specialCards().button());
        break;
    case kPointAtNeighbour:
    case kPointAtNeighbourAgain:
        pointAtSeat(1);
        break;
    case kPointAtThirdSeat:
        // Takes the highlight from the two nearer seats before the finger goes to seat 3. Either
        // seat may have no panel.
        for (const int seat : {1, 2}) {
            if (HeroLayer* const panel = heroBySeat(seat)) {
                panel->setHighLight(false, state().localRole);
            }
        }
        pointAtSeat(3);
        break;
    default:
        break;
    }
}

// The step is cleared even if the seat has no panel and no finger appears.
void TableTutorial::pointAtSeat(int seat) {
    pointAt(heroBySeat(seat), {0, -50});
    state().guide.step = GuideStep::None;
}

// Accepts null, so callers can pass the result of a lookup unchecked. The offset is added after
// the target's position has been converted.
void TableTutorial::pointAt(const Node* target, Point offset) {
    if (target != nullptr) {
        playTouchNaviAnim(invertPosition(target) + offset);
    }
}

// Limits a card selection to the first hand card. It does nothing without a popup or when the
// popup offers no hand cards, so the uses of front() below are valid.
void TableTutorial::jiaocheng() {
    CardSelectInterface* const popup = choices().cardPopup();
    if (popup == nullptr || popup->getHandCardSelectIconList().empty()) {
        return;
    }
    const ArrayList<CardSprite*> handCards = popup->getHandCardSelectIconList();
    ArrayList<CardSprite*> cards = popup->getCardSelectIconList();
    cards.addAll(handCards);
    for (CardSprite* card : cards) {
        // Compares pointers, not kinds, so a second card of the same kind stays locked. With two
        // other cards and three hand cards, five are visited and one remains touchable.
        card->setIsCanTouch(card == handCards.front());
    }
    naviGuideArrow(invertPosition(handCards.front()) + Point{30, 120}, 1, 180, true);
    pointAt(handCards.front());
    state().guide.step = GuideStep::PickHandCard;
    popup->setGuideLockFlag(true);
}

void TableTutorial::RpgGuide203() {
    // The row for kDrinkBeer has no step of its own, so without this reset naviOperation would
    // carry over the step of the special card.
    state().guide.step = GuideStep::None;
    naviOperation(kDrinkBeer);
}

// Goes straight to naviPlayCard, so the operation, the step and the buttons stay as they are.
void TableTutorial::tutorialToDelayAFlash() {
    naviPlayCard(DODGE, true, false);
}

// A missing task and an unknown id are treated alike: the host is told that the dialogue has
// closed, since no bubble will open to report it later.
void TableTutorial::naviDialogue(const RPGInitData* task, int seat, int dialogId) {
    const RPGTaskGuildDialogData* const dialog =
        task != nullptr ? task->getRPGGuildDialogDataAsID(dialogId) : nullptr;
    if (dialog == nullptr) {
        logWarning("The task has no dialogue {}", dialogId);
        host().funcPlayerCloseNaviLog();
        return;
    }
    naviDialogue(*dialog, seat);
}

void TableTutorial::naviDialogue(const RPGTaskGuildDialogData& dialog, int seat) {
    dialogId_ = dialog.getID();
    // Any finger goes first, and with it its operation; then the lock, so that the new bubble
    // starts on an unlocked table.
    delNaviAnim();
    naviLocker(false);
    HeroLayer& speaker = heroBySeat(seat) != nullptr ? *heroBySeat(seat) : localPanel();
    bubble_->open(speaker, dialog.getDialogueTxt());
    // Event and parameter are both replaced for each dialogue, so what the previous bubble was
    // waiting for cannot close this one.
    closingEvent_ = closingEventOf(dialog);
    closingParameter_ = dialog.getGestureBubbleConditionParameter();
    if (state().taskId == kFirstTask && dialogId_ == kFarewellDialog) {
        texts().del_TipMsg();
        bubble_->addQuitButton();
    } else if (!closingEvent_) {
        bubble_->awaitTouch({this, &TableTutorial::finishDialogue});
    }
    // Depends on the closing event alone, so the farewell with its quit button gets the shadow too
    // unless an action closes it.
    if (!closingEvent_) {
        bubble_->addShadow(speaker);
    }

    const int shownKind = dialog.getBigCardType();
    // Numbers outside the range from 0 to ANYCARD - 1 become ANYCARD before the cast, so -1 shows
    // up as ANYCARD in both calls below.
    const auto kind =
        shownKind >= 0 && shownKind < ANYCARD ? static_cast<CARDDETAILTYPE>(shownKind) : ANYCARD;
    marks_->CourseShowCard(kind, false);
    marks_->showGesture(dialog.getGestureType(), kind);
}

// An empty closing event equals no event, so without a waiting bubble this returns false. A caller
// that omits the parameter matches any: if the bubble waits for SeatClicked with 2, then 3 is
// refused, while 2 or no parameter closes it.
bool TableTutorial::notify(GuideEvent event, std::optional<int> parameter) {
    if (closingEvent_ != event || parameter.value_or(closingParameter_) != closingParameter_) {
        return false;
    }
    if (goesUnnoticed(event)) {
        host().funcPlayerCloseNaviLog();
    }
    closeNaviLog();
    return true;
}

void TableTutorial::finishDialogue() {
    host().funcPlayerCloseNaviLog();
    closeNaviLog();
}

void TableTutorial::closeNaviLog() {
    // Cleared first, so a repeated report of the same action finds nothing waiting and returns
    // false.
    closingEvent_.reset();
    naviLocker(false);
    bubble_->close();
    marks_->clear();
    tips().delCardDescirbWindow();
    for (const int tag : {table_tag::kRoleMarkers, table_tag::kSkillTip, table_tag::kEquipmentTip,
                          table_tag::kRageTip}) {
        layer().removeChildByTag(tag);
    }
    // The event's fields are 16 bits wide; 10005 fits, while anything above 65535 would wrap
    // around.
    const auto field = [](int value) { return static_cast<std::uint16_t>(value); };
    gameData().handleSynchronizeCurrentPlayerOperatingInfoEvent(
        PlayerOperation::TutorialLogClosed, field(dialogId_), 0, field(host().getStage()),
        field(host().getTask()), field(host().getDifficultyLevel()));
}

void TableTutorial::playTouchNaviAnim(Point point) {
    marks_->playTouchNaviAnim(point);
}

bool TableTutorial::isGuidingDrag() const {
    return marks_->isGuidingDrag();
}

// Without a finger on the table the operation is left untouched.
void TableTutorial::delNaviAnim() {
    if (hasFinger()) {
        layer().removeChildByTag(table_tag::kGuideFinger);
        setOpreationId(GuideState::kFree);
    }
}

void TableTutorial::naviGuideArrow(Point point, float scale, float rotation, bool flipped) {
    marks_->naviGuideArrow(point, scale, rotation, flipped);
}

void TableTutorial::removeGuideMarks() {
    marks_->clear();
}

} // namespace grumbleton
