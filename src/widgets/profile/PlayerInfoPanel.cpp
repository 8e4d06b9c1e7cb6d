/*
 * Builds the local player's profile dialog and passes the player's choices to callbacks that the
 * owner registers. The flag, the tabs and the medal slots stay for the panel's whole life, while
 * page_ holds the one page that belongs to the selected tab and is replaced on a switch. Results
 * come back through the update methods, which refresh the badges, the flag and whichever page is
 * open. Closing takes two steps: a tap only calls close_, and the owner then starts the closing
 * animation.
 */
#include "widgets/profile/PlayerInfoPanel.h"

#include <algorithm>
#include <utility>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "foundation/CountBadge.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/scroll/PageScrollView.h"
#include "foundation/touch/CloseButton.h"
#include "widgets/profile/PlayerBaseDetailInfoSprite.h"
#include "widgets/profile/PlayerGameInfoCommonSprite.h"

namespace grumbleton {
namespace {

constexpr int kPanelPriority = -8;
constexpr int kPagerPriority = -9;
constexpr int kFlagPriority = -11;
constexpr int kArrowPriority = -12;
constexpr int kLordshipPriority = -130;
constexpr int kClosePriority = -131;
constexpr int kMedalPagesPriority = -138;
constexpr int kTabPriority = -150;

constexpr int kLordshipButtonTag = 91;
constexpr int kCareerTab = 160;
constexpr int kPortraitTab = 161;
constexpr int kMedalTab = 1001;
constexpr int kNoNicknameText = 17;
constexpr float kBadgeGap = 4; ///< Between a tab's badge and its caption.

/// One piece of the wall torch that builds itself when the panel opens.
struct Brick {
    // A piece starts at its offset from the common home position, at startScale, and ends at home
    // at full scale. The delay counts from one second after the panel opens.
    const char* picture;
    Point offset;
    float startScale;
    bool startsHidden;
    float delay;
    float duration;
    int z = 0;
};
// The longest entry ends at 0.583 + 0.25 = 0.833 s, which with the extra second is 1.833 s.
// addTorch lights the fire at 1.83 s, so a longer delay or duration here needs a later fire.
constexpr Brick kBricks[] = {
    {"ui_animation_playerinfo_brick_02.png", {14, 0}, 0.97F, false, 0, 0.208F},
    // The torch stands in front of the stones that come after it.
    {"ui_animation_playerinfo_brick_07.png", {23, 8}, 0.8F, true, 0.583F, 0.25F, 1},
    {"ui_animation_playerinfo_brick_05.png", {55, 3}, 0.91F, true, 0.417F, 0.208F},
    {"ui_animation_playerinfo_brick_06.png", {40, 3}, 1, true, 0.5F, 0.208F},
    {"ui_animation_playerinfo_brick_04.png", {28, 8}, 0.84F, true, 0.292F, 0.25F},
    {"ui_animation_playerinfo_brick_01.png", {13, 4}, 0.91F, false, 0.208F, 0.167F},
    {"ui_animation_playerinfo_brick_03.png", {14, -3}, 0.97F, false, 0.167F, 0.125F},
};

void addTorch(Sprite* frame) {
    // Measured from the first piece's picture, so changing that entry moves the whole torch.
    const Point home{pictureSize(kBricks[0].picture).width / 2 - 37,
                     0.7F * frame->getHeight() - 21};
    for (const Brick& brick : kBricks) {
        Sprite* piece = addSprite(frame, brick.picture, home + brick.offset,
                                  {.scale = brick.startScale, .z = brick.z});
        piece->setVisible(!brick.startsHidden);
        // Pieces that start hidden appear only when their delay is over; the others already stand
        // there, slightly out of place. Moving by the negated offset brings a piece exactly home:
        // the first one starts 14 to the right and moves back by 14.
        piece->runAction(sequence(
            delay(brick.delay + 1), show(),
            spawn(easeOut(moveBy(brick.duration, -brick.offset), 5), scaleTo(brick.duration, 1))));
    }
    // The flame position is copied into the callbacks, because they run long after addTorch has
    // returned.
    const auto light = [flame = home + Point{-10, 10}](const char* file, int z) {
        return call([=](Node* wall) { addParticles(wall, file, flame, z); });
    };
    // The second fire follows at 2.33 s, one level behind the first.
    frame->runAction(sequence(delay(1.83F), light("particle_ui_playerinfo_fire_01.plist", 2),
                              delay(0.5F), light("particle_ui_playerinfo_fire_02.plist", 1)));

    Sprite* shade = addSprite(frame, "ui_animation_playerinfo_shade1.png", {}, {.z = 1});
    // Placed after it is created, since the position depends on the shade's own size.
    shade->setPosition(22 + 1.5F * shade->getWidth(),
                       frame->getHeight() - 129 - shade->getHeight() / 2);
}

std::string nicknameOrPlaceholder(const PlayerInfo& player) {
    return player.getNickName().empty()
               ? languageText().getGameRankingLayerAllTextInfo()[kNoNicknameText]
               : player.getNickName();
}

/// The count of new things on a tab, over its left part, where the caption keeps clear of it.
CountBadge* addTabBadge(TabBar& tabs, const Node* tab, int count) {
    auto* badge = CountBadge::create(count);
    // Relative to the tab's position. Adding half the tab's width then gives the distance from its
    // left edge: with a tab 200 wide and a badge 40 wide, offset.x is -68 and the caption is kept
    // clear of the first 100 - 68 + 20 + 4 = 56.
    const Point offset{-tab->getWidth() / 2 + badge->getWidth() - 8,
                       0.55F * tab->getHeight() - badge->getHeight() + 14};
    tabs.keepClearOfLeft(tab, tab->getWidth() / 2 + offset.x + badge->getWidth() / 2 + kBadgeGap);
    // The badge becomes a sibling of the tab, so the tab must already have its parent.
    return tab->getParent()->addChildAt(badge, tab->getPosition() + offset, 1);
}

} // namespace

// The order matters: the frame comes first because the torch and the outside tap need it, and the
// flag must exist before the medals, which may be shown on it.
PlayerInfoPanel::PlayerInfoPanel(const PlayerInfo& player, Portraits portraits,
                                 int newPortraitCount, int newMedalCount)
    : DialogLayer(kPanelPriority), player_(player), portraits_(std::move(portraits)) {
    Sprite* frame = layout().addFrame();
    addTorch(frame);
    setOutsideTap(frame, {this, &PlayerInfoPanel::onCloseButtonClicked});
    layout().addHeroSummary(gameData().heroes().getAlreadyPurchaseHeroCountNumber(),
                            gameData().heroes().getAlreadyPurchaseHeroAverageLevelNumber());
    addTabs(newPortraitCount, newMedalCount);

    auto* close =
        createFramedCloseButton(kClosePriority, {this, &PlayerInfoPanel::onCloseButtonClicked});
    addChildAt(close, winCenter() +
                          Point{404 - 0.9F * close->getWidth(), 338 - 1.9F * close->getHeight()});

    showPlayerBaseInformation();
    showPlayerMedalSmallScrollLayer();
    showCareer();
}

void PlayerInfoPanel::showPlayerBaseInformation() {
    flag_ = PlayerBaseDetailInfoSprite::create(PlayerBaseDetailInfoSprite::Owner::LocalPlayer,
                                               kFlagPriority);
    flag_->createPlayerInfoLayer(nicknameOrPlaceholder(player_), player_.getImageIndex(),
                                 player_.getPlayerLordShipLevel(),
                                 player_.getPlayerLordShipNumber());
    layout().addFlag(flag_);
}

// Without a lent medal display, the flag shows the medals itself and medalDisplay_ stays null,
// which the later updates check for.
void PlayerInfoPanel::showPlayerMedalSmallScrollLayer() {
    const auto& createDisplay = ProfileViews::shared().medalDisplay;
    if (!createDisplay) {
        flag_->showPlayerGettedMedals(player_.getPlayerMedalList());
        return;
    }
    medalDisplay_ =
        addChildAt(createDisplay(player_.getNickName(), player_.getPlayerMedalList()), {18, -5}, 3);
    medalDisplay_->registerMedalClickEndDelegate(
        {this, &PlayerInfoPanel::onResponseMedalIsSetWithPlayerInfoPanel});
}

// The portrait tab is in the middle, and its width sets the distance to its neighbours. With a
// window 1136 wide and tabs 200 wide, the three are centred at 368, 568 and 768. The medal tab and
// its badge exist only if there is a view for the medal pages.
void PlayerInfoPanel::addTabs(int newPortraitCount, int newMedalCount) {
    const GameManualLanguageTextInfo& texts = languageText();
    const Point middle{winWidth() / 2, 608};
    const Node* portraitTab =
        tabs_.addTab(this, texts.getUIStringPrifilePortrait(), middle, kTabPriority, kPortraitTab);
    const Point pitch{portraitTab->getWidth(), 0};
    portraitBadge_ = addTabBadge(tabs_, portraitTab, newPortraitCount);
    tabs_.addTab(this, texts.getUIStringPrifileCareer(), middle - pitch, kTabPriority, kCareerTab);
    if (ProfileViews::shared().medalPages) {
        medalBadge_ = addTabBadge(tabs_,
                                  tabs_.addTab(this, texts.getUIStringPrifileMedal(),
                                               middle + pitch, kTabPriority, kMedalTab),
                                  newMedalCount);
    }
    // Selected before the handler is set, so this does not open a page; the constructor calls
    // showCareer itself.
    tabs_.select(kCareerTab);
    tabs_.setOnSelect({this, &PlayerInfoPanel::onInfoAndPortritSwitchCallBackFunc});
}

// Clears the old page before building the new one. The arrows are children of the panel and not of
// the page, so they have to be removed separately. picker_ is reset because its getter promises
// null on the other tabs.
void PlayerInfoPanel::onInfoAndPortritSwitchCallBackFunc(int tab) {
    layout().removeArrows();
    removeAndForget(page_);
    picker_.reset();
    if (tab == kCareerTab) {
        showCareer();
    } else if (tab == kPortraitTab) {
        showPortraits();
    } else {
        showMedals();
    }
}

void PlayerInfoPanel::showCareer() {
    const PlayerAllModeGameInfo& games = player_.getPPlayerAllModeGameInfo();
    auto* pages = PlayerScoreShowLayer::create(games.asynchronous3V3Record, games.multiPlayerRecord,
                                               games.oneVersusOneRecords, 0.95F, kPagerPriority);
    pages->setTipParent(this);
    PageScrollView* pager = layout().createPager(pages, kPagerPriority);
    page_ = addChild(pager);
    // Comes after the pager is made, because the arrows are wired to its methods. The other pages
    // have no arrows.
    layout().addArrows(pager, kArrowPriority);
}

void PlayerInfoPanel::showPortraits() {
    picker_ = PlayerImageSelectLayer::create(portraits_, player_.getImageIndex());
    // The picker gets copies of the callbacks. One that is registered on the panel later reaches
    // only a picker opened after that.
    picker_->registClickTipShowPortraitShowLayerDelegate(portraitHint_);
    picker_->registClickPortraitEndShowLayerDelegate(portraitChosen_);
    picker_->setHintParent(this);
    page_ = addChild(layout().createPager(picker_, kPagerPriority));
}

void PlayerInfoPanel::showMedals() {
    // medalClicked_ is copied here too, so it has to be registered before the medal tab is opened.
    MedalPages* pages = ProfileViews::shared().medalPages(player_.getNickName(), medalClicked_,
                                                          kMedalPagesPriority);
    pages->showPlayerAlreadyGotMedal(player_.getPlayerMedalList());
    page_ = addChildAt(pages, {37, 0}, 2);
}

void PlayerInfoPanel::registClickPortraitTipShowShowLayerDelegate(NodeCallback callback) {
    portraitHint_ = std::move(callback);
}

void PlayerInfoPanel::registClickPortraitEndShowLayerDelegate(NodeCallback callback) {
    portraitChosen_ = std::move(callback);
}

void PlayerInfoPanel::registerMedalClickSetDelegateOnPlayerInfoPanel(NodeCallback callback) {
    medalSet_ = std::move(callback);
}

void PlayerInfoPanel::registerPlayerMedalClickedEndEventDelegate(NodeCallback callback) {
    medalClicked_ = std::move(callback);
}

void PlayerInfoPanel::registerPlayerInfoPanelLayerCloseBtnClickedEndEventDelegate(
    NodeCallback callback) {
    close_ = std::move(callback);
}

// Can be called again: the old button is found by its tag and removed, so the new callback
// replaces the earlier one and buttons do not pile up.
void PlayerInfoPanel::registerPlayerLordShipBtnSpriteClickedEndEventDelegate(
    NodeCallback callback) {
    constexpr const char* kNormalPicture = "ui_buttonbg_mainmenu_lordship.png";
    auto* button = ZoomInOutLabelAddSwichButtonFrameSprite::create(kNormalPicture, "", false,
                                                                   kLordshipPriority, true);
    button->setNorMalImageName(kNormalPicture);
    button->setClickImageName("ui_buttonbg_mainmenu_lordship_click.png");
    button->setTouchRectScale(4);
    button->registSubButtonClickDelegate(std::move(callback));

    Sprite* plate = flag_->getLordshipPlate();
    plate->removeChildByTag(kLordshipButtonTag);
    plate->addChildAt(button,
                      {plate->getWidth() - button->getWidth() - 10, plate->getHeight() / 2 + 18}, 1,
                      kLordshipButtonTag);
}

void PlayerInfoPanel::updateRedCircleLabelOnInfoPanel(int count) {
    // applyUpdate and not setCount, since the value may be CountBadge::kOneFewer instead of a real
    // count.
    portraitBadge_->applyUpdate(count);
}

void PlayerInfoPanel::updateRedCircleLabelOnInfoPanelWithMedalTab(int count) {
    // There is no medal badge when the medal tab was left out.
    if (medalBadge_) {
        medalBadge_->applyUpdate(count);
    }
}

// Changes the flag only. The picker's highlight and current portrait are settled through the
// picker's own methods.
void PlayerInfoPanel::updatePlayerPortrait(const PortraitInfo& portrait) {
    flag_->showPortrait(portrait.getPortraitID());
}

void PlayerInfoPanel::updateCurrentMedalDisplayerLayerWhenMedalSetIsSucceed() {
    if (medalDisplay_) {
        medalDisplay_->playerSuccessedSetMedal();
    }
}

void PlayerInfoPanel::updateCurrentMedalDisplayerLayerWhenMedalSetIsFailure() {
    if (medalDisplay_) {
        medalDisplay_->playerFailedSetMadal();
    }
}

// The new list is stored first, because an open picker is rebuilt from portraits_. Its sprites
// keep references to the records, so it must not go on showing sprites made from the old list.
void PlayerInfoPanel::updateLocalDisplayLayerWhenDataAbnormal(Portraits portraits,
                                                              int newPortraitCount) {
    portraits_ = std::move(portraits);
    portraitBadge_->setCount(newPortraitCount);
    flag_->showNickname(nicknameOrPlaceholder(player_));
    flag_->showPortrait(player_.getImageIndex());
    if (picker_) {
        picker_->updateScreenDisplayOnPlayerImageSelectLayer(portraits_, player_.getImageIndex());
        // With the picker open, this count replaces the one passed in: portraits that are unlocked
        // but whose animation has not been played. One played, one unplayed and one locked
        // portrait give 1.
        portraitBadge_->setCount(
            std::ranges::count_if(portraits_, [](const PortraitInfo* portrait) {
                return portrait->getUnClock() && !portrait->getIsPlayAnimationFlag();
            }));
    }
    // The cast succeeds only while the medal tab is open, so on the other tabs the medal slots and
    // the medal badge are left as they are.
    if (auto* pages = dynamic_cast<MedalPages*>(page_.get())) {
        const MedalList& medals = player_.getPlayerMedalList();
        if (medalDisplay_) {
            medalDisplay_->updateScreenDisplayOnPlayerMedalLayer(medals);
        }
        pages->showPlayerAlreadyGotMedal(medals);
        // Counts the medals whose firstGotFlag is 0: flags of 0, 1 and 0 give 2.
        medalBadge_->setCount(std::ranges::count(medals, 0, &ServerSingleMedalInfo::firstGotFlag));
    }
}

// Shared by the close button and the tap outside. Once leaving_ is set, further taps are ignored,
// so the owner is not asked to close a panel that is already on its way out.
void PlayerInfoPanel::onCloseButtonClicked() {
    if (!leaving_) {
        close_(this);
    }
}

void PlayerInfoPanel::playAnimiateWhenCloseCurrentLayer() {
    leaveDroppedInDialog(*this, leaving_, kClosingBlockerPriority, onGone_);
}

} // namespace grumbleton
