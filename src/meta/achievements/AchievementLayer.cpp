/*
 * Draws the achievement dialog: two tabs, each with a scrolling list of rows, and a row for each
 * achievement. A row shows the first step that is not yet both reached and rewarded, with either a
 * submit button or a progress bar, or a trophy when no such step is left. Its tag is the id of the
 * achievement's first step, by which rows are found again and rebuilt from the shared data.
 * Presses travel from the row through the dialog to its owner, which claims the step and calls
 * back to animate the row and renew the counts and badges.
 */
#include "meta/achievements/AchievementLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "data/AchievementTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/GameTables.h"
#include "data/PortraitTable.h"
#include "foundation/Build.h"
#include "foundation/CountBadge.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/CloseButton.h"
#include "model/Currency.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

// One below the tabs' priority, which the scroll view shares, so that a submit button gets the
// touch ahead of the list it lies on.
constexpr int kItemPriority = -131;
constexpr int kTabPriority = -130;
constexpr float kPopStep = 0.075F;
constexpr Color kTitleInk{54, 24, 0};
/// The middle one of the three stars stands larger and higher than its neighbours.
constexpr float kRaisedStarScale = 1.15F;
constexpr float kRaisedStarRise = -12;
constexpr Color kDoneInk{91, 49, 49};
constexpr Color kTabOff{185, 163, 135};
enum Text { kPortraitCaption = 8, kOfflineTab = 99, kOnlineTab = 100 };

/// Pops from 0.6 of the node's size.
void popIn(Node* node) {
    // The present scale is taken as the goal, so it has to be set before the call. A star at 1.15
    // starts at 0.69, grows to 1.38 and settles at 1.15. Only the x scale is read, so the node
    // must be scaled evenly.
    const float scale = node->getScaleX();
    node->setScale(scale * 0.6F);
    node->runAction(sequence(scaleTo(kPopStep, scale * 1.2F), scaleTo(kPopStep, scale)));
}

// Ties a kind of reward to its picture, to the tags by which the claim animation finds the icon
// and label again, and to the type that the reward animation uses.
struct RewardIcon {
    RewardStruct::Kind kind;
    const char* picture;
    int iconTag;
    int labelTag;
    GameRewardType presentation;
};

constexpr RewardIcon kRewardIcons[] = {
    {RewardStruct::Kind::Gold, "ui_icon_softcurrencybig.png", AchievementItemSprite::kGoldIconTag,
     AchievementItemSprite::kGoldLabelTag, GameRewardType::Gold},
    {RewardStruct::Kind::Diamonds, "ui_icon_hardcurrencybig.png",
     AchievementItemSprite::kDiamondIconTag, AchievementItemSprite::kDiamondLabelTag,
     GameRewardType::Diamonds},
    {RewardStruct::Kind::MasterPoints, "ui_icon_lordpoint.png",
     AchievementItemSprite::kLordshipIconTag, AchievementItemSprite::kLordshipLabelTag,
     GameRewardType::MasterPoints},
};

} // namespace

// An item

AchievementItemSprite::AchievementItemSprite(const AchievementInfo* achievement)
    : Sprite("uibackgroundachievement2.png"), achievement_(achievement) {}

bool AchievementItemSprite::init() {
    if (!Sprite::init()) {
        return false;
    }
    build(false);
    return true;
}

// The row itself stays, with its place in the list and its delegate; its children are made anew.
// Passing true adds the small pop effects that the first build leaves out.
void AchievementItemSprite::updateLargeAchieveDisplayOnSumitSuccess() {
    removeAllChildren();
    build(true);
}

