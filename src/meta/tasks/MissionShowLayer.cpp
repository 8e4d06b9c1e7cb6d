/*
 * Draws the daily tasks as a row of cards and passes their button presses on to whoever opened the
 * dialog. The dialog builds its cards in init and hands each of them relays, which note the
 * touched card and then call the dialog's own callbacks; the queries about the current task and
 * its rewards answer for that noted card. A card builds all its children from its mission in one
 * go, and a swap throws them away and builds them again. Reward positions are kept in card space
 * and become world positions only when the dialog is asked for them.
 */
#include "meta/tasks/MissionShowLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameTables.h"
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/tasks/TaskRules.h"
#include "model/Currency.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

constexpr int kButtonPriority = -12;
constexpr float kTurnSeconds = 0.3F;
constexpr Color kDoneRed{142, 4, 4};
constexpr const char* kNamePlate = "gameui_playrecord_promptbg.png";
/// The plate's band fades out over this share of its picture's width at either end, inside the
/// corners that its nine slices keep, which are a third of the picture each.
constexpr float kNamePlateFade = 0.16F;
constexpr float kNamePlateCorner = 1.0F / 3;
/// Between the name and the faded ends of its plate.
constexpr float kNamePlatePadding = 4;
constexpr float kNameLeft = 55;
constexpr float kRefreshScale = 1.25F;
constexpr float kNameToRefreshGap = 4;
constexpr Color kStampInk{76, 28, 9};
constexpr Color kVipYellow{255, 222, 0};
constexpr int kSwapTextIndex = 13;
/// Between a reward's icon and its amount, and between the amount and the card's edge.
constexpr float kAmountGap = 6;
constexpr float kAmountRim = 14;
/// The count follows the caption as its own word: a space's breadth apart in every language.
constexpr float kSwapCountGap = 6;

// Ties a task's reward kind to its icon on the card and to the kind that the reward entries carry.
struct RewardLook {
    RewardStruct::Kind kind;
    const char* icon;
    GameRewardType presentation;
};

// The card has icons for these only.
constexpr RewardLook kRewardLooks[] = {
    {RewardStruct::Kind::Gold, "ui_icon_softcurrencybig.png", GameRewardType::Gold},
    {RewardStruct::Kind::Diamonds, "ui_icon_hardcurrencybig.png", GameRewardType::Diamonds},
    {RewardStruct::Kind::MasterPoints, "ui_icon_lordpoint.png", GameRewardType::MasterPoints},
};

} // namespace

// A fraction, as 0.25 for a quarter more. The cards, the dialog's plate and the granting of the
// reward all take it from here, so what is shown and what is granted rest on the same figure.
float dailyTaskVipBonus() {
    return gameData()
        .standing()
        .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(
            playerInfo().getPlayerCurrentVIPGradeValue())
        .getDailyTaskRewardAdditionPercentage();
}

// A card

GameMissionSprite::GameMissionSprite(GameMissionInfo* mission, bool canRefresh)
    : Sprite("ui_frame_secondpopup_01.png"), mission_(mission), canRefresh_(canRefresh) {}

bool GameMissionSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    // The children are built here, before the owner has registered any callback; that is why the
    // buttons look their callback up when clicked and do not copy it now.
    updateGameMissionSprite();
    return true;
}

void GameMissionSprite::registerGameMissionQuickEnterButtonClickedResponseDelegate(
    NodeCallback quick, NodeCallback refresh) {
    onQuick_ = std::move(quick);
    onRefresh_ = std::move(refresh);
}

void GameMissionSprite::addNamePlate(ExLabelBMFont* name, float room) {
    // The white name reads on a dark plate over the card's parchment, within the plate's solid
    // band; the plate reaches as far left of the name as the name may reach before the card's
    // right edge, so a long name is narrowed, and only then shrunk, to that room.
    fitNameToPlate(name, {room, lineHeight(name->getFntFile(), name->getScaleY())});
    const Size drawn = name->getDrawnSize();
    // The plate is made without size or place, since both follow from the name as drawn after
    // fitting.
    NineSliceSprite* plate = addPanel(this, kNamePlate, {}, {});
    const float picture = plate->getDisplayFrame()->getOriginalSize().width;
    const float solid = drawn.width + 2 * kNamePlatePadding;
    // Below twice its corners' width the plate squeezes its corners, and its fades with them.
    float width = solid + 2 * kNamePlateFade * picture;
    // With a picture 100 wide, a name drawn 100 wide needs 108 solid and gets a plate of 140. A
    // name of 20 needs 28, and 28 + 32 = 60 is below the limit of about 67; there the fades take
    // 0.48 of the whole width, so the plate becomes 28 / 0.52, about 54.
    if (width < 2 * kNamePlateCorner * picture) {
        width = solid / (1 - kNamePlateFade / kNamePlateCorner);
    }
    plate->setPreferredSize({width, drawn.height + 4});
    // The name is anchored at its left end and the plate at its middle, hence the shift by half
    // the drawn width.
    plate->setPosition(name->getPosition() + Point{drawn.width / 2, 0});
}

