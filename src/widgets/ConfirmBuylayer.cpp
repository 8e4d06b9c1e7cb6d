/*
 * Builds the purchase prompt in two forms, one for a hero or a skin and one for a shop item, and
 * hands the player's answer to the callbacks that the owner registers. Each `create` makes the
 * dialog and then fills it through `askAboutHero` or `askAboutItem`, which both start from the
 * panel of `addFrame`. The price buttons carry the kind of purchase they stand for and end in
 * `confirm`. Nothing is paid or granted here: the owner reads the kind and acts on it.
 */
#include "widgets/ConfirmBuylayer.h"

#include "base/Format.h"
#include "data/Economy.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/ShopTable.h"
#include "data/UnitTexts.h"
#include "widgets/GameCurrencySprite.h"

namespace grumbleton {
namespace {

constexpr int kItemTitleText = 36;
constexpr std::uint32_t kMinutesPerDay = 1440;
constexpr const char* kGoldButton = "ui_button_shop_PopUpBox_buy_gold.png";
constexpr const char* kDiamondButton = "ui_button_shop_PopUpBox_buy_diamond.png";

// Only the icon tells the currency; the number is written plainly, without separators.
ClickableButtonLabelStyle priceStyle(std::int64_t price, bool inGold) {
    return {std::to_string(price), kFontAmount, 1.15F, inGold ? kGoldIcon : kDiamondIcon};
}

ExLabelBMFont* addQuestion(Node* panel, const std::string& text, float y, float width) {
    ExLabelBMFont* question = addLabel(panel, text, {panel->getWidth() / 2, y},
                                       {.font = kFontBody,
                                        .scale = 1.0714F,
                                        .color = kInkColor,
                                        .width = width,
                                        .alignment = TextAlignment::Center,
                                        .fitHeight = 96});
    question->setBalancedLines(true);
    return question;
}

// Tells the owner what to charge and what to grant. Types not named here count as boosts paid in
// diamonds, so a new type with another currency needs its own case.
PlayerBoughtType purchaseOf(const ShopPurchaseItemInfo& item) {
    switch (item.getShopPurchaseItemType()) {
    case ShopItemType::kExperienceBoost:
    case ShopItemType::kLongExperienceBoost:
        return PlayerBoughtType::BoostForGold;
    case ShopItemType::kGoldExchange:
        return PlayerBoughtType::GoldForDiamonds;
    case ShopItemType::kMembership:
        return PlayerBoughtType::MembershipForDiamonds;
    default:
        return PlayerBoughtType::BoostForDiamonds;
    }
}

// The amount a gold exchange is advertised with. The shop table's record for the same id takes
// precedence over the passed item, which serves when the table has none. While the promotion runs
// for that id the amount doubles: 500 is shown as 1,000.
std::uint32_t exchangedAmount(const ShopPurchaseItemInfo& item) {
    const std::uint32_t id = item.getShopPurchaseItemID();
    const ShopPurchaseItemInfo* listed = gameData().shop().getShopSinglePurchaseItemInfo(id);
    const std::uint32_t amount =
        (listed != nullptr ? *listed : item).getShopPurchaseRealConvertNumber();
    const bool doubled = gameData().judgeCurrentWetherExistPromotionsActivity(
        FirstChargeCommodityEnum::DoubleDiamonds, static_cast<std::uint16_t>(id));
    return doubled ? amount * 2 : amount;
}

// Fills the item's own name, which is a format string, with its amount. A membership is stored in
// minutes and told in whole days: 10080 / 1440 gives 7, and a remainder is dropped.
std::string describeItem(const ShopPurchaseItemInfo& item) {
    const std::string& format = item.getShopPurchaseItemName();
    switch (item.getShopPurchaseItemType()) {
    case ShopItemType::kMembership:
        return formatText(format, item.getShopPurchaseRealConvertNumber() / kMinutesPerDay);
    case ShopItemType::kGoldExchange:
        return formatText(format, thousandsText(exchangedAmount(item)));
    default:
        return formatText(format, item.getShopPurchaseRealConvertNumber());
    }
}

} // namespace

ConfirmBuylayer* ConfirmBuylayer::create(const std::string& name, std::uint32_t diamondPrice,
                                         std::uint32_t goldPrice) {
    auto* dialog = make<ConfirmBuylayer>(kPromptPriority);
    dialog->askAboutHero(name, diamondPrice, goldPrice);
    return dialog;
}

ConfirmBuylayer* ConfirmBuylayer::create(const ShopPurchaseItemInfo* item) {
    if (item == nullptr) {
        return nullptr;
    }
    auto* dialog = make<ConfirmBuylayer>(kPromptPriority);
    dialog->askAboutItem(*item);
    return dialog;
}

Node* ConfirmBuylayer::addFrame() {
    // The close button and a touch outside the panel share this callback, so the owner can't tell
    // them apart.
    const NodeCallback close{this, &ConfirmBuylayer::onCloseButtonClicked};
    Node* panel = addDialogPanel(kPanelSize * 1.05F, 1, close);
    setOutsideTap(panel, close);
    return panel;
}

void ConfirmBuylayer::askAboutHero(const std::string& name, std::uint32_t diamondPrice,
                                   std::uint32_t goldPrice) {
    const GameManualLanguageTextInfo& texts = languageText();
    // The gold price alone decides between hero and skin, and with it the title and the question.
    const bool isHero = goldPrice != 0;
    Node* panel = addFrame();
    const Point middle = panel->getContentCenter();
    addTitle(isHero ? texts.getUIStringManualHeroBuyThisHero()
                    : texts.getUIStringManualHeroNotPurchased(),
             middle.y + 75, 25, {.scale = 2.05F, .color = kInkColor});
    const std::string& question = isHero ? texts.getWhetherConfirmBoughtHeroTextContent()
                                         : texts.getWhetherConfirmBoughtHeroSkinTextContent();
    addQuestion(panel, formatText(question, name), middle.y - 20, 400);

    // A skin has a single button, so it stands in the middle and the method ends before the gold
    // button is added.
    if (diamondPrice != 0 && goldPrice == 0) {
        addHeroPrice(diamondPrice, PlayerBoughtType::HeroSkin, middle.x);
        return;
    }
    // With both prices the buttons stand at a quarter and three quarters of the panel: on a width
    // of 400, gold at 100 and diamonds at 300.
    if (diamondPrice != 0) {
        addHeroPrice(diamondPrice, PlayerBoughtType::HeroForDiamonds, middle.x * 1.5F);
    }
    addHeroPrice(goldPrice, PlayerBoughtType::HeroForGold, middle.x / 2);
}

void ConfirmBuylayer::addHeroPrice(std::uint32_t price, PlayerBoughtType type, float x) {
    const bool inGold = type == PlayerBoughtType::HeroForGold;
    // The type is captured by value, because the callback runs long after this method has
    // returned.
    const auto onClick = [this, type] {
        playSound(sounds::kButton);
        confirm(type);
    };
    addFootButton(inGold ? kGoldButton : kDiamondButton, x, priceStyle(price, inGold),
                  {this, onClick})
        ->setTag(inGold ? kGoldButtonTag : kBuyButtonTag);
}

void ConfirmBuylayer::askAboutItem(const ShopPurchaseItemInfo& item) {
    const GameManualLanguageTextInfo& texts = languageText();
    Node* panel = addFrame();
    const float titleY = panel->getHeight() / 2 + 85;
    addTitle(texts.getShopMainLayerTextContentInfo()[kItemTitleText], titleY, 30,
             {.font = kFontBody, .scale = 1.2857F, .color = kInkColor});
    // Two fillings, inner one first: `describeItem` completes the item's name, and the result goes
    // into the question.
    const std::string question =
        formatText(texts.getWhetherConfirmDiamondConvertGoldTextContent(), describeItem(item));
    addQuestion(panel, question, titleY - 90, 386)->setLineBreakWithoutSpace(true);

    const PlayerBoughtType type = purchaseOf(item);
    const auto price = static_cast<std::int64_t>(item.getShopPurchaseShowPrice());
    // The button picture is the same for every item; the icon beside the price shows whether gold
    // or diamonds are asked.
    addFootButton(kGoldButton, panel->getWidth() / 2,
                  priceStyle(price, type == PlayerBoughtType::BoostForGold),
                  {this, [this, type] { confirm(type); }})
        ->setTag(kBuyButtonTag);
}

void ConfirmBuylayer::confirm(PlayerBoughtType type) {
    // Stored before the report, so that a callback calling `getPlayerBoughtType` gets this tap's
    // kind and not an earlier one.
    boughtType_ = type;
    report(onConfirm_);
}

} // namespace grumbleton