void AchievementItemSprite::build(bool rebuilt) {
    const auto steps = achievement_->getSmallAchiList();
    // The tag is the first step's id whichever step is on show, so it does not change as the
    // player advances. It is 0 if there are no steps or the first is null.
    setTag(steps.empty() || steps.front() == nullptr ? 0 : steps.front()->getAchievement_ID());
    // Dropped before the steps are read again, so that a row whose step was just claimed does not
    // offer it once more.
    claimable_ = nullptr;
    rewards_.clear();
    const float h = getHeight();
    addTitle(achievement_->getBigAchieveInfoName());

    int lit = 0;
    // Goes past the finished steps, lighting a star for each, and stops at the first unfinished
    // one. With step 1 rewarded and step 2 reached, lit is 1, step 2 gets the submit button, and
    // step 3 is not looked at. The steps must therefore be listed in the order in which they are
    // to be earned.
    for (SmallAchievement* step : steps) {
        if (step == nullptr) {
            continue;
        }
        if (step->getAch_IsGained() && step->getAch_IsRewarded()) {
            ++lit;
            continue;
        }
        addDescription(*step, false, rebuilt);
        showRewardType(*step);
        if (step->getAch_IsGained()) {
            claimable_ = step;
            auto* submit = ClickableButtonSprite::create(
                "ui_button_achievementsubmit_normal.png",
                ClickableButtonLabelStyle{.text = languageText().getSubmit(), .scale = 1.2F}, "",
                kItemPriority, true, true);
            // Hands over the row, not the button, because the receiver asks the row for its
            // claimable step.
            submit->setOnClick([this](Node*) {
                playSound(sounds::kButton);
                onSubmit_(this);
            });
            addNode(this, submit, {getWidth() / 2, h / 2 - 20}, {.tag = kSubmitTag});
        } else {
            showRewardProgressBar(*step, rebuilt);
        }
        addStars(lit, rebuilt);
        return;
    }
    // Every step reached and rewarded, or none at all.
    const SmallAchievement* last = nullptr;
    // The last step that is not null gives the text of a finished row; without one the row has no
    // description.
    for (const SmallAchievement* step : steps) {
        last = step != nullptr ? step : last;
    }
    if (last != nullptr) {
        addDescription(*last, true, rebuilt);
    }
    // All three stars are lit here, even for an achievement with fewer steps.
    addStars(3, rebuilt);
    addLabel(this, languageText().getAchievementAlreadySubmit(),
             {getWidth() / 2, h / 2 - (rebuilt ? 16 : 20)},
             {.font = kFontBody,
              .scale = 15.0F / 14,
              .color = kDoneInk,
              .width = 400,
              .alignment = TextAlignment::Center});
    Sprite* trophy = addSprite(this, "ui_icon_trophy_complete.png", {580, h / 2}, {.scale = 0.8F});
    // After a claim the trophy starts large and dark, brightens while shrinking to 0.6, and
    // settles at 0.8, the size that a first build gives it at once.
    if (rebuilt) {
        trophy->setScale(1);
        trophy->setColor({25, 25, 25});
        trophy->runAction(
            sequence(spawn(tintTo(0.15F, kWhite), scaleTo(0.15F, 0.6F)), scaleTo(0.015F, 0.8F)));
    }
}

void AchievementItemSprite::addTitle(const std::string& name) {
    const float h = getHeight();
    // One line over the stars, its letters shrinking to the width. A long name takes two lines
    // between the top of the raised middle star and the row's rim instead, when they read larger
    // than the one line would.
    constexpr float kTitleScale = 15.0F / 14;
    constexpr float kTitleWidth = 170;
    constexpr float kRowRim = 6;
    constexpr float kOverStars = 2;
    // The top edge of the middle star: its centre lies 12 below the row's middle, and half its
    // enlarged height is added. For a star 40 high this is h / 2 - 12 + 23 = h / 2 + 11.
    const float starTop =
        h / 2 + kRaisedStarRise +
        kRaisedStarScale * Sprite::create("ui_icon_achievement_on.png")->getHeight() / 2;
    const float twoLinesBottom = starTop + kOverStars;
    const float twoLinesHeight = h - kRowRim - twoLinesBottom;
    const float twoLinesScale = twoLinesHeight / (2 * lineHeight(kFontBody, kTitleScale));
    const bool twoLines = shrinksBelow(name, kFontBody, kTitleScale, kTitleWidth, twoLinesScale);
    // Two lines are centred in the space between star and rim; a single line has a fixed place 35
    // above the middle and no height limit.
    addLabel(this, name, {98, twoLines ? twoLinesBottom + twoLinesHeight / 2 : h / 2 + 35},
             {.font = kFontBody,
              .scale = kTitleScale,
              .color = kTitleInk,
              .alignment = TextAlignment::Center,
              .fitWidth = kTitleWidth,
              .fitHeight = twoLines ? twoLinesHeight : 0});
}

