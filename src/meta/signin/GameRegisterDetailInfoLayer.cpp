/*
 * Shows the daily sign-in: a list of heroes earned by signing in, a grid of day rewards and a
 * receive button. init builds it all from a copy of the server's state, and building the day tiles
 * also finds today's tile, which the later steps rely on. A press goes through onReceive, which
 * notes the reward and its place on the screen and calls the owner; the state changes once
 * updateGameRegisterDetailInfoLayerWhenRegister is called. That call marks the day taken and moves
 * the heroes' progress on. Closing runs once, and tells the owner before the layer leaves.
 */
#include "meta/signin/GameRegisterDetailInfoLayer.h"

#include <fmt/format.h>

#include "data/AcademyTable.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/touch/LabelledButtons.h"
#include "meta/signin/GameRegisterHeroSprite.h"
#include "meta/signin/SignInRules.h"
#include "widgets/GameUiTip.h"
#include "widgets/PictureListKeeper.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -10;
constexpr int kButtonPriority = -12;
constexpr int kTilePriority = -13;
constexpr int kTipZ = 999;

constexpr Size kFrameSize{886, 611};
constexpr Size kHeroPanelSize{216, 448};
constexpr Size kRewardPanelSize{538, 448};
constexpr Size kGridSize{600, 416};
constexpr float kHeroListHeight = 378;
constexpr float kPanelGap = 20;
constexpr float kPanelBottom = 118;
constexpr float kTitleLift = -11; // 654 on a window 768 high.

constexpr float kTileScale = 1.1F;
constexpr float kTileGap = 12;
constexpr float kGridLeft = 20;
constexpr float kHeroLeft = 40;
constexpr float kHeroPitch = 59;

constexpr int kTitleText = 65;
constexpr int kReceiveText = 68;
constexpr int kRuleTitleText = 70;
constexpr int kRuleText = 71;
constexpr int kHeroesText = 79;
constexpr int kTakenText = 80;

constexpr Color kGrey{100, 100, 100};
constexpr Color kHeaderGreen{122, 255, 115};
constexpr Color kCornerYellow{255, 247, 90};

const std::string& text(int entry) {
    return languageText().getGameManualLayerContentTextInfo()[entry];
}

const HeroCardInfo* heroOf(int id) {
    return gameData().heroes().getSingleHeroDetailInfo(static_cast<std::uint32_t>(id));
}

// A hero the table does not know counts as not owned.
bool isOwned(int id) {
    const HeroCardInfo* hero = heroOf(id);
    return hero != nullptr && hero->getHeroBoughtStatus();
}

} // namespace

GameRegisterDetailInfoLayer* GameRegisterDetailInfoLayer::create(
    const GameServerPlayerRegisterInfo& state, Callback<> closeCallback) {
    return make<GameRegisterDetailInfoLayer>(state, std::move(closeCallback));
}

GameRegisterDetailInfoLayer::GameRegisterDetailInfoLayer(GameServerPlayerRegisterInfo state,
                                                         Callback<> closeCallback)
    : DialogLayer(kPriority), state_(std::move(state)), closeCallback_(std::move(closeCallback)) {}

bool GameRegisterDetailInfoLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    addChild(PictureListKeeper::create("GameRegisterDetailInfoLayerLoadImageResourceNameList"));
    // The frame has to come first: the panels, the receive area and the buttons are its children,
    // and the outside tap is measured against it.
    addFrame();
    addHeroPanel();
    addRewardPanel();
    addReceiveArea();
    addButtons();
    setOutsideTap(frame_, [this](Node*) { playAnimiateWhenCloseCurrentLayer(); });
    return true;
}

// Building

void GameRegisterDetailInfoLayer::addFrame() {
    frame_ =
        addPanel(this, "ui_background_manual_rule.png", kFrameSize, winCenter() - Point{0, 24});
    // Two sprays stand at each upper corner, the right pair mirrored through a negative x scale
    // and the opposite rotation. The larger one is at x 36 on the left and at 886 - 36 = 850 on
    // the right.
    for (const bool right : {false, true}) {
        const float side = right ? -1.0F : 1.0F;
        const float x = right ? kFrameSize.width : 0;
        for (const auto& [offset, scale] :
             {std::pair{Point{36, -6}, 1.0F}, {Point{84, 14}, 0.7F}}) {
            Sprite* spray = addSprite(frame_, "ui_Scoreboard_rpg_starburst_win.png",
                                      {x + side * offset.x, kFrameSize.height + offset.y});
            spray->setScale(side * scale, scale);
            spray->setRotation(-20 * side);
        }
    }
    // Across the frame's top edge.
    const float top = frame_->getPositionY() + kFrameSize.height / 2;
    Sprite* plate = addSprite(this, "ui_profie_medal_05.png", {winWidth() / 2, top + kTitleLift});
    plate->setScaleY(1.2F);
    addLabel(plate, text(kTitleText), {plate->getWidth() / 2, 60},
             {.font = kFontTitle, .scale = 1.5F, .fitWidth = 330});
}