// Builds the whole card from mission_ and canRefresh_. It expects a card without children, so a
// rebuild has to clear them first.
void GameMissionSprite::updateGameMissionSprite() {
    const float width = getWidth();
    const float height = getHeight();
    GameBtnSpriteEffect* refresh = nullptr;
    float nameEnd = width - 15;
    // The swap button is created early because its width limits the name, but it joins the card
    // only further down, after the other parts.
    if (canRefresh_ && mission_->getTaskCompleteStatus() == GameMissionInfo::kOpen) {
        refresh = GameBtnSpriteEffect::create("u_button_devilstower_herocha.png", "", false,
                                              kButtonPriority, true);
        // The swap button overhangs the top right corner, and the name ends before it.
        nameEnd = width + 5 - refresh->getWidth() * (0.5F + kRefreshScale / 2) - kNameToRefreshGap;
    }
    ExLabelBMFont* name =
        addLabel(this, mission_->getMissionName(), {kNameLeft, 0},
                 {.font = kFontBody, .scale = 0.9286F, .anchor = {0, 0.5F}, .z = 1});
    name->setPositionY(height - name->getHeight() * 0.9286F - 3);
    // The plate takes its place from the name, so the name must be at its final height by now. On
    // a card 300 wide without a swap button the name may end at min(285, 245) = 245, which leaves
    // it 190 from its left end at 55. With a swap button 60 wide, nameEnd is 305 - 67.5 - 4 =
    // 233.5 and the room 178.5.
    addNamePlate(name, std::min(nameEnd, width - kNameLeft) - kNameLeft);

    Sprite* holder = addSprite(this, "ui_goldbg.png", {width / 2 - 10, height / 2 - 37},
                               {.tag = kRewardHolderTag});
    // Only the well's own picture is hidden; it still serves as the origin for the icon and the
    // amounts, and later carries the stamp.
    holder->setOpacity(0);
    showMissionRewardType(holder);

    addLabel(this, mission_->getMissionDescribeInfo(), {width / 2, height * 0.75F - 10},
             {.font = kFontBody,
              .scale = 0.964F,
              .color = kBlack,
              .width = width - 60,
              .alignment = TextAlignment::Center,
              .fitHeight = 80})
        ->setBalancedLines(true);
    addProgress();
    addActionButton();

    if (refresh != nullptr) {
        // onRefresh_ is read at the click, so a callback registered after the card was built is
        // the one that runs.
        refresh->registSubButtonClickDelegate([this](Node*) { onRefresh_(this); });
        refreshButton_ =
            addNode(this, refresh,
                    {width - refresh->getWidth() / 2 + 5, height - refresh->getHeight() / 2 + 10},
                    {.scale = kRefreshScale});
    }
    // A reward already taken is shown by building the card as usual and then stamping it. This has
    // to come last, as the stamping finds the reward well, the done text and the button by their
    // tags.
    if (mission_->getCurrentGameMissionWhetherSubmittedFlag() == GameMissionInfo::kSubmitted) {
        updateCurrentGameTaskSpriteWhenDailyMissionSubmitsucceed();
    }
}