void AchievementItemSprite::addDescription(const SmallAchievement& step, bool done, bool rebuilt) {
    const float s = Sprite::create("ui_icon_achievement_on.png")->getWidth();
    // Narrower than the row's middle, as the reward block begins at 515 and these letters are wide.
    const float width = rebuilt && (done || !step.getAch_IsGained()) ? 235 : 225;
    // A long text breaks into two lines, the second growing upwards, clear of the button and bar.
    constexpr float kScale = 25.0F / 28;
    const std::string& text = step.getAch_description();
    // Zero stands for a single line and switches the anchor, the place and the height limit below
    // together. With a line height of 20 the text is anchored by its foot, 10 under the usual
    // centre, so its lower line sits where a single line would and the upper one is added above.
    const float line =
        shrinksBelow(text, kFontBody, kScale, width, 0.85F) ? lineHeight(kFontBody, kScale) : 0;
    addLabel(this, text, {58 + 5.1F * s, getHeight() / 2 + (done ? 25 : 20) - line / 2},
             {.font = kFontBody,
              .scale = kScale,
              .color = kBlack,
              .anchor = {0, line > 0 ? 0 : 0.5F},
              .fitWidth = width,
              .fitHeight = 2 * line});
}

void AchievementItemSprite::addStars(int lit, bool rebuilt) {
    // The star's width is the unit for the places across the row, here and in addDescription, so
    // another star picture shifts both together.
    const float s = Sprite::create("ui_icon_achievement_on.png")->getWidth();
    const float h = getHeight();
    for (int place = 0; place < 3; ++place) {
        // Stars light from the left: with lit at 2, places 0 and 1 are lit and place 2 is not.
        const bool isLit = place < lit;
        Point at;
        float scale = 0.8F;
        if (place == 0) {
            at = {isLit ? 0.9F * s + 2 : 0.9F * s - 2, h / 2 - 19};
        } else if (place == 1) {
            at = {1.7F * s, h / 2 + kRaisedStarRise};
            scale = kRaisedStarScale;
        } else {
            at = {2.5F * s + 2, h / 2 - 19};
        }
        // The larger middle star gets z 1 so that it covers its neighbours where they meet.
        Sprite* star =
            addSprite(this, isLit ? "ui_icon_achievement_on.png" : "ui_icon_achievement_off.png",
                      at, {.scale = scale, .z = place == 1 ? 1 : 0});
        if (isLit && rebuilt) {
            popIn(star);
        }
    }
}

void AchievementItemSprite::showRewardType(const SmallAchievement& step) {
    rewards_.clear();
    Sprite* holder = addSprite(this, "ui_goldbg.png", {575, 40});
    for (const RewardStruct& reward : step.getRewardList()) {
        if (reward.kind == RewardStruct::Kind::Portrait) {
            // A portrait brings its own frame, so the backing made for an icon and amount is taken
            // away again.
            holder->removeFromParent();
            const PortraitInfo* portrait =
                gameData().portraits().getSinglePortraitInfoObject(reward.value);
            Sprite* frame = addSprite(this, "ui_frame_portrait_unlocked.png", {575, 55},
                                      {.tag = kPortraitFrameTag});
            // A portrait that the table does not know leaves the frame empty, and the reward is
            // still recorded below.
            if (portrait != nullptr) {
                Sprite* picture =
                    addSprite(frame, portrait->getImagePath(), frame->getContentCenter(),
                              {.scale = 0.5F, .z = 1, .tag = kPortraitTag});
                Sprite* plate = addSprite(picture, "ui_icon_portrait_txtbg.png",
                                          {picture->getWidth() / 2, picture->getHeight() / 8 - 10},
                                          {.scale = 2});
                addLabel(plate, languageText().getMainMenuLayerLabelInfo()[kPortraitCaption],
                         plate->getContentCenter() - Point{0, 3},
                         {.font = kFontTitle, .scale = 0.3F});
            }
            // Positions are stored in the row's own coordinates, because the row moves with the
            // scrolling list; the dialog converts them when they are needed.
            rewards_.add({GameRewardType::Portrait, reward.value, frame->getPosition()});
            // The portrait fills the whole reward block, so rewards listed after it are not drawn.
            return;
        }
        const auto icon = std::ranges::find(kRewardIcons, reward.kind, &RewardIcon::kind);
        // A kind without an entry in the table, or an amount of 0, gets neither an icon nor a
        // flying reward.
        if (icon == std::end(kRewardIcons) || reward.value == 0) {
            continue; // Experience has no icon here.
        }
        addSprite(this, icon->picture, {578, 68}, {.scale = 1.5F, .tag = icon->iconTag});
        addLabel(this, fmt::format("+{}", reward.value), {578, 40},
                 {.font = kFontAmount, .tag = icon->labelTag});
        rewards_.add({icon->presentation, reward.value, Point{578, 68}});
    }
}