void GameRegisterDetailInfoLayer::addHeroPanel() {
    // The two panels and the gap are centred as one block: (886 - 216 - 20 - 538) / 2 = 56 is left
    // free on each side, and the reward panel starts at 56 + 216 + 20 = 292.
    const float left =
        (kFrameSize.width - kHeroPanelSize.width - kPanelGap - kRewardPanelSize.width) / 2;
    NineSliceSprite* panel =
        addPanel(frame_, "ui_frame_secondpopup_04.png", kHeroPanelSize,
                 {left + kHeroPanelSize.width / 2, kPanelBottom + kHeroPanelSize.height / 2});
    NineSliceSprite* header =
        addPanel(panel, "ui_daily_frame_rewards.png", {kHeroPanelSize.width - 20, 36},
                 {kHeroPanelSize.width / 2, kHeroPanelSize.height - 24});
    // The caption font draws its letters low in their line: lifted, they sit inside the plate;
    // and the title ribbon's tail hangs over the plate's right end, so they keep left of it.
    constexpr float kRibbonTail = 30;
    addLabel(header, text(kHeroesText), header->getContentCenter() + Point{-kRibbonTail / 2, 3},
             {.scale = 1.35F,
              .color = kHeaderGreen,
              .fitWidth = header->getWidth() - 10 - kRibbonTail,
              .fitHeight = header->getHeight() - 10});
    createRegisterHeroListSprite(panel);
}

void GameRegisterDetailInfoLayer::createRegisterHeroListSprite(Node* panel) {
    const std::vector<HeroCardInfo*> heroes = signInHeroes();
    // This sprite is made for its height alone and is never added to the layer.
    const float tile = Sprite::create("hero_unkonw_cardsmall.png")->getHeight() *
                       GameRegisterHeroSprite::kPictureScale;
    const float pitch = kHeroPitch + tile / 2;
    const float needed = 10 + static_cast<float>(heroes.size()) * pitch;
    auto* content = Layer::create();
    // The content is never shorter than the view, so a short list still starts at the top. With a
    // tile 80 high the pitch is 59 + 40 = 99: three heroes need 307 and get 378, five need 505 and
    // scroll.
    content->setContentSize({kHeroPanelSize.width, std::max(kHeroListHeight, needed)});
    // The first sign-in hero is at the top.
    float y = content->getHeight() - 10 - tile / 2;
    for (HeroCardInfo* hero : heroes) {
        const auto id = static_cast<int>(hero->getHeroCardID());
        auto* sprite = GameRegisterHeroSprite::create(id, state_);
        // showHeroTip reads the hero's id back from this tag.
        sprite->setTag(id);
        sprite->setHoldForTip([this](Node* held) { showHeroTip(held); },
                              [this](Node*) { hideTip(); });
        addNode(content, sprite, {kHeroLeft + tile / 2, y});
        heroTiles_.emplace_back(sprite);
        // This test has to stand before the one that sets the target. The hero after the target
        // then becomes the next one; in the other order the target would be its own successor. If
        // the target is last in the list, or not in it, there is no next hero.
        if (target_ && !next_) {
            next_ = sprite;
        }
        if (id == state_.targetHeroId) {
            target_ = sprite;
        }
        if (isOwned(id)) {
            sprite->showGotHeroSprite();
        }
        y -= pitch;
    }
    // A target that is owned already has nothing left to count, so the progress bar goes to the
    // hero after it.
    if (target_ && next_ && isOwned(target_->getHeroId())) {
        next_->createHeroProgressBar(heroOf(next_->getHeroId()), state_.cumulativeRegisterTimes);
    }
    auto* list =
        ExtScrollView::create({kHeroPanelSize.width, kHeroListHeight}, content, kButtonPriority);
    list->setDirection(ScrollDirection::Vertical);
    // Heights grow upwards, so the top of the list shows at a negative offset: 378 - 505 = -127
    // for content 505 high, and 0 when the content just fills the view.
    list->setContentOffset({0, kHeroListHeight - content->getHeight()});
    heroList_ = addNode(panel, list, {0, 14});
}

