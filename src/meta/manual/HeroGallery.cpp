/*
 * Sorts the heroes into boxes by the number of owned heroes each asks for, and draws each hero's
 * tile with its ownership, lock and practice progress. A rebuild throws all boxes away, gathers
 * the distinct requirements, lets addGroup place each box with its tiles downwards, and then lifts
 * the boxes to fit the content. A touch passes from the picture to the tile, which stores the
 * point, and on to the layer, which drops it outside the view or hands the tile to its own
 * listener. The layer holds tiles by weak reference, so a tile taken from it should not be kept
 * across a rebuild.
 */
#include "meta/manual/HeroGallery.h"

#include <algorithm>
#include <set>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/labels/ExLabelBMFont.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "foundation/touch/TouchSprite.h"
#include "meta/manual/HeroCardSkinSprite.h"
#include "meta/manual/ManualTexts.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using namespace manualText;
using Way = HeroGotTheWayEnumInfo;

constexpr float kTileScale = 0.75F;
constexpr float kBoxGap = 15;
constexpr Color kLockedNameColor{138, 138, 138};
/// Lighter than the red of the prints, to be read on the frame's dark plate.
constexpr Color kNotOwnedNameColor{214, 96, 80};
constexpr Color kFooterDimColor{210, 199, 180};
constexpr Color kVipTextColor{255, 255, 0};
constexpr Color kGrey{180, 180, 180};
/// The shimmer round a hero that cannot be bought, and the glow rising in its frame, hold each
/// pose two frames, on the frame clock's beat: every tile's changes fall on the same frames, half
/// of them, and soft glows that hardly move change too little in a frame to be seen, as the
/// battle's outlines round its cards.
constexpr float kShimmerBeatSeconds = 0.05F;

// Heroes gained in these ways are not held back by the number of heroes owned. The name colour and
// the greying ask this first, so a sale hero that asks for 5 owned heroes looks merely not owned
// when the player has 3.
bool isObtainedOtherwise(Way way) {
    switch (way) {
    case Way::VipLevel:
    case Way::Sale:
    case Way::Gift:
    case Way::Asynchronous3V3Reward:
    case Way::TowerReward:
    case Way::SignIn:
        return true;
    default:
        return false;
    }
}

int ownedHeroes() {
    return gameData().heroes().getAlreadyPurchaseHeroCountNumber();
}

// The requirement itself is enough: a hero that asks for 5 is locked with 4 owned and open with 5.
// How the hero is gained plays no part here, so a caller that cares about it has to test
// isObtainedOtherwise as well.
bool isCountLocked(const HeroCardInfo& hero) {
    return !vipLiftsHeroCountRule() && ownedHeroes() < hero.getHeroPurchaseCountRequireValue();
}

} // namespace

bool isShownInGallery(const HeroCardInfo& hero) {
    return hero.getHeroPurchaseCountRequireValue() != HeroCardInfo::kUnobtainable &&
           hero.getCurrentHeroGotTheWayEnumInfo() != Way::Withheld;
}

// Reads the player's present VIP level on each call. The gallery keeps the answer in crossStage_
// for one build, while the tiles ask again through isCountLocked.
bool vipLiftsHeroCountRule() {
    return gameData()
        .standing()
        .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(
            playerInfo().getPlayerCurrentVIPGradeValue())
        .getGameManualCrossStageBuyHeroFlag();
}

// A tile

