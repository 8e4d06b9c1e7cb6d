/*
 * Builds the dialog that offers two ways on with a fallen team, side by side on one paper. init
 * lays out the frame and passes the floor's index to createBuyReliveHeroButton, which looks up the
 * prices and has addOffer draw each offer; the button that comes back is then tagged and priced,
 * or locked when the player's VIP level is too low. A press on either price button goes through
 * one shared handler to the owner's callback, and the button's tag is what tells the offers apart.
 * The close button does not run that callback.
 */
#include "modes/tower/VarezoReliveHeroLayer.h"

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/TowerTable.h"
#include "foundation/Build.h"
#include "foundation/dialogs/CommonDisplayrLayer.h"
#include "foundation/dialogs/Popups.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/tower/TowerTexts.h"
#include "widgets/TitleRibbon.h"

namespace grumbleton {
namespace {

using Popup = VarezoReliveHeroLayer;

constexpr int kPriority = -15;
constexpr int kButtonPriority = -16;
constexpr Size kPaperSize{810, 378};
constexpr Color kBrownInk{51, 18, 0};
constexpr Color kLockGrey{184, 184, 184};
constexpr float kOfferGap = 4;   ///< Between an offer's words and its title or button.
constexpr float kTitleRoom = 28; ///< Above an offer's box, in its picture, for its title.

// The tower's texts.
constexpr std::size_t kTitleText = 42;
constexpr std::size_t kReviveAllTitle = 43;
constexpr std::size_t kRestructureTitle = 44;
constexpr std::size_t kReviveAllBody = 45;
constexpr std::size_t kRestructureBody = 46;
constexpr std::size_t kSubtitleText = 47;
// The VIP texts.
constexpr std::size_t kVipUnlocksText = 23;

} // namespace

VarezoReliveHeroLayer::VarezoReliveHeroLayer(std::uint8_t floor)
    : DialogLayer(kPriority), floor_(floor) {}

bool VarezoReliveHeroLayer::init() {
    if (!DialogLayer::init()) {
        return false;
    }
    Node* paper = addPanel(this, "ui_bg_rpgai_paper.png", kPaperSize, winCenter());
    const float width = kPaperSize.width;
    const float height = kPaperSize.height;

    // A ribbon 100 high has its centre exactly on the paper's upper edge, since 100 / 4 - 25 is 0;
    // a higher ribbon sits lower.
    Sprite* plate = Sprite::create(kTitleRibbon);
    addNode(paper, plate, {width / 2, height - plate->getHeight() / 4 + 25}, {.z = 3});
    addLabel(plate, towerTexts()[kTitleText], plate->getContentCenter() + Point{0, 23},
             {.scale = 1.9F, .fitWidth = titleRibbonRoom(*plate)});

    Sprite* title = Sprite::create("ui_devilstower_titlebg.png");
    addNode(paper, title, {width / 2, height - title->getHeight() / 4 - 20}, {.z = 2});
    addColorLabel(title, towerFloorTitle(int{floor_}), title->getContentCenter() + Point{0, 20},
                  {.scale = 2});

    addLabel(paper, towerTexts()[kSubtitleText], {width / 2, 3 * height / 4 - 26},
             {.font = kFontBody, .scale = 1.25F, .color = kBrownInk});
    // The title shows the floor counted from 1, while the price table is read by an index from 0:
    // floor 5 reads entry 4.
    createBuyReliveHeroButton(paper, floor_ - 1);

    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              kButtonPriority, true);
    close->setScaleFactor(1.1F);
    close->registSubButtonClickDelegate({this, &Popup::onResponseCloseBtnClicked});
    addNode(paper, close, {width - 50, height - 40}, {.z = 1});
    return true;
}

// Draws one offer around `at` and returns its price button, still without tag and price, for the
// caller to finish. Caption and stand are children of the paper, so they share its coordinates
// with `at`; the body text is a child of the panel and has to be converted.
Node* VarezoReliveHeroLayer::addOffer(Node* paper, Point at, int title, int body, float bodyWidth) {
    Sprite* panel = addSprite(paper, "u_bg_magicacademy_expget.png", at);
    const float halfHeight = panel->getHeight() / 2;
    ExLabelBMFont* caption = addLabel(paper, towerTexts()[title], at + Point{0, halfHeight - 6},
                                      {.scale = 1.85F, .z = 1});
    Sprite* stand =
        addSprite(paper, "ui_button_shop_bg01.png", at - Point{0, halfHeight - 6}, {.z = 1});
    // The words fill the panel's box, which starts under its title, down to the price button on
    // its lower rim.
    const float boxTop = at.y + halfHeight - kTitleRoom;
    // The lower of the caption's bottom edge and the box's top wins, so a tall caption pushes the
    // words down. With `at.y` 141, a panel 200 high, a caption 60 high and a stand 50 high, top is
    // 205 - 4 = 201 and bottom is 47 + 25 + 4 = 76: the words get a height of 125, centred 2.5
    // below the panel's middle.
    const float top =
        std::min(caption->getPositionY() - caption->getDrawnSize().height / 2, boxTop) - kOfferGap;
    const float bottom = stand->getPositionY() + stand->getHeight() / 2 + kOfferGap;
    addLabel(panel, towerTexts()[body],
             panel->getContentCenter() + Point{0, (top + bottom) / 2 - at.y},
             {.font = kFontBody,
              .scale = 1.25F,
              .color = kBrownInk,
              .width = bodyWidth,
              .alignment = TextAlignment::Center,
              .fitWidth = bodyWidth,
              .fitHeight = top - bottom});

    auto* button = GameBtnSpriteEffect::create("ui_button_shop_PopUpBox_buy_diamond.png", "", false,
                                               kButtonPriority, true);
    button->setScaleFactor(1);
    button->registSubButtonClickDelegate({this, &Popup::onResponsePriceBtnClicked});
    return addNode(stand, button, stand->getContentCenter());
}

