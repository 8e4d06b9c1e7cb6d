/*
 * Shows the player's corner at the top left of the lobby: portrait, nickname, VIP plate, lordship
 * and a row of boost icons. The constructor builds the nodes once and then calls showProfile,
 * which fills them from playerInfo(); the update methods later refresh single parts. The boost
 * icons are the changing part: boosts_ holds weak references to nodes that the plate owns, and
 * whatever adds or removes an icon lays the row out again. One tip at most is open, shared by the
 * lordship area and the icons.
 */
#include "lobby/menu/PlayerPortraitShowLayer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/Nickname.h"
#include "data/PlayerInfo.h"
#include "data/PortraitTable.h"
#include "data/ShopTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/CountBadge.h"
#include "foundation/dialogs/Popups.h"
#include "lobby/menu/Boosts.h"
#include "lobby/menu/MenuButtons.h"
#include "widgets/GamePlayerBufferSprite.h"
#include "widgets/GameUiTip.h"

namespace grumbleton {
namespace {

// These three index different text tables: the ranking texts, the main menu's labels and the
// energy purchase texts.
constexpr int kNoNicknameText = 17;
constexpr int kLordshipHeading = 70;
constexpr int kLordshipTipText = 8;
// Lower than the priority of the flag on which the portrait lies, so that a press on the portrait
// goes to the portrait and not to the flag.
constexpr int kPortraitPriority = -1;
constexpr int kLordshipButtonTag = 2323;
constexpr float kNicknameWidth = 168;
constexpr const char* kLordshipButtonPicture = "ui_buttonbg_mainmenu_lordship.png";

GamePlayerBufferSprite* createMembershipIcon(std::uint16_t hours, std::uint16_t minutes) {
    return GamePlayerBufferSprite::create(
        false, AccordingTimeCountGameBufferInfo{GameBufferMarkEnumType::Membership, hours, minutes},
        kFurniturePriority);
}

Node* createLordshipTip() {
    const GameManualLanguageTextInfo& texts = languageText();
    return GameUiTip::createCustomizeTip(
        texts.getMainMenuLayerLabelInfo()[kLordshipHeading], "",
        {{"", texts.getGameEnergyPurchaseLayerTextInfo()[kLordshipTipText]}}, 530);
}

} // namespace

// The order matters: the flag and the lordship parts must exist before showProfile writes into
// them, and the lordship parts are children of the plate.
PlayerPortraitShowLayer::PlayerPortraitShowLayer(int badgeCount) {
    plate_ = addSprite(this, "ui_mainmenu_topbg_left.png", {}, {.z = 1});
    const Point middle = plate_->getContentCenter();
    // The centre lies half the plate's size from the window's top left corner. A plate of 400 by
    // 120 in a window 640 high is centred at (200, 580).
    plate_->setPosition(middle.x, winHeight() - middle.y);
    // The plate's own picture stays unseen. The plate serves as the frame in whose coordinates the
    // armature, nickname, lordship and boosts are placed.
    plate_->setOpacity(0);
    addArmature(plate_, "mainmenu_ui_portraitpalyer", middle);

    nickname_ = plate_->addChildAt(LabelTTF::create("", "Arial", 24),
                                   {middle.x + 28, plate_->getHeight() * 0.75F - 6}, 1);
    // This limit is 20 points wider than the one to which updatePlayerNickName cuts a name, 188
    // against 168.
    nickname_->shrinkToFit(kNicknameWidth + 20);
    addFlag(badgeCount);
    createLordShipSprite();
    showProfile();
}

void PlayerPortraitShowLayer::addFlag(int badgeCount) {
    auto* flag = TouchSprite::create("ui_mainmenu_topbg_left_head01.png", kFurniturePriority, true);
    const Point middle = flag->getContentCenter();
    flag_ = addNode(this, flag, {middle.x - 3, winHeight()}, {.anchor = Point{0.5F, 1}, .z = 1});
    Sprite* frame = addSprite(flag, "ui_mainmenu_portrait_frame.png", middle + Point{0, 20});

    auto* portrait = ZoomInOutPlusLabelButtonSprite::create(playerInfo().getImagePath(), "", false,
                                                            kPortraitPriority, true);
    portrait->setScaleFactor(0.95F);
    portrait->setTouchRectScale(0.8F);
    // onPortrait_ is read at the click and not copied here, so it can be set after construction.
    portrait->registSubButtonClickDelegate({this, [this](Node* button) {
                                                playSound(sounds::kButton);
                                                onPortrait_(button);
                                            }});
    portrait_ = addNode(frame, portrait, frame->getContentCenter() + Point{0, 18}, {.scale = 0.9F});
    badge_ = frame->addChildAt(CountBadge::create(badgeCount),
                               {0.18F * portrait->getWidth(), frame->getHeight() - 30}, 15);

    vipPlate_ = addSprite(flag, "ui_mainmenu_topbg_left_head01b.png", {middle.x, 56});
    vipLabel_ =
        addLabel(vipPlate_, "", {}, {.font = kFontAmount, .scale = 1.1F, .color = {248, 207, 44}});
}

void PlayerPortraitShowLayer::createLordShipSprite() {
    const Point middle = plate_->getContentCenter();
    const float y = plate_->getHeight() / 4 + 22;

    auto* area = TouchSprite::create(kFurniturePriority, true);
    area->setContentSize({127, 33.5F});
    area->setTouchRectScale(2);
    area->setClickNearStartOnly(false);
    // The tip stays up while the area is held. Only the click event takes it down, so the release
    // has to count even if the finger has moved away from where it started, which is why the
    // near-start rule is switched off above.
    area->setOnBegan({this, [this] { showTip(createLordshipTip()); }});
    area->setOnClick({this, &PlayerPortraitShowLayer::hideTip});
    plate_->addChildAt(area, middle + Point{14, -13});

    lordshipIcon_ = plate_->addChildAt(Sprite::create(), {middle.x - 54, y});
    lordshipLabel_ =
        addLabel(plate_, "", {middle.x - 26, y},
                 {.font = kFontAmount, .scale = 1.15F, .anchor = {0, 0.5F}, .fitWidth = 116});

    auto* button =
        ZoomInOutLabelAddSwichButtonFrameSprite::create(kLordshipButtonPicture, "", false, 0, true);
    button->setClickImageName("ui_buttonbg_mainmenu_lordship_click.png");
    button->setNorMalImageName(kLordshipButtonPicture);
    button->setTouchRectScale(2);
    lordshipButton_ = plate_->addChildAt(button, {middle.x + 110, y}, 1, kLordshipButtonTag);
    // Without a callback the button starts hidden and cannot be touched. This has to come after
    // lordshipButton_ is set.
    registerPlayerLordShipBtnSpriteClickedDelegate({});
}

// The callback also decides whether the button exists for the player: an empty one hides it and
// switches off its touches. Both tests must come before the move, which may leave `callback`
// empty.
void PlayerPortraitShowLayer::registerPlayerLordShipBtnSpriteClickedDelegate(
    NodeCallback callback) {
    lordshipButton_->setVisible(static_cast<bool>(callback));
    lordshipButton_->setIsCanTouch(static_cast<bool>(callback));
    lordshipButton_->registSubButtonClickDelegate(std::move(callback));
}

void PlayerPortraitShowLayer::showTip(Node* tip) {
    hideTip();
    // The tip is a child of this layer, unlike a MenuButton's, so it goes away together with the
    // layer.
    tip_ = addChild(tip, kPopupZ);
}

void PlayerPortraitShowLayer::hideTip() {
    removeAndForget(tip_);
}

// The profile

void PlayerPortraitShowLayer::showProfile() {
    updatePlayerNickName(playerInfo().getNickName());
    portrait_->setPicture(playerInfo().getImagePath());
    updateMemberAndVipPlayerIcon();
    updatePlayerLordShipSpriteAndPlayerLordShipLabelBMFont();
    creatGameBufferSpriteDisplayInterface();
}

// An empty name is replaced by a placeholder text, which is not cut to length as a real name is.
void PlayerPortraitShowLayer::updatePlayerNickName(std::string_view name) {
    nickname_->setString(name.empty()
                             ? languageText().getGameRankingLayerAllTextInfo()[kNoNicknameText]
                             : getSpecifyLengthNickName(name, kNicknameWidth));
}

// Takes the picture from its argument, not from playerInfo(), so the next showProfile puts back
// whatever the player's data says.
void PlayerPortraitShowLayer::updatePlayerImage(const PortraitInfo& portrait) {
    portrait_->setPicture(portrait.getImagePath());
}

void PlayerPortraitShowLayer::updateMemberAndVipPlayerIcon() {
    // At grade 0 nothing is touched, so a freshly built plate keeps its first picture and an empty
    // label.
    if (const int grade = playerInfo().getPlayerCurrentVIPGradeValue(); grade > 0) {
        vipPlate_->setPicture("ui_vip_level_00.png");
        // The new picture may differ in size from the one before, so the label is centred again.
        vipLabel_->setPosition(vipPlate_->getContentCenter());
        vipLabel_->setString(fmt::format("VIP{}", grade));
    }
}

void PlayerPortraitShowLayer::updatePlayerLordShipSpriteAndPlayerLordShipLabelBMFont() {
    lordshipIcon_->setPicture(
        gameData().standing().lordshipImageName(playerInfo().getPlayerLordShipLevel()));
    lordshipLabel_->setString(std::to_string(playerInfo().getPlayerLordShipNumber()));
}

void PlayerPortraitShowLayer::updateRedCircleLabel(int count) {
    badge_->setCount(count);
}

// Works relative to the count on the badge, whereas updateRedCircleLabel replaces it.
void PlayerPortraitShowLayer::dereaseLargePortraitLabelOnPlayerPortraitShowLayer() {
    badge_->applyUpdate(CountBadge::kOneFewer);
}

// Boosts

void PlayerPortraitShowLayer::creatGameBufferSpriteDisplayInterface() {
    hideTip();
    for (WeakRef<GamePlayerBufferSprite>& icon : boosts_) {
        removeAndForget(icon);
    }
    boosts_.clear();

    const PlayerInfo& player = playerInfo();
    if (player.getPlayerCurrentMembershipEnumValue() != GamePlayerMemberShipRole::None) {
        constexpr std::uint16_t kUnlimited = GamePlayerBufferSprite::kUnlimited;
        const std::uint32_t minutes = player.getPlayerCurrentMembershipSurplusTime();
        // A membership with no minutes left on record counts as unlimited, not as expired.
        // Otherwise the minutes are split: 135 become 2 hours and 15 minutes.
        addBoostIcon(minutes == 0 ? createMembershipIcon(kUnlimited, kUnlimited)
                                  : createMembershipIcon(minutes / 60, minutes % 60));
    }
    for (const auto& boost : player.getAccordingTimeCountGameBufferInfoArray()) {
        addBoostIcon(GamePlayerBufferSprite::create(false, boost, kFurniturePriority));
    }
}

// Refreshes the timed icons and drops those that have run out; icons of other kinds are skipped. A
// removed icon leaves an empty reference, so that the vector is not changed during the loop.
void PlayerPortraitShowLayer::updateBoostTimes() {
    for (WeakRef<GamePlayerBufferSprite>& icon : boosts_) {
        const GameBufferMarkEnumType kind = icon->getCurrentGameBufferSpriteTypeEnum();
        if (!lastsTime(kind)) {
            continue;
        }
        const auto left = playerInfo().getSingleAccordingTimeCountGameBufferInfoIntoArray(kind);
        if (left.hoursLeft == 0 && left.minutesLeft == 0) {
            hideTip(); // The icon may be held, and will not see the release.
            removeAndForget(icon);
        } else {
            icon->updateAccordingTimeCountGameBufferResidualTime(
                {left.hoursLeft, left.minutesLeft});
        }
    }
    // The empty references must go before the layout, which calls methods on each entry through
    // the lookup by kind.
    std::erase_if(boosts_, [](const auto& icon) { return !icon; });
    adjustmentAllGameBufferSpriteCoordinate();
}

void PlayerPortraitShowLayer::updateMainMenuLayerGameBufferSpriteWhenBuySucceedFromShop(
    const ShopPurchaseItemInfo& item) {
    const GameBufferMarkEnumType kind = item.getShopPurchaseFunctionType();
    const std::uint32_t amount = item.getShopPurchaseRealConvertNumber();
    if (kind != GameBufferMarkEnumType::Membership) {
        showAddedBoost(kind, amount);
    } else if (getGameBufferSpriteByGameBufferMarkEnumType(kind) == nullptr) {
        // The amount is in minutes and only whole hours are shown: 1440 give 24 hours. A
        // membership icon that is already there is left as it is.
        addBoostIcon(createMembershipIcon(amount / 60, 0));
    }
}

// Adds the boost to the player's data first, since the figures shown are read back from there. A
// boost counted in games updates its icon or gets a new one. A timed boost without an icon gets
// one, and everything else ends in a refresh of the timed icons.
void PlayerPortraitShowLayer::showAddedBoost(GameBufferMarkEnumType kind, std::uint32_t amount) {
    addBoost(playerInfo(), kind, amount);
    GamePlayerBufferSprite* icon = getGameBufferSpriteByGameBufferMarkEnumType(kind);
    if (lastsGames(kind)) {
        const auto boost = playerInfo().getSingleAccordingTimesCountGameBufferInfoIntoArray(kind);
        if (icon != nullptr) {
            icon->updateAccordingTimesCountGameBufferResidualTimes(boost.usesLeft);
        } else {
            addBoostIcon(GamePlayerBufferSprite::create(false, boost, kFurniturePriority));
        }
    } else if (lastsTime(kind) && icon == nullptr) {
        addBoostIcon(GamePlayerBufferSprite::create(
            false, playerInfo().getSingleAccordingTimeCountGameBufferInfoIntoArray(kind),
            kFurniturePriority));
    } else {
        updateBoostTimes();
    }
}

// Returns the first icon of that kind, or null. It needs boosts_ to be free of empty references.
GamePlayerBufferSprite* PlayerPortraitShowLayer::getGameBufferSpriteByGameBufferMarkEnumType(
    GameBufferMarkEnumType kind) const {
    const auto found = std::ranges::find_if(boosts_, [kind](const auto& icon) {
        return icon->getCurrentGameBufferSpriteTypeEnum() == kind;
    });
    return found != boosts_.end() ? found->get() : nullptr;
}

void PlayerPortraitShowLayer::addBoostIcon(GamePlayerBufferSprite* icon) {
    if (icon == nullptr) {
        return;
    }
    // The tip is built when the hold begins, so it describes the icon's state at that moment.
    icon->setHoldForTip({this, [this, icon] { showTip(createBoostTip(*icon)); }},
                        {this, &PlayerPortraitShowLayer::hideTip});
    boosts_.emplace_back(plate_->addChild(icon, kPopupZ));
    adjustmentAllGameBufferSpriteCoordinate();
}

// Membership has a fixed place at the left wherever it stands in boosts_, and the others follow in
// the order of the vector. Without it, icons 50 wide stand at -50, 12 and 74 from the middle: each
// step adds 30 plus half the scaled width, 62.5, and is cut to whole points.
void PlayerPortraitShowLayer::adjustmentAllGameBufferSpriteCoordinate() {
    const Point middle = plate_->getContentCenter();
    float offset = 0;
    Node* membership =
        getGameBufferSpriteByGameBufferMarkEnumType(GameBufferMarkEnumType::Membership);
    if (membership != nullptr) {
        membership->setPosition(middle + Point{-30, -76});
        // A membership icon that appears 80 wide gives an offset of 90, so the first boost stands
        // 40 right of the middle instead of 50 left of it.
        offset = std::trunc(50 + membership->getWidth() * membership->getScale() / 2);
    }
    for (const WeakRef<GamePlayerBufferSprite>& icon : boosts_) {
        if (icon.get() != membership) {
            icon->setScale(1.3F);
            icon->setPosition(middle + Point{offset - 50, -86});
            // The 1.3 here is the scale set above; the two have to change together or the gaps
            // will be wrong.
            offset = std::trunc(offset + 30 + icon->getWidth() * 1.3F / 2);
        }
    }
}

} // namespace grumbleton