void AchievementItemSprite::showRewardProgressBar(const SmallAchievement& step, bool rebuilt) {
    Sprite* groove =
        addSprite(this, "ui_progressbar_achievement_background.png",
                  {0.51F * getWidth(), 0.23F * getHeight() + 20}, {.tag = kProgressTag});
    // At least 1, because the target divides the progress below; the label still prints the step's
    // own number.
    const int target = std::max(step.getAch_Max_process(), 1);
    const int current = step.getAch_current_process();
    auto* bar = addNode(groove, ProgressTimer::createBar("ui_progressbar_achievement.png"),
                        groove->getContentCenter());
    // Capped, since progress may run past the target: 7 of 5 would be 140 percent, and the bar
    // stays at 100 while the label reads 7/5.
    bar->setPercentage(
        std::min(100.0F, 100.0F * static_cast<float>(current) / static_cast<float>(target)));
    addLabel(groove, fmt::format("{}/{}", current, step.getAch_Max_process()),
             groove->getContentCenter(), {.font = kFontAmount, .scale = 0.65F});
    if (rebuilt) {
        popIn(groove);
    }
}

// Plays on the old contents of the row, found by their tags, and then rebuilds it for the next
// step. A part that is not there is passed over.
void AchievementItemSprite::achivementSubmitSuccessPlayAnimition(const SmallAchievement& claimed) {
    // Goes first, so that the step cannot be submitted again while the animation runs.
    removeChildByTag(kSubmitTag);
    Sprite* flash =
        addSprite(this, "uibackgroundachievement2_complete.png", getContentCenter(), {.z = 5});
    flash->setOpacity(0);
    flash->runAction(sequence(fadeIn(0.12F), delay(kPopStep), fadeOut(0.36F), removeSelf()));
    for (const RewardStruct& reward : claimed.getRewardList()) {
        const auto icon = std::ranges::find(kRewardIcons, reward.kind, &RewardIcon::kind);
        if (reward.kind == RewardStruct::Kind::Portrait) {
            if (Node* frame = getChildByTag(kPortraitFrameTag)) {
                frame->runAction(sequence(scaleTo(0.12F, 0.6F), fadeOut(0.24F)));
            }
        } else if (icon != std::end(kRewardIcons)) {
            if (Node* picture = getChildByTag(icon->iconTag)) {
                // The icon stands at 1.5; it drops to 0.78, swells to 1.56 and fades. That takes
                // 0.12 + 0.24 = 0.36 seconds, the same as the label's fade and the delay before
                // the rebuild below.
                picture->setScale(0.78F);
                picture->runAction(sequence(scaleTo(0.12F, 1.56F), fadeOut(0.24F)));
            }
            if (Node* label = getChildByTag(icon->labelTag)) {
                label->runAction(fadeOut(0.36F));
            }
        }
    }
    // Must not come before the fades end, as the rebuild removes the children that are fading. The
    // action runs on the row, which outlives its children.
    runAction(
        sequence(delay(0.36F), call(this, [this] { updateLargeAchieveDisplayOnSumitSuccess(); })));
}

