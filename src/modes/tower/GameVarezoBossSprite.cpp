/*
 * Draws one floor of the tower as a band, or just a picture for the tower's top and base. init()
 * reads the player's progress once, works out whether the floor is passed, next or still ahead,
 * and lets the add methods build supplies, boss, rewards and promotion mark from that. Fixed
 * values come from the tower table through detailOf(), the player's own boss and supplies from
 * playerInfo(). Nothing here redraws a finished band, so changed progress needs a new one. Odd
 * floors have niche and rewards on the right, even floors on the left.
 */
#include "modes/tower/GameVarezoBossSprite.h"

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "data/ShopTable.h"
#include "data/TowerTable.h"
#include "foundation/Build.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "model/ShopRecords.h"
#include "modes/tower/TowerRules.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

constexpr int kButtonPriority = -9;
constexpr Color kShade{115, 115, 115};
constexpr Color kCurrentNumber{255, 0, 0};
constexpr Color kMultiplierColor{252, 230, 0};
/// Floors 5, 15, 25... pay more during the tower promotion.
constexpr int kPromotedEvery = 5;
// Measured from the left edge on even floors; odd floors measure from the right edge and add 20,
// which makes 82.
constexpr float kRewardInset = 62;

// Floors count from 1 and the table from 0, so floor 1 reads entry 0. A floor outside the table
// gives null, and each caller has its own way to go on without the detail.
const TowerFloorDetail* detailOf(std::uint8_t floor) {
    const ArrayList<TowerFloorDetail>& details = gameData().tower().getGameVarezoDetailInfoArray();
    return details.hasIndex(floor - 1) ? &details.at(floor - 1) : nullptr;
}

bool isOdd(std::uint8_t floor) {
    return floor % 2 == 1;
}

} // namespace

// The picture's name comes from the parameter because the Sprite base is built before floor_ has a
// value; the method is static, so it can run that early.
GameVarezoBossSprite::GameVarezoBossSprite(std::uint8_t floor)
    : Sprite(getCurrentGameVarezoBossSpriteBackgroundImageName(floor)), floor_(floor) {}

std::string GameVarezoBossSprite::getCurrentGameVarezoBossSpriteBackgroundImageName(
    std::uint8_t floor) {
    if (floor == kBase) {
        return "u_bg_devilstower_tower_01.png";
    }
    if (floor == kTop) {
        return "u_bg_devilstower_tower_03.png";
    }
    const TowerFloorDetail* detail = detailOf(floor);
    return detail ? detail->backgroundImageName : std::string();
}

std::string GameVarezoBossSprite::getSupplyImageNameBySpecifiedSupplyID(std::uint16_t supplyID) {
    // Heals are asked first, so an id that is also in the card table is still drawn as a heal.
    if (const auto heal = supplyHealIcon(supplyID)) {
        return *heal;
    }
    const SpecialCardInfo* card =
        gameData().cards().getSingleSpecialCardInfoBySpecialCardID(supplyID);
    return card ? card->getSpecialCardRewardIconImageName() : std::string();
}

bool GameVarezoBossSprite::init() {
    // Without a width there is no band to build on, and init() fails. The top and the base succeed
    // here with their picture alone, so both button getters return null for them.
    if (getContentSize().width <= 0 || floor_ == kTop || floor_ == kBase) {
        return getContentSize().width > 0;
    }
    const std::uint8_t passed =
        playerInfo().getCurrentPlayerGameVarezoProgressInfo().passedFloorCount;
    // With 4 floors passed, floor 4 is passed, floor 5 is current (5 - 1 == 4) and floor 6 is
    // neither: it is shaded like a passed one but gets no cross.
    const bool isCurrent = floor_ - 1 == passed;
    const bool isPassed = floor_ <= passed;
    if (!isCurrent) {
        allowLayout(engine::LayoutLicence::Greyed,
                    "every floor but the next to climb is shaded, with its rewards");
    }
    addSupplies();
    if (isCurrent) {
        addSprite(this, "u_bg_devilstower_tower_05.png", getContentCenter());
    }
    addBoss(isCurrent, isPassed);
    addLabel(this, formatText("%u", floor_), {26, 80},
             {.font = kFontAmount, .scale = 0.9F, .color = isCurrent ? kCurrentNumber : kWhite});
    addRewards(isCurrent);
    if (gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::TowerEvent,
                                                             0)) {
        addPromotion();
    }
    return true;
}

