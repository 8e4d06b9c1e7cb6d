/*
 * Shows a popup card about one seat's hero and pages from seat to seat. The layer hands the rings
 * of roles and hero ids to PlayerPager, and showPage passes a pair of them to the card, which
 * rebuilds itself from the hero table. The card's close button calls back into the layer, which
 * removes itself at once, without an animation.
 */
#include "battle/panels/GamePlayerInforLayer.h"

#include <array>

#include <fmt/format.h>

#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "foundation/scroll/VerticalScrollView.h"
#include "foundation/touch/LabelledButtons.h"
#include "widgets/CardCharacterDescribeLayer.h"

namespace grumbleton {
namespace {

constexpr int kPriority = -131;
constexpr int kControlPriority = kPriority - 1;
constexpr int kContentZ = 2;
constexpr Color kNameColor{77, 61, 49};
constexpr Size kDescriptionSize{352, 138};
// The value of a GameRole is the index here, so the order has to follow the enum. Value 1 picks
// "guard" and with it ui_Scoreboard_role_guard.png; a value of 5 or more gets no shield.
constexpr std::array kRoleWords{"lord", "guard", "traitor", "invader", "unknown"};

ZoomInOutPlusLabelButtonSprite* createButton(std::string_view picture) {
    return ZoomInOutPlusLabelButtonSprite::create(picture, "", false, kControlPriority, true);
}

} // namespace

GamePlayerInforSprite::GamePlayerInforSprite() : Sprite("ui_background_gameprofile.png") {}

// Clearing the children takes the close button along with the old hero, which is why it is added
// again for the new page.
void GamePlayerInforSprite::updateCurrentDisplayPlayerInfoSprite(GameRole role,
                                                                 std::uint16_t heroId) {
    removeAllChildren();
    addRole(role);
    addHero(heroId);
    addCloseButton();
}

void GamePlayerInforSprite::addRole(GameRole role) {
    if (role < kRoleWords.size()) {
        Sprite* shield = Sprite::create(fmt::format("ui_Scoreboard_role_{}.png", kRoleWords[role]));
        addNode(this, shield, {shield->getWidth() - 30, getHeight() - shield->getHeight() / 2 + 65},
                {.scale = 0.35F, .z = kContentZ});
    }
}

void GamePlayerInforSprite::addHero(std::uint16_t heroId) {
    const float middle = getWidth() / 2;
    const float top = getHeight();
    Sprite* plate = Sprite::create("ui_background_Scoreboard_Reward.png");
    plate->setScale(0.57F, 0.38F);
    addChildAt(plate, {middle, top - plate->getHeight() / 2 + 55});
    Sprite* ground = Sprite::create("ui_label_gameprofile_herobg.png");
    addChildAt(ground, {middle, top - ground->getHeight() / 2 - 45}, kContentZ);

    const HeroTable& heroes = gameData().heroes();
    const HeroCardInfo* hero = heroes.getSingleHeroDetailInfo(heroId);
    // An unknown hero leaves the plate and the empty picture ground. The caller still adds the
    // close button afterwards, so the card can be dismissed.
    if (hero == nullptr) {
        return;
    }
    const Point namePoint = plate->getPosition() + Point{0, 4};
    addPanel(this, "ui_label_gameprofile_name.png", {310, 68}, namePoint);
    addLabel(this, hero->getHeroCardName(), namePoint,
             {.font = kFontBody,
              .scale = 13.0F / 14,
              .color = kNameColor,
              .fitWidth = 190,
              .z = kContentZ});
    // A missing skin leaves the ground without a picture, while the name and the description still
    // show.
    if (const HeroSkinInfo* skin = heroes.getHeroSingleSkinInfo(hero->getHeroDefaultSkinID())) {
        addSprite(ground, skin->getHeroSkinImageName(), ground->getContentCenter() + Point{1, 4});
    }

    auto* description =
        CardCharacterDescribeLayer::create(heroId, hero->getHeroCardBackgroundInfo(),
                                           hero->getCurrentHeroSkillInfo(), kDescriptionSize);
    auto* view = VerticalScrollView::createWithBar(description, kDescriptionSize, kControlPriority);
    view->hideScrollBarCallBack();
    view->setFadingFoot("ui_gameprofile_text_fade.png");
    addChildAt(view, {80, top - ground->getHeight() - 180});
}

void GamePlayerInforSprite::addCloseButton() {
    auto* button = createButton("ui_button_close_normal.png");
    // The lambda reads close_ at the click, so the callback may be registered before or after a
    // page is built.
    button->registSubButtonClickDelegate({this, [this] { close_(this); }});
    addNode(this, button,
            {getWidth() - button->getWidth() * 0.8F, getHeight() - button->getHeight() * 0.7F},
            {.scale = 1.25F, .z = kContentZ});
}

GamePlayerInforLayer::GamePlayerInforLayer(RoleRing roles, IdRing heroIds)
    : PlayerPager(kPriority, std::move(roles), std::move(heroIds)) {}

bool GamePlayerInforLayer::onInitDialog() {
    // The shade is added before the card, so that at equal z it is drawn beneath it.
    addChild(ColorLayer::create({kBlack, 150}));
    card_ = GamePlayerInforSprite::create();
    card_->registerCloseButtonClickedDelegate({this, &GamePlayerInforLayer::close});
    addCard(card_);

    auto* left = createButton("ui_button_previous_normal.png");
    auto* right = createButton("ui_button_next_normal.png");
    // cardArea reads card_, so the card is created first. With an area that starts at x = 300 and
    // a button 60 wide, the left button goes to 270, half its width outside the card.
    addPageButtons(left, cardArea().minX() - left->getWidth() / 2, right,
                   cardArea().maxX() + right->getWidth() / 2);
    return true;
}

void GamePlayerInforLayer::showPage(GameRole role, std::uint16_t heroId) {
    card_->updateCurrentDisplayPlayerInfoSprite(role, heroId);
}

// Valid once onInitDialog has created the card. A card 536 wide in a layer of 1136 starts at x =
// 300.
Rect GamePlayerInforLayer::cardArea() const {
    return {Point{(getWidth() - card_->getWidth()) / 2, kCardBottom}, card_->getContentSize()};
}

} // namespace grumbleton