// The dialog

AchievementLayer::AchievementLayer(std::map<std::uint32_t, AchievementInfo*> achievements)
    : DialogLayer(kTouchPriority), achievements_(std::move(achievements)) {}

bool AchievementLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    addChild(PictureListKeeper::create("AchievementLayerLoadImageResourceNameList"));
    addFrame();
    addTabs();
    // Both lists are built now, but neither is attached; choosing a tab does that. The tab buttons
    // have to exist before the badges are placed and a tab is chosen.
    left_.view = updateAchiList(AchievementTab::Offline);
    right_.view = updateAchiList(AchievementTab::Online);
    showAchievementBtnTabReceiveRewardMarkSprite();
    onResponseAchievementLayerTabBtnClickedEnd(AchievementTab::Offline);
    return true;
}

void AchievementLayer::addFrame() {
    const Size window = winSize();
    addSprite(this, "ui_frame_style_01a.png", {window.width / 2, 352});
    addSprite(this, "ui_frame_style_01f.png", {window.width / 2, 350}, {.z = 15});
    addSprite(this, "ui_leaderboard_explain.png", {window.width / 2, 40}, {.z = 15});

    ExLabelBMFont* title = addLabel(this, languageText().getAreadyCommitAchievementNumber(),
                                    {window.width / 2 - 63, window.height / 2 - 344.96F},
                                    {.font = kFontBody, .scale = 15.0F / 14, .z = 15});
    ExLabelBMFont* count = addLabel(this, "", {},
                                    {.font = kFontAmount,
                                     .scale = 1.15F,
                                     .anchor = Point{0, 0.5F},
                                     .z = 15,
                                     .tag = kRewardedCountTag});
    // The title is centred on its position, so its right edge is half its width times the scale 15
    // / 14 away. A title 140 wide reaches 75 to the right, and the count begins 3 further on.
    count->setPosition(
        {title->getPositionX() + title->getWidth() * 15 / 28 + 3, title->getPositionY()});
    // Fills the empty label just made, which it finds by its tag.
    updateAreadyReceiveRewardSmallAchieveCountNumberLabel();

    GameBtnSpriteEffect* close = createFramedCloseButton(
        kItemPriority, {this, &AchievementLayer::onCloseCurrentLayerFromParent});
    addNode(this, close,
            {window.width / 2 + 320 - 0.8F * close->getWidth() + 78,
             window.height / 2 + 294.4F - 0.8F * close->getHeight() - 45},
            {.z = 4});
}

void AchievementLayer::addTabs() {
    const float middle = winSize().width / 2;
    for (const auto& [tab, text, x] :
         {std::tuple{AchievementTab::Offline, kOfflineTab, middle - 94},
          std::tuple{AchievementTab::Online, kOnlineTab, middle + 99}}) {
        auto* button = ClickableButtonSprite::create(
            "ui_tab_common_off.png",
            ClickableButtonLabelStyle{.text = languageText().getMainMenuLayerLabelInfo()[text],
                                      .font = kFontTitle},
            "", kTabPriority, true, true);
        button->setIsCanScale(false);
        button->setOnClick(
            [this, tab = tab](Node*) { onResponseAchievementLayerTabBtnClickedEnd(tab); });
        tabOf(tab).button = addNode(this, button, {x, 610}, {.z = 15});
    }
}