void GameVarezoBossSprite::addSupplies() {
    const ArrayList<SingleFloorGameVarezoSupplyInfo> offered =
        playerInfo().getSingleFloorGameVarezoSupplyInfo(floor_);
    if (offered.empty()) {
        return;
    }
    auto* plate =
        ZoomInOutButtonSprite::create("u_bg_devilstower_tower_04.png", kButtonPriority, true, true);
    plate->setScaleFactor(1);
    plate->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    const Size size = plate->getContentSize();
    supplies_ = addNode(this, plate, {getWidth() / 2, getHeight() - size.height / 2 - 10},
                        {.scale = 1.2F, .z = 2, .tag = floor_});

    bool isMarked = false;
    for (int entry = 0; entry < std::min(offered.count(), 2); ++entry) {
        const SingleFloorGameVarezoSupplyInfo& supply = offered.at(entry);
        // A single supply stands in the middle. Otherwise the two shown stand at one and three
        // quarters: on a plate 200 wide, at 50 and 150.
        const float x = offered.count() == 1 ? size.width / 2 : size.width * (1 + 2 * entry) / 4;
        Sprite* icon = addSprite(plate, getSupplyImageNameBySpecifiedSupplyID(supply.supplyID),
                                 {x, size.height / 2 + 5}, {.scale = 0.85F});
        // Under the icon's foot, on the plate, which holds it whole.
        ExLabelBMFont* amount = addLabel(plate, formatText("+%u", supply.amount), {},
                                         {.font = kFontAmount, .scale = icon->getScale()});
        // The foot is a point in the icon's own unscaled space, and the next step carries it over
        // to the plate. For an icon 100 by 100 and a label 40 high it is (50, 12), 38 under the
        // icon's centre, which at scale 0.85 puts the label 32.3 under the icon's place on the
        // plate.
        const Point foot{icon->getWidth() / 2, amount->getHeight() / 2 - 8};
        amount->setPosition(icon->getPosition() +
                            (foot - icon->getContentCenter()) * icon->getScale());
        // The first taken supply gets the tick; a second one marked as taken would be left
        // without.
        if (supply.taken && !isMarked) {
            addSprite(plate, "ui_devilstower_hero_select.png", icon->getPosition(),
                      {.scale = 0.5F, .z = 1});
            isMarked = true;
        }
    }
    if (offered.count() > 1) {
        addSprite(plate, "u_devilstower_or.png", plate->getContentCenter());
    }
}

void GameVarezoBossSprite::addBoss(bool isCurrent, bool isPassed) {
    const TowerFloorDetail* detail = detailOf(floor_);
    Sprite* niche = Sprite::create(detail ? detail->bossBackgroundImageName : std::string());
    // The shade is set on the niche alone and reaches the boss, its child, through this cascade.
    niche->setCascadeColorEnabled(true);
    // With a band 1000 wide and a niche 300 wide, an odd floor puts the niche's centre at 745 and
    // an even floor at 265.
    const float x =
        isOdd(floor_) ? getWidth() - niche->getWidth() / 2 - 105 : 115 + niche->getWidth() / 2;
    addNode(this, niche, {x, getHeight() / 2}, {.z = 1});

    const std::uint16_t bossID = playerInfo().getSingleFloorGameVarezoBossInfo(floor_).bossHeroID;
    auto* boss = ZoomInOutButtonSprite::create(heroPicture(bossID, SkinPicture::Tower),
                                               kButtonPriority, true, true);
    boss->setScaleFactor(1);
    boss->setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    boss_ = addNode(niche, boss, niche->getContentCenter(), {.z = floor_ - 1, .tag = bossID});
    if (!isCurrent) {
        niche->setColor(kShade);
    }
    if (isOdd(floor_)) {
        niche->setFlipX(true);
        boss->setFlipX(true);
    }
    if (isPassed) {
        // The boss's z order is floor_ - 1, at most 252 for an ordinary floor, so 255 keeps the
        // cross above it.
        addSprite(niche, "u_frame_devilstower_boss_x.png", niche->getContentCenter(), {.z = 255});
    }
}