void GameRegisterDetailInfoLayer::addRewardPanel() {
    const float left =
        (kFrameSize.width - kHeroPanelSize.width - kPanelGap - kRewardPanelSize.width) / 2 +
        kHeroPanelSize.width + kPanelGap;
    NineSliceSprite* panel =
        addPanel(frame_, "ui_frame_secondpopup_04.png", kRewardPanelSize,
                 {left + kRewardPanelSize.width / 2, kPanelBottom + kRewardPanelSize.height / 2});

    // One picture's width sets the pitch of the whole grid, including the diamond days, which have
    // another background.
    const float tile = Sprite::create("ui_mail_iconbg.png")->getWidth() * kTileScale;
    const int days = state_.registerRewards.count();
    // The division rounds up, so that a last row with a single day still gets its full height.
    const int rows = (days + kDaysPerRow - 1) / kDaysPerRow;
    auto* content = Layer::create();
    content->setContentSize(
        {kGridSize.width, std::max(kGridSize.height, kTileGap + rows * (tile + kTileGap))});
    for (int day = 1; day <= days; ++day) {
        // Days count from 1, while rows, columns and the reward list count from 0: day 1 is row 0,
        // column 0, reward 0.
        const int row = (day - 1) / kDaysPerRow;
        const int column = (day - 1) % kDaysPerRow;
        ZoomInOutButtonSprite* dayTile =
            createRegisterRewardZoomInOutButtonSprite(state_.registerRewards.at(day - 1), day);
        addNode(content, dayTile,
                {kGridLeft + tile / 2 + column * (tile + kTileGap),
                 content->getHeight() - kTileGap - tile / 2 - row * (tile + kTileGap)});
        dayTiles_.emplace_back(dayTile);
    }
    auto* grid = ExtScrollView::create(kGridSize, content, kButtonPriority);
    grid->setDirection(ScrollDirection::Vertical);
    grid->setTag(kGridTag);
    panel->addChild(grid, 2);
    grid->setPosition(0, (kRewardPanelSize.height - kGridSize.height) / 2);
    // The offset that shows the first row, 416 - 600 = -184 for content 600 high. It is kept
    // because onReceive goes back to it.
    gridTop_ = {0, kGridSize.height - content->getHeight()};
    grid->setContentOffset(gridTop_);
    // todayIndex_ is set while the tiles are made, so this has to follow the loop. It is 0 when no
    // day can be taken, and the grid then stays at the top.
    if (todayIndex_ > 0 && opensAtTheBottom(todayIndex_)) {
        grid->setContentOffset({0, 0});
    }
    grid_ = grid;
}

ZoomInOutButtonSprite* GameRegisterDetailInfoLayer::createRegisterRewardZoomInOutButtonSprite(
    const SingleRegisterRewardInfo& reward, int day) {
    const bool diamonds = reward.rewardType == GameRewardType::Diamonds;
    auto* tile = ZoomInOutButtonSprite::create(
        diamonds ? "ui_daily_iconbg.png" : "ui_mail_iconbg.png", kTilePriority, true, false);
    tile->setScale(kTileScale);
    tile->setTag(day);
    addRewardLook(tile, reward);
    // With four days registered and today still open, days 1 to 4 are marked taken, day 5 gets the
    // marker and the click, and day 6 onwards cannot be touched. Once today is registered, day 5
    // waits like the rest.
    if (day <= state_.registeredDays) {
        markTaken(tile);
    } else if (day == state_.registeredDays + 1 && !state_.todayRegistered) {
        Armature* marker = addArmature(tile, "ui_daily_button", tile->getContentCenter(), 3);
        addParticles(marker, "ui_partical_daily_button_02.plist", {});
        todayMarker_ = marker;
        today_ = tile;
        todayIndex_ = day;
        tile->setOnClick([this](Node*) { onReceive(); });
    } else {
        tile->setIsCanTouch(false);
    }
    return tile;
}