VerticalScrollView* AchievementLayer::updateAchiList(AchievementTab tab) {
    // Sorts the tab's achievements into three groups: claimable first, then those under way, then
    // completed. The map runs by ascending id, so that order holds within each group. The order is
    // fixed here, and rebuilding a row later does not move it.
    Tab& place = tabOf(tab);
    place.items.clear();
    std::vector<AchievementItemSprite*> claimable;
    std::vector<AchievementItemSprite*> rest[2];
    for (const auto& [id, achievement] : achievements_) {
        if (!isListedUnder(*achievement, tab)) {
            continue;
        }
        auto* item = AchievementItemSprite::create(achievement);
        // onSubmit_ is looked up at the press and not copied now, because the lists are built
        // during init, before the owner can register its delegate.
        item->registSubmitButtonClickedDelegate([this](Node* pressed) {
            if (onSubmit_) {
                onSubmit_(pressed);
            }
        });
        const AchievementStanding standing = standingOf(*achievement);
        if (standing == AchievementStanding::Claimable) {
            claimable.push_back(item);
        } else {
            // Index 0 collects the rows still under way and index 1 the completed ones.
            rest[standing == AchievementStanding::Completed ? 1 : 0].push_back(item);
        }
    }
    std::vector<AchievementItemSprite*> ordered = claimable;
    ordered.insert(ordered.end(), rest[0].begin(), rest[0].end());
    ordered.insert(ordered.end(), rest[1].begin(), rest[1].end());

    auto* layer = Layer::create();
    const Size item = Sprite::create("uibackgroundachievement2.png")->getContentSize();
    const auto n = static_cast<float>(ordered.size());
    const Size view{item.width, 90 + 3 * item.height};
    // Never lower than the view, so that a short list still begins at its top. With 5 rows of
    // height 100 it is 500 - 28 + 30 = 502, against a view of 390; with 2 rows the 390 wins.
    layer->setContentSize({item.width, std::max(n * item.height - (7 * n - 7) + 30, view.height)});
    float k = 1;
    for (AchievementItemSprite* each : ordered) {
        // Rows are placed from the top down, 0.95 of a row apart, so they overlap slightly. In a
        // layer 502 high with rows of 100, the first centre is at 502 - 95 + 50 - 7 = 450 and the
        // second at 355.
        layer->addChildAt(each, {item.width / 2, layer->getHeight() - k * 0.95F * item.height +
                                                     item.height / 2 - 7});
        place.items.emplace_back(each);
        ++k;
    }
    layer->setScaleX(0.98F);
    auto* scroll = VerticalScrollView::createWithBar(layer, view, kTabPriority);
    scroll->setPosition({winSize().width / 2 - view.width / 2, view.height / 2 - 158});
    // The row that the view's foot cuts fades into the frame's wood while more lie below.
    scroll->setFadingFoot("ui_achievement_list_fade.png");
    scroll->narrowScrollBar(0.35F, 0.4F, -3);
    return scroll;
}

void AchievementLayer::styleTab(AchievementTab tab, bool selected) {
    ClickableButtonSprite* button = tabOf(tab).button;
    // Nothing to style if the button is gone or was not made.
    if (button == nullptr) {
        return;
    }
    button->setPicture(selected ? "ui_tab_common_on.png" : "ui_tab_common_off.png");
    // The chosen tab takes no touches, so pressing it again does not run the switch a second time.
    button->setIsCanTouch(!selected);
    if (ExLabelBMFont* label = button->getLabel()) {
        label->setColor(selected ? kWhite : kTabOff);
        label->setScale(selected ? 1.45F : 1.25F);
        label->setPosition(button->getContentCenter() - Point{0, selected ? 4.0F : 6.0F});
    }
}

void AchievementLayer::onResponseAchievementLayerTabBtnClickedEnd(AchievementTab tab) {
    shown_ = tab;
    const AchievementTab other =
        tab == AchievementTab::Offline ? AchievementTab::Online : AchievementTab::Offline;
    styleTab(tab, true);
    styleTab(other, false);
    // The other list is detached but still referred to by its tab, so coming back shows the same
    // rows without building them again.
    if (VerticalScrollView* hidden = tabOf(other).view.get();
        hidden != nullptr && hidden->getParent() == this) {
        hidden->removeFromParent();
    }
    // Adds the list only if it has no parent, because a node can hang in one place at a time.
    if (VerticalScrollView* shown = tabOf(tab).view.get();
        shown != nullptr && shown->getParent() == nullptr) {
        // One below the frame, tabs and labels at 15, which thus cover the list's edges.
        addChild(shown, 14);
    }
}

