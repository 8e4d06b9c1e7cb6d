/*
 * Builds a page of six tiles from a constant table and reports presses on the four that react.
 * init turns each row into a button with an icon and a fitted label. A press stores the tile's
 * kind and then calls the one shared callback with the menu itself, so the listener asks the menu
 * which tile it was.
 */
#include "meta/shop/dialog/ShopMainMenuLayer.h"

#include <algorithm>

#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "foundation/Build.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/LabelledButtons.h"

namespace grumbleton {
namespace {

using Tile = ShopMainMenuLayer::Tile;

enum class Texts { Shop, LobbyLabels };

constexpr float kIconLift = 40;
constexpr float kZoomIconLift = 60;
constexpr float kLabelDrop = 52;
constexpr float kPressScale = 0.95F;
constexpr Color kOrnamentColor{228, 208, 138};

} // namespace

// dx counts from the middle of the window: at a width of 1000, a dx of -310 puts the tile at x =
// 190. text is an index into the list that list selects.
struct ShopMainMenuLayer::Row {
    float dx;
    float y;
    const char* icon;
    Texts list;
    int text;
    float textScale;
    Tile kind;
    bool zoomIcon;
};

namespace {

constexpr ShopMainMenuLayer::Row kTiles[] = {
    {-310, 370, "ui_icon_product_total_hero.png", Texts::Shop, 3, 1.5F, Tile::Heroes, false},
    {0, 370, "ui_icon_product_total_vip.png", Texts::Shop, 2, 1.5F, Tile::Membership, false},
    {310, 370, "ui_icon_product_total_property.png", Texts::Shop, 5, 1.5F, Tile::Boosts, false},
    {-310, 142, "ui_icon_product_total_cheatcard.png", Texts::LobbyLabels, 88, 1.5F,
     Tile::SpecialCards, true},
    {0, 142, "ui_icon_product_total_ornament.png", Texts::Shop, 30, 1.35F, Tile::Ornament, true},
    {310, 142, "ui_icon_product_total_ornament.png", Texts::Shop, 30, 1.35F, Tile::Ornament, true},
};

// The index goes unchecked into the chosen list, so a new row needs a text that exists there.
const std::string& textOf(const ShopMainMenuLayer::Row& row) {
    const GameManualLanguageTextInfo& texts = languageText();
    return row.list == Texts::Shop ? texts.getShopMainLayerTextContentInfo()[row.text]
                                   : texts.getMainMenuLayerLabelInfo()[row.text];
}

} // namespace

bool ShopMainMenuLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    for (const Row& row : kTiles) {
        addTile(row);
    }
    return true;
}

void ShopMainMenuLayer::addTile(const Row& row) {
    auto* tile =
        GameBtnSpriteEffect::create("ui_background_product_total.png", "", false, kPriority, true);
    tile->setScaleFactor(kPressScale);
    addChildAt(tile, {winWidth() / 2 + row.dx, row.y});
    const Point middle = tile->getContentCenter();
    if (row.zoomIcon) {
        auto* icon = ZoomInOutButtonSprite::create(row.icon, kPriority, false, false);
        // This icon is a button sprite with the tile's own priority; its touch is switched off so
        // that the tile underneath gets the press.
        icon->setIsCanTouch(false);
        tile->addChildAt(icon, middle + Point{0, kZoomIconLift}, 0, GameBtnSpriteEffect::kFaceTag);
    } else {
        addSprite(tile, row.icon, middle + Point{0, kIconLift});
    }
    const bool ornament = row.kind == Tile::Ornament;
    addLabel(tile, textOf(row), middle - Point{0, kLabelDrop},
             {.font = kFontCaption,
              .scale = row.textScale,
              .color = ornament ? kOrnamentColor : kWhite,
              .fitWidth = tile->getWidth() - 30});
    // Leaving here keeps ornaments out of pressable_, so switching the menu's touch back on later
    // cannot enable them.
    if (ornament) {
        tile->setIsCanTouch(false);
        return;
    }
    const Tile kind = row.kind;
    tile->registSubButtonClickDelegate({this, [this, kind] { onTileClicked(kind); }});
    pressable_.push_back({kind, tile});
}

void ShopMainMenuLayer::onTileClicked(Tile kind) {
    playSound(sounds::kSelection);
    // Must be set before the callback, which reads it through getClickedButtonType.
    clicked_ = kind;
    onClick_(this);
}

void ShopMainMenuLayer::setGameShopMenuBtnSpriteIsCanTouch(bool touchable) {
    for (const Placed& placed : pressable_) {
        placed.button->setIsCanTouch(touchable);
    }
}

GameBtnSpriteEffect* ShopMainMenuLayer::tile(Tile kind) const {
    const auto found = std::ranges::find(pressable_, kind, &Placed::kind);
    return found != pressable_.end() ? found->button : nullptr;
}

} // namespace grumbleton
