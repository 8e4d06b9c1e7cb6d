/*
 * Builds the buying and the enhancing dialog for one rage skill out of shared parts. Each
 * onInitDialog lays the frame first, then one or two skill rows, then the price button, which
 * hangs on the frame. A press that passes the affordability test records the kind of purchase and
 * calls the confirm callback with the dialog; no diamonds are taken here. Closing also removes the
 * backdrop that the caller put beside the dialog.
 */
#include "meta/shop/rageskills/RageSkillDialogs.h"

#include <fmt/format.h>

#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/PlayerInfo.h"
#include "foundation/Build.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "foundation/touch/LabelledButtons.h"
#include "widgets/CardCharacterDescribeLayer.h"
#include "widgets/GameCurrencySprite.h"
#include "widgets/RageSkillSprite.h"
#include "widgets/TitleRibbon.h"

namespace grumbleton {
namespace {

enum Text { kEnhanceTitle = 6, kBuyTitle = 7 };
enum Z { kIconZ = 1, kPlateZ = 2, kArrowZ = 15 };
// How far the enhance dialog's second row lies below its first: the icon goes from 535 to 310, the
// well from 528 to 303 and the text from 460 to 235.
constexpr float kLowerRow = 225;

} // namespace

// The shared parts

Node* RageSkillDialog::addFrame(Size size, Point middle, int title) {
    frame_ = addPanel(this, "ui_bg_rpgai_paper.png", size, middle);
    setOutsideTap(frame_, {this, &RageSkillDialog::onResponseCloseCurrentLayerFromParent});
    Sprite* plate = addSprite(frame_, kTitleRibbon, {}, {.z = kPlateZ});
    // The plate's top edge stands 30 above the frame's, whatever the plate's height: on the frame
    // 396 high it ends at 426.
    plate->setPosition(size.width / 2, size.height + 30 - plate->getHeight() / 2);
    addRibbonTitle(plate, languageText().getGameManualLayerContentTextInfo()[title],
                   {.font = kFontTitle, .scale = 1.15F});

    auto* close = GameBtnSpriteEffect::create("ui_button_close_normal01.png", "", false,
                                              kControlPriority, true);
    close->setBtnBandageNumberSpriteVisible(false);
    close->setScaleFactor(1);
    close->registSubButtonClickDelegate(
        {this, &RageSkillDialog::onResponseCloseCurrentLayerFromParent});
    frame_->addChildAt(close, {size.width - close->getWidth() * 0.9F + 20,
                               size.height - close->getHeight() * 1.5F + 60});
    return frame_;
}

void RageSkillDialog::addSkill(bool enhanced, Point icon, float iconScale, const char* well,
                               Size wellSize, Point wellAt, Size view, Point viewAt) {
    // The look is the dialog's to choose; the shared record keeps what the player owns.
    addNode(this, RageSkillSprite::create(skill_, enhanced), icon,
            {.scale = iconScale, .z = kIconZ});
    // The positions here are the dialog's, not the frame's. The icon was added before this well,
    // and its higher z keeps it in front where the two overlap.
    addPanel(this, well, wellSize, wellAt);
    auto* text = CardCharacterDescribeLayer::create(skill_, view, enhanced);
    auto* scroll = VerticalScrollView::createWithBar(text, view, kControlPriority);
    scroll->setScrollBarVisible(false);
    addChildAt(scroll, viewAt);
}

void RageSkillDialog::addPriceButton(std::uint32_t price, float labelScale,
                                     std::function<bool()> affordable, PlayerBoughtType kind) {
    // The button hangs on the frame, so addFrame must have run before this.
    Sprite* plate = addSprite(frame_, "ui_button_shop_bg01.png", {});
    plate->setPosition(frame_->getContentSize().width / 2, plate->getHeight() / 2 + 37);
    const ClickableButtonLabelStyle style{.text = fmt::format("{}", price),
                                          .font = kFontAmount,
                                          .scale = labelScale,
                                          .icon = kDiamondIcon};
    price_ = ClickableButtonSprite::create("ui_button_shop_PopUpBox_buy_diamond.png", style, "",
                                           kControlPriority, true, true);
    price_->setLabelPosition(120, price_->getHeight() / 2 - 5);
    // The test is kept in the click handler and runs at each press, so diamonds gained or spent
    // while the dialog is open count. A press that fails it does nothing, not even the button's
    // sound.
    price_->setOnClick({this, [this, kind, affordable = std::move(affordable)] {
                            if (affordable()) {
                                confirm(kind);
                            }
                        }});
    plate->addChildAt(price_, plate->getContentCenter());
}

void RageSkillDialog::confirm(PlayerBoughtType kind) {
    playSound(sounds::kButton);
    // The kind is set before the callback runs, since the receiver can ask the dialog it is handed
    // for getPlayerBoughtType.
    kind_ = kind;
    onConfirm_(this);
}

void RageSkillDialog::removeThisLayerWhenClickCloseButtonCallBack() {
    // The backdrop is a sibling, so it has to be looked up while the dialog still has a parent;
    // after removeFromParent there would be none to ask. With no backdrop there, just the dialog
    // goes.
    if (Node* parent = getParent()) {
        if (Node* backdrop = parent->getChildByTag(kBackdropTag)) {
            backdrop->removeFromParent();
        }
    }
    removeFromParent();
}

// Buying

RageSkillBoughtInfoLayer* RageSkillBoughtInfoLayer::create(const GameRageSkillInfo* skill) {
    // Refusing a null record here lets onInitDialog and the shared parts use skill_ without a
    // test.
    return skill != nullptr ? make<RageSkillBoughtInfoLayer>(skill) : nullptr;
}

bool RageSkillBoughtInfoLayer::onInitDialog() {
    const float x = winWidth() / 2;
    addFrame({712, 396}, winCenter(), kBuyTitle);
    addSkill(false, {x - 206, 416}, 1.35F, "ui_manual_frame_style02.png", {420, 186}, {x + 66, 400},
             {384, 132.6F}, {x - 102, 332});
    const std::uint32_t price = skill_->getRageSkillNotEnhancedBoughtDiamondPrice();
    // Exactly the price is enough: 300 diamonds buy a skill that costs 300. The balance is widened
    // to 64 bits so that the comparison is a signed one that holds the whole price range.
    addPriceButton(
        price, 1.45F, [price] { return std::int64_t{playerInfo().getDiamond()} >= price; },
        PlayerBoughtType::RageSkillForDiamonds);
    return true;
}

// Enhancing

RageSkillEnhanceInfoLayer* RageSkillEnhanceInfoLayer::create(const GameRageSkillInfo* skill) {
    return skill != nullptr ? make<RageSkillEnhanceInfoLayer>(skill) : nullptr;
}

bool RageSkillEnhanceInfoLayer::onInitDialog() {
    const float x = winWidth() / 2;
    addFrame({840, 616}, {x, winHeight() / 2 + 20}, kEnhanceTitle);
    const Point icon{x - 260, 535};
    // The enhanced look is the upper row and the plain one the lower, both drawn from the same
    // record.
    addSkill(true, icon, 1.3F, "ui_manual_frame_style02b.png", {532, 186}, {x + 72, 528},
             {447, 132.6F}, {x - 152, 460});
    addSkill(false, icon - Point{0, kLowerRow}, 1.35F, "ui_manual_frame_style02.png", {532, 186},
             Point{x + 72, 528 - kLowerRow}, {447, 132.6F}, Point{x - 152, 460 - kLowerRow});
    // The arrow stands at height 410, between the icons at 535 and 310.
    addSprite(this, "ui_manual_upgradearrow.png", icon - Point{0, 125}, {.z = kArrowZ});
    const std::uint32_t price = skill_->getRageSkillEnhancedDiamondPrice();
    addPriceButton(
        price, 1.15F, [price] { return std::int64_t{playerInfo().getDiamond()} > price; },
        PlayerBoughtType::RageSkillEnhancementForDiamonds);
    return true;
}

} // namespace grumbleton