// Lays out the icon and amounts of each reward that has a look, and records the same rewards in
// rewards_ for the animation that follows a claim.
void GameMissionSprite::showMissionRewardType(Node* holder) {
    // The card may be rebuilt for another task, whose rewards must not join those of the old one.
    rewards_.clear();
    const float bonus = dailyTaskVipBonus();
    const Point centre = holder->getContentCenter();
    for (const RewardStruct& reward : mission_->getSignleMissionRewardinfoList()) {
        const auto look = std::ranges::find(kRewardLooks, reward.kind, &RewardLook::kind);
        if (look == std::end(kRewardLooks)) {
            continue; // Experience, portraits and heroes have no icon here.
        }
        Sprite* icon = addSprite(holder, look->icon, centre + Point{-30, 38}, {.scale = 2});
        // A negative value is shown and recorded as 0.
        const int amount = std::max(reward.value, 0);
        // The holder is an invisible well no wider than the icon: the amounts stand on the card
        // beside it, the VIP bonus above the base amount with a gap between the two lines. The
        // holder lies on the card, which a swap rebuilds while it stands edge on, collapsed.
        const auto onCard = [holder](Point inHolder) {
            return holder->getNodeToParentTransform().apply(inHolder);
        };
        // An amount stands clear of the icon's right edge and within the card's.
        const float clearOfIcon = onCard({icon->getBoundingBox().maxX() + kAmountGap, 0}).x;
        const auto addAmount = [&](int value, Point inHolder, float scale, Color color) {
            ExLabelBMFont* label = addLabel(this, fmt::format("+{}", value), onCard(inHolder),
                                            {.font = kFontAmount, .scale = scale, .color = color});
            // The label may be as wide as the strip between the icon and the card's rim; a wider
            // one is scaled down to it.
            label->shrinkToFit(getWidth() - kAmountRim - clearOfIcon);
            // The label is placed by its middle: with the icon's clearance ending at 150 and a
            // label drawn 80 wide, the middle goes no further left than 190. It must follow the
            // shrinking, which changes the drawn width.
            label->setPositionX(
                std::max(label->getPositionX(), clearOfIcon + label->getDrawnSize().width / 2));
        };
        // Master points get no VIP bonus, so they are drawn as a single line, like every reward of
        // a player without one.
        if (bonus == 0 || reward.kind == RewardStruct::Kind::MasterPoints) {
            addAmount(amount, centre + Point{45, 33}, 1.25F, kWhite);
        } else {
            // The fraction is cut off, not rounded: 50 with a bonus of 0.25 gives 12.5 and shows
            // +12.
            const auto extra = static_cast<std::uint16_t>(static_cast<float>(amount) * bonus);
            addAmount(extra, centre + Point{45, 52}, 0.95F, kVipYellow);
            addAmount(amount, centre + Point{45, 18}, 1.25F, kWhite);
        }
        // The entry carries the base amount without the bonus, and a start point in card space,
        // 100 above the icon's middle as measured in the well.
        rewards_.add({look->presentation, amount, onCard(icon->getPosition() + Point{0, 100})});
    }
}

void GameMissionSprite::addProgress() {
    const int progress = mission_->getMissionCurrentProgress();
    const int target = mission_->getMissionMaxProgress();
    // Both must hold: a full count whose status is not yet complete still gets the bar.
    if (progress >= target && mission_->getTaskCompleteStatus() == GameMissionInfo::kComplete) {
        // The text carries a tag so that the stamping can take it away again.
        addLabel(this, languageText().getGameMissionAlreadyComplete(), {getWidth() / 2, 95},
                 {.font = kFontBody, .scale = 1.4286F, .color = kDoneRed, .tag = kDoneTextTag});
        return;
    }
    Sprite* groove =
        addSprite(this, "ui_progressbar_achievement_background.png", {getWidth() / 2 - 2, 95});
    groove->setScale(0.7F, 0.8F);
    auto* bar = addNode(groove, ProgressTimer::createBar("ui_progressbar_achievement.png"),
                        groove->getContentCenter());
    // 3 of 5 gives 60. A target of 0 gives an empty bar and avoids a division by zero.
    bar->setPercentage(
        target > 0 ? 100.0F * static_cast<float>(progress) / static_cast<float>(target) : 0);
    const Size track = groove->getContentSize();
    // The count is a child of the groove and shrinks with its scale, so the fitting uses the
    // groove's unscaled size.
    addLabel(
        groove, fmt::format("{} / {}", progress, target), groove->getContentCenter(),
        {.font = kFontAmount, .scale = 1.2F, .fitWidth = track.width, .fitHeight = track.height});
}

// One button serves two roles, chosen by the task's status when the card is built: taking the
// reward once complete, leading to the task before that.
void GameMissionSprite::addActionButton() {
    const bool complete = mission_->getTaskCompleteStatus() == GameMissionInfo::kComplete;
    Sprite* holder =
        addSprite(this, complete ? "ui_dailytasks_reward_bg.png" : "ui_button_shop_bg01.png",
                  {getWidth() / 2, 0}, {.tag = kButtonHolderTag});
    // Puts the holder's lower edge 12 above the card's, whichever of the two pictures it uses.
    holder->setPositionY(12 + holder->getHeight() / 2);
    auto* button = ClickableButtonSprite::create(
        complete ? "ui_button_shop_PopUpBox_buy_gold.png" : "ui_button_shop_go.png",
        ClickableButtonLabelStyle{.text = complete ? languageText().getSubmit()
                                                   : languageText().getGameMissionQuickEnter(),
                                  .scale = 1.4F},
        "", kButtonPriority, true, true);
    // The role is captured with the button, so a status that changes later shows only after a
    // rebuild. The callback is called without a check here; the owner must have registered both
    // before the card can be touched.
    button->setOnClick([this, complete](Node*) { (complete ? onReward_ : onQuick_)(this); });
    actionButton_ = addNode(holder, button, holder->getContentCenter());
}