bool ManualSceneHeroCardSprite::init() {
    if (hero_ == nullptr) {
        return false;
    }
    auto* frame = GraySprite::create("ui__frame_manual_hero_smallframe.png", kPriority, false);
    // The tile takes its size from the plain frame, before the practice level chooses the final
    // picture. The centre and the offsets below are measured from this size, so it has to be set
    // first.
    setContentSize(frame->getContentSize());
    frame_ = addChildAt(frame, getContentCenter(), 3, kFrameTag);
    updateHeroBottomFrameSprite();
    const Size size = getContentSize();
    name_ = addLabel(frame, hero_->getHeroShortName(), {size.width / 2, size.height / 2 + 118},
                     {.scale = 1.6F, .color = nameColor(), .fitWidth = size.width - 40, .z = 15});
    if (hero_->getMarkCurrentHeroWhetherFirstBoughtFlag() == 1) {
        addSprite(this, "ui_icon_push_exclamation.png",
                  {size.width * 0.18F - 13, size.height * 0.75F + 43},
                  {.scale = 1.3F, .z = 15, .tag = kBadgeTag});
    }
    auto* picture = GraySprite::create(
        skinPicture(hero_->getHeroDefaultSkinID(), SkinPicture::Card), kPriority, false);
    picture->setOnClick({this, &ManualSceneHeroCardSprite::responseHeroCardClickedEnd});
    picture_ = addNode(this, picture, {size.width / 2, size.height / 2 - 3},
                       {.scale = 1.45F, .z = 2, .tag = kPictureTag});
    lock_ = addSprite(this, lockPicture(), {102, 26},
                      {.scale = 2, .anchor = kAnchorBottomLeft, .z = 3});
    // The lock waits hidden on owned heroes' tiles too. setHeroCardSpriteGray shows it, and the
    // unlock animation shows it again before breaking it.
    lock_->setVisible(false);
    if (hero_->getHeroBoughtStatus()) {
        const float barY = picture->getPositionY() - picture->getHeight() / 2;
        Sprite* track = addSprite(this, "ui__frame_manual_hero_smallframe2_smallexp01.png",
                                  {size.width / 2, barY}, {.z = 4});
        auto* bar = ProgressTimer::createBar("ui__frame_manual_hero_smallframe2_smallexp02.png");
        track->addChildAt(bar, track->getContentCenter());
        // A maximum of 0 is raised to 1, which keeps the division below defined: 0 of 0 then fills
        // 0 percent, and 30 of 120 fills 25.
        const auto maximum =
            std::max<std::uint32_t>(hero_->getCurrentHeroPracticeMaxExperience(), 1);
        bar->runAction(progressTo(
            0.15F, 100.0F * static_cast<float>(hero_->getCurrentHeroPracticeExperience()) /
                       static_cast<float>(maximum)));
        addSprite(this, "ui__frame_manual_hero_smallframe2b.png",
                  {size.width / 2, size.height / 2 + 5}, {.z = 3});
        addLabel(this, levelText(hero_->getCurrentHeroPracticeLevel()), {size.width / 2, barY - 32},
                 {.font = kFontAmount, .scale = 1.3F, .z = 4});
    }
    return true;
}

std::uint16_t ManualSceneHeroCardSprite::getHeroCardID() const {
    return static_cast<std::uint16_t>(hero_->getHeroCardID());
}

// The count lock is tested before ownership, so grey wins over the other two colours. The result
// follows the hero record and the number owned at the time of the call, which is why the unlock
// animation asks for it again.
Color ManualSceneHeroCardSprite::nameColor() const {
    const bool bought = hero_->getHeroBoughtStatus();
    if (!isObtainedOtherwise(hero_->getCurrentHeroGotTheWayEnumInfo()) && isCountLocked(*hero_)) {
        return kLockedNameColor;
    }
    return bought ? kWhite : kNotOwnedNameColor;
}

// The first match wins: a hero that is earned only and has no gold price gets the master label
// whatever its way. Ways without a case, such as Gift, show the padlock while the owned-hero count
// is too low and the plain lock label otherwise. init asks for the picture once, so a standing
// tile does not follow later changes.
std::string ManualSceneHeroCardSprite::lockPicture() const {
    if (hero_->getHeroPurchaseCountRequireValue() == HeroCardInfo::kEarnedOnly &&
        hero_->getHeroCardSoftMoneyPrice() == 0) {
        return "ui_label_manual_hero&skin_lock_master.png";
    }
    switch (hero_->getCurrentHeroGotTheWayEnumInfo()) {
    case Way::VipLevel:
        // The level becomes part of the file name, so level 3 asks for the picture ending in
        // vip3.png. Each level that the table can give needs such a picture.
        return formatText(
            "ui_label_manual_hero&skin_lock_vip%u.png",
            gameData().standing().getSpecifiedHeroUnlockNeedPlayerVIPLevel(getHeroCardID()));
    case Way::SignIn:
        return "ui_label_manual_hero&skin_lock_daily.png";
    case Way::Sale:
        return "ui_label_manual_hero&skin_lock_sale.png";
    case Way::Asynchronous3V3Reward:
    case Way::TowerReward:
        return "ui_label_manual_hero&skin_lock_master.png";
    default:
        return isCountLocked(*hero_) ? "ui_icon_manual_lock.png"
                                     : "ui_label_manual_hero&skin_lock.png";
    }
}

void ManualSceneHeroCardSprite::responseHeroCardClickedEnd(Node* picture) {
    if (auto* touched = dynamic_cast<TouchSprite*>(picture)) {
        // The point is copied to the tile before the listener runs, because the layer reads it
        // from there to decide whether the touch counts.
        touchedAt_ = touched->getCurrentClickedPointCoordinate();
    }
    setBtnBandageNumberSpriteVisibleOnManualSceneHeroCardSprite(false);
    onClick_(this);
}

