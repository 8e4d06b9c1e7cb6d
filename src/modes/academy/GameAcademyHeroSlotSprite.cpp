/*
 * Draws one academy seat from its slot record and swaps what stands on it as the practice moves
 * on. The record is the shared state: slotStatusOf derives the status from it, init picks the
 * first look by that status, and later the caller picks a show operation. A show operation starts
 * with clearLook and then adds nodes through keep, so that the next one can take them away again.
 * The seat, its light and the running effect stay outside that list and outlive a change of look.
 * Touches on the buttons and the hero's picture go out through raise, with the seat as the node.
 */
#include "modes/academy/GameAcademyHeroSlotSprite.h"

#include <algorithm>

#include "base/Format.h"
#include "data/AcademyTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/ModeTable.h"
#include "data/ShopTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/Effects.h"
#include "foundation/labels/ColorLabelBMFont.h"
#include "foundation/touch/ClickableButtonSprite.h"
#include "modes/academy/AcademyTexts.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

/// The room's old price is shorter than an offer tile's.
constexpr float kStrokeScaleX = 0.64F;

constexpr const char* kSeatPicture = "animation_magicacademy_seat_alpha.png";
constexpr const char* kSeat = "magicacademy_seat";
constexpr const char* kFrameLight = "magicacademy_seatframelight";
constexpr const char* kLevelUpEffect = "magicacademy_seatlvup";
constexpr const char* kCompleteEffect = "magicacademy_practicecomplete";
// The seat, its light and most nodes of a look share z 2, so among them the order of adding
// decides which is drawn on top; the effect stands far above them.
constexpr int kSeatZ = 2;
constexpr int kEffectZ = 255;

// The seat's movements of a locked slot that is sold: slot 3 and slot 4 have their own.
constexpr int kLockedThirdSeat = 10;
constexpr int kLockedFourthSeat = 9;

// Entries of the academy's texts.
constexpr int kUpgradeText = 1;
constexpr int kStartText = 10;
// Level 3, for example, reads entry 30.
constexpr int kLevelNameBase = 27; ///< Plus the level.
constexpr int kCompleteText = 45;

constexpr Color kPlateTextColor{9, 236, 53};
constexpr Color kPriceColor{253, 220, 131};

// Levels share a colour in pairs: 1 and 2, 3 and 4, 5 and 6, then everything from 7 up. A level of
// 0 falls into the first band.
Color levelColor(std::uint8_t level) {
    if (level <= 2) {
        return {215, 172, 107};
    }
    if (level <= 4) {
        return {227, 100, 50};
    }
    if (level <= 6) {
        return {137, 216, 249};
    }
    return {251, 236, 73};
}

/// The level at which a sold slot opens, and the movement of its locked seat.
std::uint8_t soldSlotLevel(std::uint8_t slotID) {
    return slotID == 3 ? 5 : kTopSlotLevel;
}

} // namespace

// The level is tested first, so a record of level 0 is locked even if it names a hero. At level 3,
// a hero with 90 seconds left is practising and the same hero with 0 is complete; without a hero,
// 0 seconds is free and 90 is locked.
GameAcademyHeroSlotStatusEnumInfo slotStatusOf(const GameAcademySingleHeroSlotInfo& slot) {
    using Status = GameAcademyHeroSlotStatusEnumInfo;
    if (slot.slotLevel == 0) {
        return Status::Locked;
    }
    if (slot.heroID != 0) {
        return slot.secondsLeft != 0 ? Status::Practising : Status::Complete;
    }
    return slot.secondsLeft == 0 ? Status::Free : Status::Locked;
}