void GameRegisterDetailInfoLayer::addRewardLook(Node* tile,
                                                const SingleRegisterRewardInfo& reward) {
    std::string icon;
    std::string amount = fmt::format("+{}", reward.rewardNumber);
    float iconScale = 1.65F;
    std::string corner;
    switch (reward.rewardType) {
    case GameRewardType::Diamonds:
        icon = "ui_icon_hardcurrencybig.png";
        break;
    case GameRewardType::Gold:
        icon = "ui_icon_softcurrencybig.png";
        break;
    case GameRewardType::ExperienceBoostDays:
        icon = "ui_icon_goods028.png";
        amount = "+" + shortTimeText(TimeUnit::Days, reward.rewardNumber);
        break;
    case GameRewardType::GoldBoostDays:
        icon = "ui_icon_goods026.png";
        amount = "+" + shortTimeText(TimeUnit::Days, reward.rewardNumber);
        break;
    case GameRewardType::SpecialCard:
        // A card that is not in the table leaves the icon name empty, and the tile then shows
        // neither picture nor amount.
        if (const SpecialCardInfo* card =
                gameData().cards().getSingleSpecialCardInfoBySpecialCardID(reward.rewardID)) {
            icon = card->getSpecialCardRewardIconImageName();
        }
        iconScale = 1.3F;
        break;
    case GameRewardType::SpeedUpItem:
        icon = gameData()
                   .academy()
                   .getSingleAccelerationPropsBaseInfoByAccelerationPropsTimeInfo(reward.rewardID)
                   .AccelerationPropsRewardImageInfo;
        corner = speedUpText(reward.rewardID);
        break;
    default:
        return; // No picture of its own.
    }
    if (icon.empty()) {
        return;
    }
    const Point centre = tile->getContentCenter();
    Sprite* picture = addSprite(tile, icon, centre + Point{0, 6}, {.z = 1});
    // The picture keeps 8 free on each side at least. On a tile 100 wide, a picture 60 wide may
    // grow to 84 / 60 = 1.4, which is used in place of 1.65.
    picture->setScale(std::min(iconScale, (tile->getWidth() - 16) / picture->getWidth()));
    addLabel(tile, amount, centre - Point{0, 20}, {.font = kFontAmount, .scale = 0.8F, .z = 2});
    if (!corner.empty()) {
        addLabel(
            tile, corner, {tile->getWidth() - 6, tile->getHeight() - 6},
            {.font = kFontAmount, .scale = 0.6F, .color = kCornerYellow, .anchor = {1, 1}, .z = 2});
    }
}

void GameRegisterDetailInfoLayer::markTaken(ZoomInOutButtonSprite* tile) {
    tile->setIsCanTouch(false);
    // The tag shows whether the tile has its plate, so marking a day twice does not darken it
    // twice.
    if (tile->getChildByTag(kTakenPlateTag) == nullptr) {
        Sprite* plate = addSprite(tile, "gameui_drawscard_bg.png", tile->getContentCenter(),
                                  {.scale = 0.8F, .z = 4, .tag = kTakenPlateTag});
        plate->setOpacity(170);
        addSprite(tile, "ui_daily_day_taken.png", tile->getContentCenter(),
                  {.scale = 1.35F, .z = 5});
    }
}

void GameRegisterDetailInfoLayer::addReceiveArea() {
    const Point middle{kFrameSize.width / 2, 60};
    Sprite* glow = addSprite(frame_, "ui_bg_pvc5p_award.png", middle);
    // The negative y scale turns the glow upside down and flattens it.
    glow->setScale(1, -0.6F);
    Sprite* plate = addSprite(frame_, "ui_button_gorgeous_bg.png", middle, {.scale = 1.3F, .z = 1});
    receivePlate_ = plate;
    auto* button = ZoomInOutButtonSprite::create("ui_button_shop_PopUpBox_buy_gold.png",
                                                 kButtonPriority, true, true);
    button->setScaleFactor(0.95F);
    // The tag lets greyReceiveButton find this label and change its words.
    addLabel(button, text(kReceiveText), button->getContentCenter(),
             {.scale = 1.8F, .fitWidth = button->getWidth() - 16, .tag = kReceiveLabelTag});
    button->setOnClick([this](Node*) { onReceive(); });
    // The scale undoes the plate's 1.3, so the button is drawn at its own size.
    receiveButton_ = addNode(plate, button, plate->getContentCenter(), {.scale = 1 / 1.3F});
    if (state_.todayRegistered) {
        greyReceiveButton();
    }
}