void GameVarezoBossSprite::addRewards(bool isCurrent) {
    const TowerFloorDetail* detail = detailOf(floor_);
    if (detail == nullptr) {
        return;
    }
    const struct {
        std::uint32_t amount;
        const char* icon;
    } rewards[] = {{detail->reward.experience, "ui_icon_experience.png"},
                   {detail->reward.gold, "ui_icon_softcurrencybig.png"},
                   {detail->reward.diamonds, "ui_icon_hardcurrencybig.png"}};
    int shown = 0;
    // Counted before anything is placed, because a lone reward is set 25 lower than the first of
    // several. Both loops narrow the amount in the same way, so the count agrees with the rows
    // drawn.
    for (const auto& reward : rewards) {
        shown += static_cast<std::uint16_t>(reward.amount) != 0 ? 1 : 0;
    }
    int place = 0;
    for (const auto& reward : rewards) {
        const auto amount = static_cast<std::uint16_t>(reward.amount);
        if (amount == 0) {
            continue;
        }
        Sprite* icon = Sprite::create(reward.icon);
        // Outside the niche, which stands 115 from the band's edge.
        const float x = isOdd(floor_) ? getWidth() - kRewardInset - 20 : kRewardInset;
        // With a band 200 high and icons 50 high, two rewards stand at 80 and 40, and a single one
        // at 55.
        const float y = getHeight() / 2 - 0.8F * icon->getHeight() * static_cast<float>(place) -
                        20 - (shown == 1 ? 25.0F : 0.0F);
        icon->setCascadeOpacityEnabled(true);
        addNode(this, icon, {x, y}, {.scale = 0.8F, .z = 2});
        ExLabelBMFont* label =
            addLabel(this, formatText("%u", amount), {x + icon->getWidth() * 0.8F / 3 + 5, y},
                     {.font = kFontAmount, .scale = 0.8F, .anchor = kAnchorLeft, .z = 2});
        if (!isCurrent) {
            icon->setColor(kShade);
            label->setColor(kShade);
        }
        // Advances for drawn rewards only, so a zero leaves no gap: without experience, gold takes
        // row 0 and diamonds row 1.
        ++place;
    }
}

void GameVarezoBossSprite::addPromotion() {
    // init() calls this for every ordinary floor while the promotion runs, and the choice is made
    // here: 15 divides by 5 but not by 10 and goes on, 20 divides by both and stops.
    if (floor_ % kPromotedEvery != 0 || floor_ % (2 * kPromotedEvery) == 0) {
        return;
    }
    const TowerFloorDetail* detail = detailOf(floor_);
    Sprite* frame = Sprite::create("ui_button_devilstower_frame.png");
    addNode(this, frame, {69 + frame->getWidth() / 2, getHeight() - frame->getHeight() / 2 + 3},
            {.z = 3});
    // Diamonds take precedence over gold in the mark. A floor without a detail falls back to the
    // soft currency's picture.
    const bool paysDiamonds = detail && detail->reward.diamonds != 0;
    Sprite* icon = addSprite(
        frame, paysDiamonds ? "ui_icon_hardcurrencybig.png" : "ui_icon_softcurrencybig.png",
        {frame->getWidth() / 2 - 17, frame->getHeight() / 2 + 14}, {.scale = 1.15F});
    // The price field of this entry holds the multiplier. It is the same entry, commodity 0, whose
    // promotion init() tests. Printed without decimals, 2.0 reads "x2".
    const float multiplier = gameData()
                                 .shop()
                                 .getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
                                     FirstChargeCommodityEnum::TowerEvent, 0)
                                 .FirstChargeCommodityPrice;
    addLabel(frame, formatText("x%.0f", multiplier),
             icon->getPosition() + Point{icon->getWidth() * 1.15F / 2 - 8, 0},
             {.font = kFontAmount, .color = kMultiplierColor, .anchor = kAnchorLeft});
}

} // namespace grumbleton