void GameMissionSprite::removeRefreshButton() {
    removeAndForget(refreshButton_);
}

void GameMissionSprite::updateCurrentGameTaskSpriteWhenDailyMissionSubmitsucceed() {
    removeChildByTag(kDoneTextTag);
    if (Node* holder = getChildByTag(kRewardHolderTag)) {
        Sprite* stamp = addSprite(holder, "ui_print_frame.png",
                                  holder->getContentCenter() + Point{8, -65}, {.scale = 1.15F});
        stamp->setRotation(-5);
        // Within the stamp's inner ring, clear of its points.
        addLabel(stamp, languageText().getGameMissionAlreadyReceive(), stamp->getContentCenter(),
                 {.font = kFontBody, .scale = 1.6071F, .color = kStampInk, .fitWidth = 126});
    }
    // The button is a child of this holder and goes with it. Clearing actionButton_ afterwards
    // makes getActionButton answer null for a stamped card.
    removeChildByTag(kButtonHolderTag);
    actionButton_ = nullptr;
}

void GameMissionSprite::handleGameTaskRefreshEvent(GameMissionInfo* mission, bool canRefresh) {
    // The mission changes at once, before the turn begins: whoever asks the card for its task
    // during the turn gets the new one, while the old face and the old rewards_ stay until the
    // card is edge on 0.3 seconds later.
    mission_ = mission;
    canRefresh_ = canRefresh;
    // A turn about the upright axis, as seen from the front: edge on, rebuilt, and back.
    runAction(sequence(scaleTo(kTurnSeconds, 0, 1),
                       call(this,
                            [this] {
                                // The old children have to go before the rebuild, which only adds.
                                // Both button references are reset because a new task may get no
                                // swap button.
                                removeAllChildren();
                                refreshButton_ = nullptr;
                                actionButton_ = nullptr;
                                updateGameMissionSprite();
                            }),
                       scaleTo(kTurnSeconds, 1, 1)));
}

// The dialog

MissionShowLayer::MissionShowLayer(ArrayList<ServerSingleTaskInfo> tasks,
                                   std::uint8_t refreshesLeft)
    : DialogLayer(kTouchPriority), tasks_(std::move(tasks)), refreshesLeft_(refreshesLeft) {}

// Feeds the shared rule with the player's story stars, so that the dialog when it opens and a card
// after a swap decide alike.
bool MissionShowLayer::judgeCurrentWhetherCanRefreshTask(
    const ArrayList<ServerSingleTaskInfo>& tasks, std::uint8_t refreshesLeft) {
    return canRefreshTasks(
        tasks, refreshesLeft,
        playerInfo().getPlayerAlreadyGotRPGStartNumberBySpecifiedLatestRPGProgressInfo(
            GameType::Story));
}

bool MissionShowLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    addChild(PictureListKeeper::create("MissionShowLayerLoadImageResourceNameList"));
    const Size window = winSize();
    // The frame is invisible and only marks the area of the cards: onTouchBegan takes a touch
    // outside its box as a wish to close.
    NineSliceSprite* frame =
        addPanel(this, "ui_frame_style_01a.png", {1000, 460}, {window.width / 2, 390});
    frame->setOpacity(0);
    frame_ = frame;

    // Decided once for all the cards and the banner, so they agree with each other.
    const bool canRefresh = judgeCurrentWhetherCanRefreshTask(tasks_, refreshesLeft_);
    float x = window.width / 2 - 300;
    for (const ServerSingleTaskInfo& task : tasks_) {
        GameMissionInfo* mission = gameData().missions().getSingleGameMissionDetailInfo(task.key());
        if (mission == nullptr) {
            continue; // A task that the tables do not know is not shown.
        }
        auto* card = GameMissionSprite::create(mission, canRefresh);
        card->registerGameMissionQuickEnterButtonClickedResponseDelegate(relay(&onQuick_),
                                                                         relay(&onRefresh_));
        card->registerGameMissionRewardReceiveButtonClickedResponseDelegate(relay(&onReward_));
        addNode(this, card, {x, window.height / 2});
        cards_.emplace_back(card);
        // The place moves on only after a shown card, so an unknown task leaves no gap. A card 300
        // wide moves the next one by 50 + 279 = 329.
        x += 50 + card->getWidth() * 0.93F;
    }
    if (canRefresh) {
        addRefreshBanner();
    }
    addVipBonus();
    return true;
}