void GameRegisterDetailInfoLayer::addButtons() {
    auto* question = ZoomInOutButtonSprite::create("ui_button_pvc5p_questionmark.png",
                                                   kButtonPriority, true, true);
    question->setHoldForTip([this](Node*) { showRuleTip(); }, [this](Node*) { hideTip(); });
    questionButton_ = addNode(frame_, question, {kFrameSize.width - 56, 58}, {.z = 2});

    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              kButtonPriority, true);
    close->registSubButtonClickDelegate([this](Node*) { playAnimiateWhenCloseCurrentLayer(); });
    closeButton_ = addNode(frame_, close,
                           {kFrameSize.width - close->getWidth() * 0.5F + 4,
                            kFrameSize.height - close->getHeight() * 0.5F + 4},
                           {.z = 3});
}

void GameRegisterDetailInfoLayer::greyReceiveButton() {
    receiveButton_->setIsCanTouch(false);
    receiveButton_->setColor(kGrey);
    receivePlate_->setColor(kGrey);
    if (auto* label = receiveButton_->getChildByTag<ExLabelBMFont>(kReceiveLabelTag)) {
        label->setString(text(kTakenText));
    }
}

// Touches

void GameRegisterDetailInfoLayer::onReceive() {
    // A press counts neither while the layer is closing nor after today's reward has been
    // registered.
    if (isClosing_ || state_.todayRegistered) {
        return;
    }
    // The grid is brought to today's row before the tile's place on the screen is read below. If
    // the player has scrolled away, the reward would otherwise start from a point where the tile
    // is not seen.
    if (todayIndex_ > 0 && grid_) {
        grid_->setContentOffset(gridTop_);
        if (opensAtTheBottom(todayIndex_)) {
            grid_->setContentOffset({0, 0});
        }
    }
    playSound(sounds::kButton);
    // With no tile open today the owner is still called, but no reward is noted. taking_ is what
    // getTakenReward tests later.
    if (today_) {
        taking_ = today_.get();
        const auto& reward = state_.registerRewards.at(todayIndex_ - 1);
        // One entry for one press: a retry after a refusal presents the reward once.
        rewards_.clear();
        rewards_.add({reward.rewardType, reward.rewardNumber,
                      today_->convertToWorldSpace(today_->getContentCenter())});
    }
    // Nothing is marked as taken here. The button and the tile stay as they are until the owner
    // reports success through updateGameRegisterDetailInfoLayerWhenRegister, so a refusal needs
    // nothing undone.
    if (receive_) {
        receive_(this);
    }
}

void GameRegisterDetailInfoLayer::showHeroTip(Node* tile) {
    // Both kinds of tip share one tag and one place, so the old tip goes before a new one comes.
    hideTip();
    GameUiTip* tip =
        GameUiTip::createHeroTip(static_cast<std::uint16_t>(tile->getTag()), 0, 0, 0, true, false);
    addNode(this, tip, {50, 0}, {.z = kTipZ, .tag = kTipTag});
}

void GameRegisterDetailInfoLayer::showRuleTip() {
    hideTip();
    GameUiTip* tip =
        GameUiTip::createCustomizeTip(text(kRuleTitleText), "", {ShowTipInfo("", text(kRuleText))});
    addNode(this, tip, {}, {.z = kTipZ, .tag = kTipTag});
}

void GameRegisterDetailInfoLayer::hideTip() {
    removeChildByTag(kTipTag);
}

ZoomInOutButtonSprite* GameRegisterDetailInfoLayer::getDayTile(int day) const {
    // Days count from 1. A day outside the list gives null, and so does one whose tile is gone.
    return day >= 1 && day <= static_cast<int>(dayTiles_.size()) ? dayTiles_[day - 1].get()
                                                                 : nullptr;
}

GameRegisterHeroSprite* GameRegisterDetailInfoLayer::getHeroTile(int heroId) const {
    for (const WeakRef<GameRegisterHeroSprite>& tile : heroTiles_) {
        if (tile && tile->getHeroId() == heroId) {
            return tile;
        }
    }
    return nullptr;
}

// Taking today's reward