void ManualSceneHeroCardSprite::setBtnBandageNumberSpriteVisibleOnManualSceneHeroCardSprite(
    bool visible) {
    // The mark is cleared in the hero record and not just on the tile. init adds the badge only
    // for a mark of 1, so a later rebuild does not bring it back.
    hero_->setMarkCurrentHeroWhetherFirstBoughtFlag(0);
    if (Node* badge = getChildByTag(kBadgeTag)) {
        badge->setVisible(visible);
    }
}

// Gives a hero that is not owned one of two looks. Behind the count lock the frame vanishes, the
// picture fades to 100 of 255 and the shimmer is added; otherwise frame and picture are only
// tinted grey. Whatever is changed here has to be reset in removeCardUnlockedBackgroundSprite.
void ManualSceneHeroCardSprite::setHeroCardSpriteGray() {
    if (!isObtainedOtherwise(hero_->getCurrentHeroGotTheWayEnumInfo()) && isCountLocked(*hero_)) {
        frame_->setOpacity(0);
        picture_->setOpacity(100);
        showHeroCannotBuyStatusEffect();
    } else {
        frame_->setColor(kGrey);
        picture_->setColor(kGrey);
    }
    lock_->setVisible(true);
}

void ManualSceneHeroCardSprite::showHeroCannotBuyStatusEffect() {
    const Size size = getContentSize();
    // The haze carries both particle effects and a tag, so the unlock can find this one node and
    // take the whole shimmer away with it.
    Sprite* haze = addSprite(frame_.get(), "ui_alpha_16.png", frame_->getContentCenter(),
                             {.z = 100, .tag = kCannotBuyTag});
    addParticles(haze, "particle_manual_hero.plist", {size.width / 2 - 100, size.height / 2 - 122},
                 10, 1.33F)
        ->setBeat(kShimmerBeatSeconds);
    // The frame's own picture is the stencil, so the rising glow is drawn only where that
    // picture's alpha passes 0.3 and does not spill over the tile's edge.
    auto* clip = ClippingNode::create(Sprite::create("ui__frame_manual_hero_smallframe.png"), 0.3F);
    addNode(haze, clip, {size.width / 2 - 100, size.height / 2 - 125});
    addParticles(clip, "particle_manual_hero2.plist", {0, -20})->setBeat(kShimmerBeatSeconds);
}

// Undoes both looks of setHeroCardSpriteGray without asking which was used; the haze is simply
// absent after the grey tint. The record should already say that the hero is bought, since the
// name's new colour is taken from it.
void ManualSceneHeroCardSprite::removeCardUnlockedBackgroundSprite() {
    frame_->setColor(kWhite);
    frame_->setOpacity(255);
    picture_->setColor(kWhite);
    picture_->setOpacity(255);
    if (Node* haze = frame_->getChildByTag(kCannotBuyTag)) {
        haze->removeFromParent();
    }
    playUnlockAnimationWithHeroCardSprite();
}

void ManualSceneHeroCardSprite::playUnlockAnimationWithHeroCardSprite() {
    name_->setColor(nameColor());
    burstParticles(this, "ui_particle_manual_herobuy_right.plist", getContentCenter(), 2, 1.5F);
    // Once the lock has been broken and removed, another call only recolours the name and repeats
    // the burst.
    if (!lock_) {
        return;
    }
    lock_->setVisible(true);
    lock_->runAction(
        sequence(lockShake(lock_->getPosition()),
                 call({this, [this] { playParticleSystemWithWithHeroCardSprite(); }})));
}

void ManualSceneHeroCardSprite::playParticleSystemWithWithHeroCardSprite() {
    // The size has to be read before the next line lets go of the lock.
    const Size lock = lock_->getContentSize();
    removeAndForget(lock_);
    burstParticles(this, "ui_particle_manual_broken.plist", {lock.width, lock.height}, 2, 0.5F);
}

void ManualSceneHeroCardSprite::updateHeroSkinStatusInfo() {
    picture_->setPicture(skinPicture(hero_->getHeroDefaultSkinID(), SkinPicture::Card));
}

// The choice depends on the practice level as well as the hero, so a tile that stays up through a
// level change needs this call again. The tile's own size stays as init set it.
void ManualSceneHeroCardSprite::updateHeroBottomFrameSprite() {
    const bool special = gameData().heroes().getSpecifiedGameHeroBottomFrameEnumValue(
                             getHeroCardID(), hero_->getCurrentHeroPracticeLevel()) ==
                         GameHeroBottomFrameEnumValue::Special;
    frame_->setPicture(special ? "ui__frame_manual_hero_smallframe2.png"
                               : "ui__frame_manual_hero_smallframe.png");
}