// Takes the address of a member and not its value: the cards are wired in init, before the owner
// has registered its callbacks, and a copy made then would stay empty. The address stays good
// because the cards are children of the dialog that holds the member.
NodeCallback MissionShowLayer::relay(const NodeCallback* target) {
    return [this, target](Node* card) {
        // Noted before the callback runs, since the owner asks the dialog which task and rewards
        // are meant.
        touched_ = static_cast<GameMissionSprite*>(card);
        if (target == &onQuick_ && touched_->getActionButton() != nullptr) {
            // Leading to a task closes the dialog, so its button is disabled at the first press
            // and a second one cannot ask for the same again.
            static_cast<TouchSprite*>(touched_->getActionButton())->setIsCanTouch(false);
        }
        if (*target) {
            (*target)(this);
        }
    };
}

void MissionShowLayer::addRefreshBanner() {
    Sprite* banner = addSprite(this, "ui_bg_rpg_starlist_txtbg.png", {getWidth() / 2, 130});
    banner_ = banner;
    const float middle = banner->getHeight() / 2;
    // The count is made before the title because the title moves left by the count's scaled width.
    auto* count = ExLabelBMFont::create(fmt::format("({}/3)", refreshesLeft_), kFontAmount);
    count->setScale(1.15F);
    ExLabelBMFont* title =
        addLabel(banner, languageText().getMissionShowLayerContentTextInfo()[kSwapTextIndex], {},
                 {.scale = 1.65F});
    title->setPosition({banner->getWidth() / 2 - count->getWidth() * 1.15F, middle});
    // With a banner 400 wide, a count of 40 and a title of 100, the title's middle lies at 200 -
    // 46 = 154, its right end at 236.5, and the count begins at 242.5.
    countLabel_ =
        addNode(banner, count,
                {title->getPositionX() + title->getWidth() * 1.65F / 2 + kSwapCountGap, middle},
                {.anchor = Point{0, 0.5F}});
}

void MissionShowLayer::addVipBonus() {
    const float bonus = dailyTaskVipBonus();
    if (bonus == 0) {
        return;
    }
    Sprite* plate = addSprite(this, "vip_back_00.png", {winSize().width / 2 + 342, 198});
    addLabel(plate,
             fmt::format("VIP{} +{}", playerInfo().getPlayerCurrentVIPGradeValue(),
                         percentText(static_cast<int>(bonus * 100), 0)),
             plate->getContentCenter(), {.font = kFontAmount, .color = kVipYellow});
}

// Expects the number left after the swap: 2 rewrites the count to (2/3), 0 takes the offer away.
void MissionShowLayer::updateTaskRefreshTimeInfo(std::uint8_t refreshesLeft) {
    refreshesLeft_ = refreshesLeft;
    if (refreshesLeft > 0) {
        if (countLabel_) {
            countLabel_->setString(fmt::format("({}/3)", refreshesLeft));
        }
        return;
    }
    // The count label is a child of the banner and goes with it.
    removeAndForget(banner_);
    for (const WeakRef<GameMissionSprite>& card : cards_) {
        // The references are weak, so a card that is already gone is passed over.
        if (card) {
            card->removeRefreshButton();
        }
    }
}

ArrayList<GameRewardSpriteInfo> MissionShowLayer::getCurrentGameRewardSpriteInfoArray() const {
    ArrayList<GameRewardSpriteInfo> rewards;
    if (touched_) {
        // Each entry is copied, so the card keeps its own in card space and a later call converts
        // them afresh from where the card then stands. With no card touched yet the list is empty.
        for (GameRewardSpriteInfo reward : touched_->getCurrentGameRewardSpriteInfoArray()) {
            reward.startPoint = touched_->convertToWorldSpace(reward.startPoint);
            rewards.add(reward);
        }
    }
    return rewards;
}

// Null until a card's button has been pressed, which callers must expect.
GameMissionInfo* MissionShowLayer::getGameMissionInfoOnGameMissionSprite() const {
    return touched_ ? touched_->getGameMissionInfoOnGameMissionSprite() : nullptr;
}

bool MissionShowLayer::onTouchBegan(const Touch& touch) {
    // The close callback runs first, and the touch then goes on to the base class in either case.
    // The owner decides what closing means, as the dialog does not close itself here.
    if (frame_ && takeOutsideTouch(touch, frame_->getWorldBoundingBox()) && onClose_) {
        onClose_(this);
    }
    return DialogLayer::onTouchBegan(touch);
}

void MissionShowLayer::playAnimiateWhenCloseCurrentLayer() {
    closeOnce(sounds::kCloseWindowSmall);
}

} // namespace grumbleton