const SingleRegisterRewardInfo* GameRegisterDetailInfoLayer::getTakenReward() const {
    // Null until a press has noted a tile that still exists. The pointer leads into the layer's
    // own state, so it must not be kept longer than the layer.
    if (!taking_ || todayIndex_ <= 0 || todayIndex_ > state_.registerRewards.count()) {
        return nullptr;
    }
    return &state_.registerRewards.at(todayIndex_ - 1);
}

bool GameRegisterDetailInfoLayer::updateGameRegisterDetailInfoLayerWhenRegister() {
    // Called once the sign-in has succeeded; from here on onReceive ignores further presses. The
    // result tells whether the target hero's count has been reached, and is false without a
    // target.
    state_.todayRegistered = true;
    greyReceiveButton();
    removeAndForget(todayMarker_);
    bool reached = false;
    if (target_) {
        const HeroCardInfo* hero = heroOf(target_->getHeroId());
        const int condition = hero ? static_cast<int>(hero->getHeroGotNeedConditionInfo()) : 0;
        const int count = ++state_.cumulativeRegisterTimes;
        // The bar is a percentage capped at 100: 6 sign-ins of 30 give 20, and 31 give 100. A
        // condition of 0, which an unknown hero has too, fills the bar and avoids dividing by
        // zero.
        target_->updateHeroRegisterProgressBar(
            condition > 0 ? std::min(100.0F, 100.0F * count / condition) : 100.0F,
            signInCountText(count, condition));
        // The unlock is played on the sign-in that meets the condition exactly. At 30 of 30 both
        // tests hold; at 31 the result is still true, but the ordinary count animation plays.
        reached = count >= condition;
        advanceHeroes(count == condition);
    }
    if (today_) {
        markTaken(today_);
        // Raising the count to today's index keeps the state in step with the tile just marked.
        state_.registeredDays = static_cast<std::uint8_t>(todayIndex_);
    }
    return reached;
}

void GameRegisterDetailInfoLayer::advanceHeroes(bool reached) {
    // The caller has checked that there is a target; it is used here without another test.
    GameRegisterHeroSprite* target = target_;
    if (!reached) {
        target->runAction(sequence(
            delay(0.3F), call(target, [target] { target->playCumulativeRegisterAnimation(); })));
        return;
    }
    target->playGetRegisterHeroAnimation();
    const WeakRef<GameRegisterHeroSprite> next = next_;
    const int count = state_.cumulativeRegisterTimes;
    // The switch to the next hero waits 1.5 seconds for the unlock animation. Tiles may be gone by
    // then, so the handler holds weak references and tests each one; the count is copied as it
    // stood at the sign-in. After the last hero there is no next, and just the target's bar is
    // replaced.
    runAction(sequence(delay(1.5F), call(this, [this, next, count] {
                           if (target_) {
                               target_->removeHeroProgressBar();
                               target_->showGotHeroSprite();
                           }
                           if (next) {
                               next->successUnlockHeroPlayAnimation();
                               next->createHeroProgressBar(heroOf(next->getHeroId()), count);
                           }
                       })));
}

// Closing

void GameRegisterDetailInfoLayer::playAnimiateWhenCloseCurrentLayer() {
    // Closing can be asked for by the button, by a tap outside and by the owner. Without this
    // guard a second request during the animation would run the callbacks again.
    if (isClosing_) {
        return;
    }
    isClosing_ = true;
    hideTip();
    // The blocker stops touches from reaching the controls during the 0.2 seconds that the layer
    // takes to shrink and go.
    addTouchBlocker(this, kClosingBlockerPriority);
    playSound(sounds::kCloseWindowSmall);
    runAction(sequence(easeSineIn(scaleTo(0.15F, 0)), delay(0.05F), call(this, [this] {
                           // The backdrop goes first, so that a screen that follows keeps its own.
                           const Ref<GameRegisterDetailInfoLayer> self(this);
                           if (closed_) {
                               closed_(this);
                           }
                           // Leaving the parent may drop the last other reference to the layer.
                           // The local one keeps it alive, because its state and its callback are
                           // still read below.
                           removeFromParent();
                           // This runs after the layer has left its parent, so whatever the
                           // callback opens does not share the parent with it. The state can
                           // switch the callback off.
                           if (state_.runCloseCallback && closeCallback_) {
                               closeCallback_();
                           }
                       })));
}

} // namespace grumbleton