std::string academyClock(std::uint32_t seconds) {
    // 3725 seconds give "01:02:05". The hours are not wrapped into days, and two digits are only
    // the least width: 360000 seconds give "100:00:00".
    return formatText("%02u:%02u:%02u", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

GameAcademyHeroSlotSprite::GameAcademyHeroSlotSprite(Slot slot)
    : ZoomInOutButtonSprite(kSeatPicture, kPriority, true, false), slot_(slot) {}

GameAcademyHeroSlotSprite::~GameAcademyHeroSlotSprite() {
    // The set holds just the effect files that playEffect loaded for this seat; the files of the
    // seat and its light are not in it and are not released here.
    for (const std::string& file : effectFiles_) {
        removeArmatureFileInfo(file + ".ExportJson");
    }
}

bool GameAcademyHeroSlotSprite::init() {
    // Without the seat's picture among the loaded frames the seat is refused before any armature
    // is loaded or any node added.
    if (!ZoomInOutButtonSprite::init() ||
        SpriteFrameCache::shared().findSpriteFrame(kSeatPicture) == nullptr) {
        return false;
    }
    addArmatureFileInfo(std::string(kSeat) + ".ExportJson");
    seat_ = addNode(this, Armature::create(kSeat), getContentCenter(), {.z = kSeatZ});
    seat_->setCascadeOpacityEnabled(true);
    // The movements are indexed by level, so an open slot of level 3 plays movement 3. A slot of
    // level 0 plays movement 0, unless it is slot 3 or 4, which have a locked movement of their
    // own.
    int movement = slot_.slotLevel;
    if (slot_.slotLevel == 0 && slot_.slotID == 3) {
        movement = kLockedThirdSeat;
    } else if (slot_.slotLevel == 0 && slot_.slotID == 4) {
        movement = kLockedFourthSeat;
    }
    seat_->playByIndex(movement);

    using Status = GameAcademyHeroSlotStatusEnumInfo;
    const Status status = getGameAcademyHeroSlotStatusEnumInfo();
    switch (status) {
    case Status::Practising:
        showGameAcademyHeroSlotHeroPracticeStatusInfo();
        break;
    case Status::Complete:
        showGameAcademyHeroSlotHeroPracticeAlreadyCompleteStatusInfo();
        break;
    case Status::Free:
        // The record already holds the slot's level, so it must not be raised while the first look
        // is built.
        showGameAcademyHeroSlotAlreadyCompleteUnlockNoHeroPracticeStatusInfo(false);
        break;
    case Status::Locked:
        showGameAcademyHeroSlotLockStatusInfo();
        break;
    }
    // The light tells whether the seat invites a touch: of the four statuses, only a free slot
    // starts with "mousecantap". This call also makes the light for the looks that have not done
    // so themselves.
    showCurrentHeroSlotClickedStatusAnimation(status == Status::Free ? "mousecantap" : "notap");
    return true;
}

void GameAcademyHeroSlotSprite::
    handleGameAcademyHeroPracticeCountdownLabelOnGameAcademyHeroSlotSprite(long seconds) {
    if (getGameAcademyHeroSlotStatusEnumInfo() != GameAcademyHeroSlotStatusEnumInfo::Practising) {
        return;
    }
    // The sum is done in signed 64 bits, because an unsigned one would wrap round to a huge time
    // when more seconds have passed than were left. With 10 left and 15 passed it gives -5, which
    // is then raised to 1. A negative number of seconds counts as 0, so the clock never gains
    // time.
    const std::int64_t left = std::int64_t{slot_.secondsLeft} - std::max<std::int64_t>(seconds, 0);
    // The floor is 1 and not 0, since 0 with a hero set would make slotStatusOf report the
    // practice as complete.
    slot_.secondsLeft = static_cast<std::uint32_t>(std::max<std::int64_t>(left, 1));
    // The record counts on even when the current look has no clock; the label is gone after
    // clearLook until a status plate is built again.
    if (countdown_) {
        countdown_->setString(academyClock(slot_.secondsLeft));
    }
}

// The looks

void GameAcademyHeroSlotSprite::clearLook() {
    // Removing the old nodes before a new look is built also keeps the action button's tag unique,
    // which the lookups by kActionButtonTag rely on. The clock and the hero's picture are children
    // of kept nodes, so they go with their parents and only their references are reset.
    for (WeakRef<Node>& node : stateNodes_) {
        removeAndForget(node);
    }
    stateNodes_.clear();
    countdown_.reset();
    heroPicture_.reset();
}

void GameAcademyHeroSlotSprite::createHeroSoltLevelLable(std::uint8_t level) {
    const float middle = getWidth() / 2;
    const float height = getHeight();
    keep(
        addLabel(this, academyText(kLevelNameBase + slot_.slotLevel), {middle, height / 2 - 71},
                 {.scale = 1.2F, .color = levelColor(level), .fitWidth = getWidth() - 20, .z = 2}));
    keep(addLabel(this, formatText("(%u/%u)", level, kTopSlotLevel), {middle, height / 2 - 92},
                  {.font = kFontAmount, .scale = 0.6F, .z = 2, .tag = kLevelFractionTag}));
}

// Only the frame is kept for clearLook; the name, picture, overlay and level are its children, so
// they are removed with it and take on its scale of 0.62. A hero that the data does not know still
// gets a card, with an empty name, the unknown hero's picture and level 1.
void GameAcademyHeroSlotSprite::addHeroCard(std::uint16_t heroID) {
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
    Sprite* frame =
        keep(addSprite(this, "ui__frame_manual_hero_smallframe.png",
                       {getWidth() / 2, getHeight() / 2 + 60}, {.scale = 0.62F, .z = 2}));
    frame->setCascadeOpacityEnabled(true);
    const Point centre = frame->getContentCenter();
    addLabel(frame, hero != nullptr ? hero->getHeroShortName() : "", centre + Point{0, 120},
             {.scale = 1.25F, .alignment = TextAlignment::Center, .fitWidth = frame->getWidth()});
    auto* picture = TouchSprite::create(
        hero != nullptr ? skinPicture(hero->getHeroDefaultSkinID(), SkinPicture::Small)
                        : std::string(kUnknownHeroPicture),
        kPriority, false);
    // The callback is read from tip_ at the touch, so it may be registered after the card was
    // drawn.
    picture->setOnClick({this, [this](Node*) { raise(tip_); }});
    heroPicture_ = addNode(frame, picture, centre - Point{0, 3}, {.scale = 1.45F});
    Sprite* overlay = addSprite(frame, "ui__frame_manual_hero_smallframe2b.png", centre, {.z = 1});
    // The level hangs 32 below the picture's lower edge. The height is multiplied by the 1.45 that
    // the picture was scaled with above, so the two numbers must change together.
    addLabel(
        frame, levelText(hero != nullptr ? hero->getCurrentHeroPracticeLevel() : 1),
        {overlay->getPositionX(), picture->getPositionY() - picture->getHeight() * 1.45F / 2 - 32},
        {.font = kFontAmount, .scale = 1.3F, .z = 2});
}

void GameAcademyHeroSlotSprite::addStatusPlate(const std::string& text) {
    Sprite* plate = keep(addSprite(this, "u_icon_magicacademy_wordsbg.png", {}, {.z = 2}));
    // The position is set in a second step because it depends on the plate's own height.
    plate->setPosition({getWidth() / 2, plate->getHeight() + 15});
    plate->setTag(kStatusPlateTag);
    plate->setCascadeOpacityEnabled(true);
    // The plate starts fully transparent, and its text with it through the cascaded opacity. Its
    // tag lets a caller find it to fade it in.
    plate->setOpacity(0);
    // The text becomes the countdown that the clock rewrites; a look whose plate is not a clock
    // has to reset this reference afterwards.
    countdown_ = addLabel(plate, text, plate->getContentCenter(),
                          {.font = kFontBody,
                           .scale = 1.15F,
                           .color = kPlateTextColor,
                           .fitWidth = plate->getWidth() - 12});
}

// Here `raise` is the gap under the button and hides the method of that name: a button 60 high
// with the default 35 has its centre at 65 and its lower edge at 35.
void GameAcademyHeroSlotSprite::addActionButton(std::string_view picture, std::string_view text,
                                                NodeCallback click, float raise) {
    auto* button = ClickableButtonSprite::create(
        picture, ClickableButtonLabelStyle{.text = std::string(text), .scale = 1.5F}, "",
        kButtonPriority, true, true);
    if (ExLabelBMFont* label = button->getLabel()) {
        label->shrinkToFit(button->getWidth() - 16);
    }
    button->setOnClick(std::move(click));
    keep(addNode(this, button, {getWidth() / 2, button->getHeight() / 2 + raise},
                 {.z = 2, .tag = kActionButtonTag}));
}

void GameAcademyHeroSlotSprite::showGameAcademyHeroSlotHeroPracticeStatusInfo() {
    clearLook();
    addHeroCard(slot_.heroID);
    createHeroSoltLevelLable(slot_.slotLevel);
    addStatusPlate(academyClock(slot_.secondsLeft));
}

void GameAcademyHeroSlotSprite::showGameAcademyHeroSlotHeroPracticeAlreadyCompleteStatusInfo() {
    // With a hero and a level in the record, this makes the status read complete, even if the
    // clock was still held at its last second.
    slot_.secondsLeft = 0;
    clearLook();
    addHeroCard(slot_.heroID);
    createHeroSoltLevelLable(slot_.slotLevel);
    addStatusPlate(academyText(kCompleteText));
    // The plate now holds a fixed text, so it is no longer offered as the remaining time's label.
    countdown_.reset();
    keep(addParticles(this, "particle_magicacademy_complete.plist", getContentCenter(), 2, 1.25F));
}

void GameAcademyHeroSlotSprite::
    showGameAcademyHeroSlotAlreadyCompleteUnlockNoHeroPracticeStatusInfo(bool raiseLevel) {
    // Only the level is touched here. The status reads free only once the record has neither hero
    // nor seconds, so after a practice the caller has to store such a record itself. At the top
    // level the raise does nothing.
    if (raiseLevel && slot_.slotLevel < kTopSlotLevel) {
        ++slot_.slotLevel;
    }
    clearLook();
    showCurrentHeroSlotClickedStatusAnimation("mousecantap");
    createHeroSoltLevelLable(slot_.slotLevel);
    if (slot_.slotLevel < kTopSlotLevel) {
        // The button looks up clicks_.upgrade when it is touched, not when it is made, so
        // callbacks registered after init still reach it.
        addActionButton("ui_button_mail_b.png", academyText(kUpgradeText),
                        {this, [this](Node*) { raise(clicks_.upgrade); }});
    }
}

void GameAcademyHeroSlotSprite::showGameAcademyHeroSlotCanSelectHeroStatusInfo() {
    clearLook();
    createHeroSoltLevelLable(slot_.slotLevel);
    addActionButton("ui_button_mail_g.png", academyText(kStartText), {});
    // The button just added is fetched back by its tag to be blocked and greyed; it was given no
    // callback.
    auto* start = getChildByTag<ClickableButtonSprite>(kActionButtonTag);
    start->setIsCanTouch(false);
    start->setIsShowGray(true);
}

void GameAcademyHeroSlotSprite::showGameAcademyHeroSelectHeroStatusInfo(std::uint16_t heroID,
                                                                        bool raiseLevel) {
    if (raiseLevel && slot_.slotLevel < kTopSlotLevel) {
        ++slot_.slotLevel;
    }
    clearLook();
    // The hero goes to the card alone. The record of a free slot therefore still reads free, and
    // the countdown leaves it alone until a record with the hero is stored.
    addHeroCard(heroID);
    createHeroSoltLevelLable(slot_.slotLevel);
    addActionButton("ui_button_mail_g.png", academyText(kStartText),
                    {this, [this](Node*) { raise(clicks_.start); }});
}

void GameAcademyHeroSlotSprite::showGameAcademyHeroSlotLockStatusInfo() {
    clearLook();
    const ArrayList<GameAcademyHeroSlotDetailInfo>& details =
        gameData().modes().getGameAcademyHeroSlotDetailInfoArrayList();
    // Slot IDs start at 1 and the list at 0, so slot 3 reads index 2 and an ID of 0 has no entry.
    if (slot_.slotID == 0 || !details.hasIndex(slot_.slotID - 1)) {
        return; // A slot that the tables do not describe shows only its seat.
    }
    const GameAcademyHeroSlotDetailInfo& detail = details.at(slot_.slotID - 1);
    // The same table value is a lordship level for one type and a price in diamonds for the other.
    // Any other type leaves the bare seat.
    if (detail.AcademyHeroSlotType == GameAcademyHeroSlotDetailInfo::kOpenedByLordship) {
        addLordshipLock(detail.AcademyHeroSlotUnlockCurrencyValue);
    } else if (detail.AcademyHeroSlotType == GameAcademyHeroSlotDetailInfo::kOpenedByDiamonds) {
        addDiamondLock(detail.AcademyHeroSlotUnlockCurrencyValue);
    }
}

void GameAcademyHeroSlotSprite::addLordshipLock(float value) {
    Sprite* icon = keep(addSprite(this, "ui_icon_lordship_13.png", {}, {.scale = 0.68F, .z = 2}));
    // The width is scaled by hand to find the drawn edges. An icon 100 wide has a half of 34, so
    // its centre lies at 89, its left edge at 55, and the number starts at 131.
    const float iconHalf = icon->getWidth() * 0.68F / 2;
    icon->setPosition({55 + iconHalf, getHeight() / 2 - 85});
    keep(addLabel(this, formatText("%.0f", value),
                  {icon->getPositionX() + iconHalf + 8, icon->getPositionY()},
                  {.font = kFontAmount, .scale = 0.8F, .anchor = {0, 0.5F}, .z = 2}));
}

void GameAcademyHeroSlotSprite::addDiamondLock(float value) {
    // The labels advertise the level that the slot will open at: 5 for slot 3, the top level for
    // another slot. They are built here because createHeroSoltLevelLable takes the name from the
    // record, whose level can still be 0.
    const std::uint8_t level = soldSlotLevel(slot_.slotID);
    const float middle = getWidth() / 2;
    keep(addLabel(
        this, academyText(kLevelNameBase + level), {middle, getHeight() / 2 - 75},
        {.scale = 1.35F, .color = levelColor(level), .fitWidth = getWidth() - 20, .z = 2}));
    keep(addLabel(this, formatText("(%u/%u)", level, kTopSlotLevel), {middle, getHeight() / 2 - 96},
                  {.font = kFontAmount, .scale = 0.6F, .z = 2, .tag = kLevelFractionTag}));
    const std::string price = formatText("%.0f", value);
    // During a promotion a tag in the upper left shows the table's price, with the offer's own
    // price text crossed out below it. Texts and stroke are turned by the same angle so that the
    // line follows the text.
    if (gameData().judgeCurrentWetherExistPromotionsActivity(FirstChargeCommodityEnum::AcademySlot,
                                                             slot_.slotID)) {
        const GameFirstChargeLocalDetailInfo offer =
            gameData().shop().getGameFirstChargeLocalDetailInfoByCommodityEnumAndCommodityID(
                FirstChargeCommodityEnum::AcademySlot, slot_.slotID);
        Sprite* tag =
            keep(addSprite(this, "ui_promotion_info_bg_r.png", {}, {.scale = 0.7F, .z = 255}));
        tag->setPosition({tag->getWidth() / 2, getHeight() - tag->getHeight() / 2});
        const Point priceAt{tag->getWidth() / 2 + 6, tag->getHeight() / 2 + 20};
        ColorLabelBMFont* now = addColorLabel(
            tag, price, priceAt, {.font = kFontAmount, .scale = 1.5F, .color = kPriceColor});
        now->setRotation(-8);
        addSprite(tag, "ui_icon_hardcurrencybig.png", priceAt - Point{68, 10});
        const Point wasAt{tag->getWidth() / 2 + 6, tag->getHeight() / 2 - 10};
        addColorLabel(tag, offer.FirstChargeItemInkpadTextInfo, wasAt,
                      {.font = kFontAmount, .color = kPriceColor})
            ->setRotation(-8);
        Sprite* stroke = addSprite(tag, "ui_promotion_crossed.png", wasAt);
        stroke->setRotation(-8);
        stroke->setScaleX(kStrokeScaleX); // the shared stroke is cut for an offer tile's price
    }
    // The button is made without text, since the price and the currency icon are added to it as
    // children; it sits slightly lower than the default.
    addActionButton("ui_button_mail_b.png", "", {this, [this](Node*) { raise(clicks_.unlock); }},
                    32);
    auto* button = getChildByTag<ClickableButtonSprite>(kActionButtonTag);
    const float half = button->getHeight() / 2;
    addLabel(button, price, {button->getWidth() - 6, half},
             {.font = kFontAmount, .anchor = {1, 0.5F}});
    addSprite(button, "ui_icon_hardcurrencybig.png",
              {button->getWidth() * button->getScale() / 2 - 32, half}, {.scale = 0.85F});
}

// Animations

void GameAcademyHeroSlotSprite::showCurrentHeroSlotClickedStatusAnimation(
    const std::string& movement) {
    // The light is made once and not kept as part of a look, so later calls just switch its
    // movement.
    if (!frameLight_) {
        addArmatureFileInfo(std::string(kFrameLight) + ".ExportJson");
        frameLight_ =
            addNode(this, Armature::create(kFrameLight), getContentCenter(), {.z = kSeatZ});
    }
    frameLight_->play(movement);
}

void GameAcademyHeroSlotSprite::setGameAcademyHeroSlotSpriteIsCanTouch(bool canTouch) {
    setIsCanTouch(canTouch);
    if (!canTouch) {
        removeAndForget(effect_);
    }
    // Not every look has an action button, and a practising or completed slot has none, so a
    // failed lookup is normal here.
    if (auto* button = dynamic_cast<ClickableButtonSprite*>(getChildByTag(kActionButtonTag))) {
        button->setIsCanTouch(canTouch);
    }
}

void GameAcademyHeroSlotSprite::playEffect(std::string_view sound, std::string_view file) {
    playSound(sound);
    const std::string name(file);
    // The insertion succeeds only for a name that is new to this seat, so its file is loaded once
    // however often the effect plays, and the destructor knows what to release.
    if (effectFiles_.insert(name).second) {
        addArmatureFileInfo(name + ".ExportJson");
    }
    // One effect runs at a time: a new one replaces the last, even if that has not ended.
    removeAndForget(effect_);
    effect_ = addNode(this, Armature::create(name), getContentCenter(), {.z = kEffectZ});
    effect_->playByIndex(0);
}

void GameAcademyHeroSlotSprite::handleGameAcademyHeroSlotSpriteUnlockCompletedAnimation() {
    playEffect(sounds::kLevelUp, kLevelUpEffect);
    // The record must already hold the level that the slot opened with, as a level of 0 would play
    // a locked movement again.
    seat_->playByIndex(slot_.slotLevel);
    showCurrentHeroSlotClickedStatusAnimation("mousecantap");
}

void GameAcademyHeroSlotSprite::handleGameAcademyHeroSlotSpriteLevelUpCompletedAnimation() {
    playEffect(sounds::kLevelUp, kLevelUpEffect);
    // The seat moves on ahead of the record: at level 3 it plays movement 4, and the show
    // operation called afterwards with `raiseLevel` brings the record to 4. Called after the
    // raise, it would play 5. At the top level it stays on the last movement.
    seat_->playByIndex(std::min<int>(slot_.slotLevel + 1, kTopSlotLevel));
}

void GameAcademyHeroSlotSprite::
    handleGameAcademyHeroSlotSpriteHeroSlotSpriteImmediatelyCompletedAnimation() {
    playEffect(sounds::kGetHero, kCompleteEffect);
}

void GameAcademyHeroSlotSprite::raise(const NodeCallback& callback) {
    // A callback that nobody registered is skipped, so a seat works without any delegate.
    if (callback) {
        callback(this);
    }
}

} // namespace grumbleton