AchievementItemSprite* AchievementLayer::getAchievementItemSpriteBySubAchievementID(
    std::uint16_t id) const {
    // Searches both tabs, including the one not on show. The id has to be an achievement's first
    // step, since that is what the tag holds; a later step's id finds nothing and gives null.
    for (const Tab* tab : {&left_, &right_}) {
        for (const WeakRef<AchievementItemSprite>& item : tab->items) {
            if (item && item->getTag() == id) {
                return item;
            }
        }
    }
    return nullptr;
}

void AchievementLayer::rebuildItems(std::uint16_t id) {
    for (const Tab* tab : {&left_, &right_}) {
        for (const WeakRef<AchievementItemSprite>& item : tab->items) {
            // Goes on after a match, so every row with this tag is redrawn. Rows are held weakly,
            // and one that no longer exists is skipped.
            if (item && item->getTag() == id) {
                item->updateLargeAchieveDisplayOnSumitSuccess();
            }
        }
    }
}

ArrayList<GameRewardSpriteInfo> AchievementLayer::getCurrentGameRewardSpriteInfoArray(
    const AchievementItemSprite& item) const {
    ArrayList<GameRewardSpriteInfo> rewards;
    for (GameRewardSpriteInfo reward : item.getCurrentGameRewardSpriteInfoArray()) {
        // Converts from the row's coordinates to the window's, because the reward animation is
        // added to a layer outside this dialog. The row's own copy stays as it was.
        reward.startPoint = item.convertToWorldSpace(reward.startPoint);
        rewards.add(reward);
    }
    return rewards;
}

void AchievementLayer::updateAreadyReceiveRewardSmallAchieveCountNumberLabel() {
    if (auto* label = getChildByTag<ExLabelBMFont>(kRewardedCountTag)) {
        // Both numbers are counted from the shared table, so the caller must have applied a claim
        // there before asking for this update.
        const AchievementTable& table = gameData().achievements();
        label->setString(fmt::format("{}/{}", countRewardedSteps(table), countAllSteps(table)));
    }
}

void AchievementLayer::showAchievementBtnTabReceiveRewardMarkSprite() {
    for (const AchievementTab tab : {AchievementTab::Offline, AchievementTab::Online}) {
        Tab& place = tabOf(tab);
        // The old badge goes in any case, so a tab whose count has fallen to 0 ends up without
        // one.
        removeAndForget(place.badge);
        const int count = countClaimableSteps(gameData().achievements(), tab);
        if (count == 0 || !place.button) {
            continue;
        }
        Node* button = place.button;
        // A count of 9 is written on the badge; from 10 on another picture without a number is
        // used, as two digits get no label.
        const bool many = count >= 10;
        Sprite* badge = Sprite::create(many ? "ui_icon_push_more.png" : "ui_icon_push_num.png");
        place.badge = addNode(
            this, badge,
            {button->getPositionX() - button->getWidth() / 2 + badge->getWidth() - 26 + 8,
             button->getPositionY() + 18 + 0.55F * button->getHeight() - badge->getHeight()},
            {.z = 16});
        if (!many) {
            addLabel(badge, std::to_string(count), badge->getContentCenter(), {.font = kFontBadge});
        }
    }
}

Node* AchievementLayer::getTabButton(AchievementTab tab) const {
    return tabOf(tab).button;
}

void AchievementLayer::onCloseCurrentLayerFromParent() {
    // The dialog does not close itself here. It tells its owner, which starts the closing
    // animation and forgets the dialog.
    if (onClose_) {
        onClose_(this);
    }
}

bool AchievementLayer::onTouchBegan(const Touch& touch) {
    const Size window = winSize();
    // The area that counts as inside reaches 320 to either side of the window's centre, 448 below
    // it and 768 - 448 = 320 above. A touch beyond it closes the dialog just as the close button
    // does.
    const Rect inside{window.width / 2 - 320, window.height / 2 - 448, 640, 768};
    if (takeOutsideTouch(touch, inside)) {
        onCloseCurrentLayerFromParent();
    }
    return DialogLayer::onTouchBegan(touch);
}

void AchievementLayer::playAnimiateWhenCloseCurrentLayer() {
    leaveDroppedInDialog(*this, leaving_, kClosingBlockerPriority, onGone_);
}

} // namespace grumbleton