// The gallery

bool HeroCardImageLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    // Set before the build, because addGroup takes the width of its boxes from it. A window 960
    // high gives a view of 764.
    viewSize_ = {kViewWidth, winHeight() - 196};
    updayeCurrentHeroCardImageLayerWhenHeroBuySucceed();
    return true;
}

void HeroCardImageLayer::updayeCurrentHeroCardImageLayerWhenHeroBuySucceed() {
    removeAllChildren();
    tiles_.clear();
    // Tags start over with the tiles, so the tile tagged n is the nth in tiles_, the same position
    // that tileAt takes.
    nextTag_ = 1;
    const HeroTable& heroes = gameData().heroes();
    int listed = 0;
    // The set both sorts and drops duplicates: requirements of 3, 0, 3 and 8 become the groups 0,
    // 3 and 8. The ascending order lets each box name the requirement of the next.
    std::set<std::uint16_t> requirements;
    for (const HeroCardInfo& hero : heroes.all()) {
        if (hero.getHeroPurchaseCountRequireValue() != HeroCardInfo::kUnobtainable) {
            ++listed;
            requirements.insert(hero.getHeroPurchaseCountRequireValue());
        }
    }
    crossStage_ = vipLiftsHeroCountRule();
    vipUnlockLevel_ = 0;
    for (const auto& [level, row] :
         gameData().standing().getGamePlayerVIPLevelPrivilegeDescriptionInfo()) {
        // The first level above 0, in the table's order, that lifts the rule is the one the
        // footers print. It stays 0 if no level does.
        if (level > 0 && row.getGameManualCrossStageBuyHeroFlag()) {
            vipUnlockLevel_ = level;
            break;
        }
    }
    const std::vector<std::uint16_t> groups(requirements.begin(), requirements.end());
    // Laid out from the top down, and then moved up to fit the content.
    float top = -kBoxGap;
    // Positions run downwards from 0. With boxes 300 and 200 high, top goes from -15 to -330 and
    // then -545, so the content is 560 high and each box is lifted by 560. The last group passes
    // itself as the next, which avoids reading past the end.
    for (std::size_t j = 0; j < groups.size(); ++j) {
        const bool isLast = j + 1 == groups.size();
        const std::uint16_t next = isLast ? groups[j] : groups[j + 1];
        top -= addGroup(groups[j], next, isLast, j + 2 == groups.size(), top, listed) + kBoxGap;
    }
    const float height = -top + kBoxGap;
    for (Node* box : getChildren()) {
        box->setPositionY(box->getPositionY() + height);
    }
    setContentSize({viewSize_.width, height});
}