void VarezoReliveHeroLayer::createBuyReliveHeroButton(Node* paper, int floorIndex) {
    const PagodaTowerInfo* floor =
        gameData().tower().getCurrentGamePagodaDetailDataInfo()->getPagodaTowerInfo(floorIndex);
    // A floor without an entry shows 0 for both prices; the offers are still built.
    const int revivePrice = floor ? floor->VarezoHeroRelivePrice : 0;
    const int restructurePrice = floor ? floor->VarezoHeroRestructuringPrice : 0;

    // The two offers mirror each other: 810 / 4 + 25 = 227.5 and 3 * 810 / 4 - 25 = 582.5 both lie
    // 177.5 from the paper's middle.
    Node* reviveAll = addOffer(paper, {kPaperSize.width / 4 + 25, kPaperSize.height / 3 + 15},
                               kReviveAllTitle, kReviveAllBody, 268);
    reviveAll->setTag(kReviveAllTag);
    addPrice(reviveAll, revivePrice);

    // The cast is not checked at run time: addOffer must go on returning a button that is a
    // GraySprite, or the graying below breaks.
    auto* restructure = static_cast<GraySprite*>(
        addOffer(paper, {3 * kPaperSize.width / 4 - 25, kPaperSize.height / 3 + 15},
                 kRestructureTitle, kRestructureBody, 280));
    const std::uint8_t needed = gameData().standing().towerRestructuringVipLevel();
    // The needed level itself is enough: with 5 needed, level 4 is locked and level 5 is not. A
    // locked button is closed to touches and gets neither tag nor price.
    if (playerInfo().getPlayerCurrentVIPGradeValue() < needed) {
        restructure->setIsShowGray(true);
        restructure->setIsCanTouch(false);
        addVipLock(restructure, needed);
    } else {
        restructure->setTag(kRestructureTag);
        addPrice(restructure, restructurePrice);
    }
}

void VarezoReliveHeroLayer::addPrice(Node* button, int price) {
    const Size size = button->getContentSize();
    const Sprite* icon = addSprite(button, "ui_icon_hardcurrencybig.png",
                                   {size.width / 4 - 10, size.height / 2}, {.scale = 1.2F});
    // The icon is drawn at 1.2 of its size, so its half width is scaled too. On a button 160 wide
    // with an icon 40 wide, the icon ends at 30 + 24 = 54 and the price stands at 40 + 24 + 35 =
    // 99, which keeps the distance at 45 for any icon width.
    addLabel(button, formatText("%d", price),
             {size.width / 4 + icon->getWidth() * 1.2F / 2 + 35, size.height / 2},
             {.font = kFontAmount, .scale = 1.15F});
}

void VarezoReliveHeroLayer::addVipLock(Node* button, int level) {
    const Size size = button->getContentSize();
    Sprite* lock =
        addSprite(button, "ui_shop_vip_lock_.png", {size.width / 2 - 10, size.height / 2});
    lock->setRotation(-10);
    // Both labels are children of the lock, so they tilt with it. The level ends 5 right of the
    // middle and the words start 12 right of it, a gap of 7; on a lock 200 wide the words have 80
    // to fill, from 112 to 192.
    const Point middle = lock->getContentCenter();
    addLabel(lock, formatText("VIP%u", level), middle + Point{5, 0},
             {.font = kFontAmount, .scale = 1.35F, .color = kLockGrey, .anchor = kAnchorRight});
    addLabel(lock, languageText().getGameGamePlayerVIPLevelTextInfo()[kVipUnlocksText],
             middle + Point{12, 0},
             {.scale = 1.65F,
              .color = kLockGrey,
              .anchor = kAnchorLeft,
              .fitWidth = lock->getWidth() - middle.x - 20});
}

void VarezoReliveHeroLayer::onResponsePriceBtnClicked(Node* button) {
    playSound(sounds::kButton);
    pressed_(button);
}

void VarezoReliveHeroLayer::onResponseCloseBtnClicked() {
    // The dark backdrop belongs to the parent, so it is removed through the parent while this
    // layer is still its child. Under another kind of parent the cast gives null and only the
    // closing animation runs.
    if (auto* layer = dynamic_cast<CommonDisplayrLayer*>(getParent())) {
        layer->deleteBlackBackImageOnCommonLayer();
    }
    playAnimiateWhenCloseCurrentLayer();
}

} // namespace grumbleton