// Takes top as the upper edge of the box and returns the box's height without the gap, which the
// caller adds. The footer speaks of the group that follows, so the last two boxes have texts of
// their own.
float HeroCardImageLayer::addGroup(std::uint16_t requirement, std::uint16_t nextRequirement,
                                   bool isLast, bool isSecondLast, float top, int listed) {
    const int owned = ownedHeroes();
    const bool open = isLast || crossStage_ || owned >= requirement;
    const ArrayList<std::uint32_t> ids =
        gameData().heroes().getTheSameLevelHeroArrayListBySpecifiedHeroBoughtNumber(requirement);
    const Size tile = Sprite::create("ui__frame_manual_hero_smallframe.png")->getContentSize();
    // Rounds up to whole rows: 10 heroes need (10 + 4) / 5 = 2 rows and 11 need 3. The height
    // below allows 20 plus the tile's width per row, while the tiles step down by 0.8 of its
    // height, so a frame of other proportions needs both adjusted.
    const int rows = (static_cast<int>(ids.size()) + 4) / 5;
    const Size size{viewSize_.width - 30, static_cast<float>(rows) * (20 + tile.width) + 60};
    NineSliceSprite* box =
        addPanel(this, open ? "ui_background_manual3a.png" : "ui_background_manual3b.png", size,
                 {viewSize_.width * 0.5F - 12, top - size.height / 2}, {.tag = requirement});

    // The footer.
    const TextList& vipTexts = languageText().getGameGamePlayerVIPLevelTextInfo();
    const float footerY = 5 + 1.25F * 24;
    if (isLast || isSecondLast) {
        const bool dim = owned < listed;
        addLabel(
            box, manualTextAt(isLast ? kGroupLast : kGroupSecondLast), {size.width / 2, footerY},
            {.scale = 1.5F, .color = dim ? kFooterDimColor : kWhite, .fitWidth = size.width - 40})
            ->setOpacity(dim ? 180 : 255);
    } else if (crossStage_ || owned >= nextRequirement) {
        // With 8 heroes owned, the box before the group that asks for 8 gets this text; with 7 it
        // gets the locked one, unless the VIP level lifts the rule.
        addLabel(box, manualTextAt(kGroupOpen), {size.width / 2, footerY},
                 {.scale = 1.5F, .fitWidth = size.width - 40});
    } else {
        ExLabelBMFont* line =
            addLabel(box, manualTextAt(kGroupLocked), {size.width / 2 - 20, footerY + 14},
                     {.scale = 1.5F, .fitWidth = size.width - 200});
        // The number follows the text as drawn, after any shrinking to fit. A line centred at 387
        // and drawn 300 wide puts it at 387 + 150 + 8 = 545. The line stands 20 left of the middle
        // to make room for it.
        addLabel(box, formatText("%u", nextRequirement),
                 {line->getPositionX() + line->getDrawnSize().width / 2 + 8, footerY + 14},
                 {.font = kFontAmount, .scale = 1.15F, .anchor = kAnchorLeft});
        const std::string vip =
            formatText("%s VIP%u %s", vipTexts[1], vipUnlockLevel_, vipTexts[2]);
        NineSliceSprite* plate =
            addPanel(box, "vip_back_00.png", {340, 28}, {size.width / 2, footerY - 16});
        addLabel(plate, vip, plate->getContentCenter(),
                 {.color = kVipTextColor, .fitWidth = plate->getWidth() - 24});
    }

    // The tiles, five to a row.
    const float scaledWidth = kTileScale * tile.width;
    // The place comes from the index in the list, so a hero without a record leaves a gap and the
    // others keep their places, while tags count only the tiles made. Index 7 is column 2 of row
    // 1; with a tile 200 wide its x is 150 * 2.5 + 22.5 + 11 = 408.5.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(ids[i]);
        auto* sprite = hero != nullptr ? ManualSceneHeroCardSprite::create(hero) : nullptr;
        if (sprite == nullptr) {
            continue;
        }
        const auto column = static_cast<float>(i % 5);
        const auto row = static_cast<float>(i / 5);
        const Point at{scaledWidth * (column + 0.5F) + kTileScale * 15 * column + 11,
                       size.height - 15 - kTileScale * tile.height / 2 - row * 0.8F * tile.height};
        addNode(box, sprite, at, {.scale = kTileScale, .tag = nextTag_++});
        if (!hero->getHeroBoughtStatus()) {
            sprite->setHeroCardSpriteGray();
        }
        sprite->registPlayerImageClickDelegate(
            {this, &HeroCardImageLayer::clickedHeroCardSpriteResponseOnHeroCardImageLayer});
        tiles_.emplace_back(sprite);
    }
    return size.height;
}

ManualSceneHeroCardSprite* HeroCardImageLayer::getFirstCreatedSprite() const {
    return tiles_.empty() ? nullptr : tiles_.front().get();
}

ManualSceneHeroCardSprite* HeroCardImageLayer::getManualSceneHeroCardSpriteByHeroCardID(
    std::uint16_t heroId) const {
    // The search reads the id through each weak reference, so it relies on the tiles of the last
    // build still standing.
    const auto found = std::ranges::find(
        tiles_, heroId,
        [](const WeakRef<ManualSceneHeroCardSprite>& tile) { return tile->getHeroCardID(); });
    return found != tiles_.end() ? found->get() : nullptr;
}

ManualSceneHeroCardSprite* HeroCardImageLayer::tileAt(int position) const {
    return position >= 1 && position <= static_cast<int>(tiles_.size()) ? tiles_[position - 1].get()
                                                                        : nullptr;
}

void HeroCardImageLayer::clickedHeroCardSpriteResponseOnHeroCardImageLayer(Node* tile) {
    auto* hero = dynamic_cast<ManualSceneHeroCardSprite*>(tile);
    if (hero == nullptr) {
        return;
    }
    // A tile scrolled under the manual's frame is out of reach.
    const float visible = winHeight();
    const float y = hero->getCurrentClickedPointCoordinate().y;
    // With a window 960 high and a view of 764, touches from 71 to 829 count. The uneven 27 and 33
    // shift the band down from the window's middle by 30 at the foot's side of the sum and trim it
    // at the top.
    if (y < visible * 0.5F - viewSize_.height * 0.5F - 27 ||
        y > visible * 0.5F + viewSize_.height * 0.5F - 33) {
        return;
    }
    playSound(sounds::kSelection);
    onClick_(hero);
}

} // namespace grumbleton
