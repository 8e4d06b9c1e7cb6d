/*
 * Draws one slot of a 3v3 team as a stack of nodes over a frame and redraws that stack when the
 * slot's hero changes. What is drawn comes from entry_, so it is filled first, then the old nodes
 * are cleared and the new ones made. The pictures and the change button go through keep, so one
 * clearing call can take them off. The shadow is handled apart, because it belongs to the card's
 * parent and needs the card to be placed first.
 */
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"

#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using HeroSlot = Asynchronous3V3HeroCardSprite;

constexpr Size kShowingSize{145, 215};
constexpr Color kRageColor{255, 239, 1};
constexpr Point kShadowOffset{5, -10};

/// The slot's frame and its picture while empty, by team and by place in the row.
struct SlotPictures {
    const char* middle;
    const char* side;
    const char* empty;
};
constexpr SlotPictures kOwnSlot{"ui_3v3_heroframe_01.png", "ui_3v3_heroframe_02.png",
                                "ui_3v3_heroframe_choice.png"};
constexpr SlotPictures kOpponentSlot{"ui_3v3_heroframe_03.png", "ui_3v3_heroframe_04.png",
                                     "ui_3v3_heroframe_empty.png"};

const SlotPictures& slotPictures(bool own) {
    return own ? kOwnSlot : kOpponentSlot;
}

// Slot 2 takes the middle frame; another number, such as 1 or 3, takes the side frame of the same
// team.
std::string_view framePicture(const Game3V3ModeSingleHeroInfo& entry, bool own) {
    return entry.slot == 2 ? slotPictures(own).middle : slotPictures(own).side;
}

} // namespace

HeroSlot* HeroSlot::create(const Game3V3ModeSingleHeroInfo& entry, bool own) {
    auto* card = make<HeroSlot>(framePicture(entry, own), kPriority);
    if (card != nullptr && !card->init(entry, own)) {
        return nullptr;
    }
    return card;
}

HeroSlot* HeroSlot::create(const Game3V3ModeSingleHeroInfo& entry, int priority) {
    // The constructor takes a frame name, so the opponent's middle frame is passed whatever the
    // slot number is; init then removes it.
    auto* card = make<HeroSlot>(slotPictures(false).middle, priority);
    if (card != nullptr && !card->init(entry)) {
        return nullptr;
    }
    return card;
}

HeroSlot::Asynchronous3V3HeroCardSprite(std::string_view frame, int priority)
    : ZoomInOutButtonSprite(frame, priority, true, false) {}

bool HeroSlot::init(const Game3V3ModeSingleHeroInfo& entry, bool own) {
    isOwn_ = own;
    entry_ = entry;
    setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    if (entry_.heroID != 0) {
        showCurrentHeroSlotStartHaveHeroStatusInfo();
    } else {
        showCurrentHeroSlotEmptySlotStatusInfo();
    }
    return true;
}

bool HeroSlot::init(const Game3V3ModeSingleHeroInfo& entry) {
    isOwn_ = false;
    entry_ = entry;
    setMarkCurrentSpriteWhetherNeedDisplayTipInfoFlag(true);
    // With the frame gone the size is set by hand, and before the drawing step, which places the
    // hero's parts by the card's width and height. An entry with a hero is expected here, as
    // heroID is not tested.
    setDisplayFrame(nullptr);
    setContentSize(kShowingSize);
    showCurrentHeroSlotStartHaveHeroStatusInfo();
    return true;
}

void HeroSlot::showCurrentHeroSlotEmptySlotStatusInfo() {
    // The right side is built before the assignment, so the slot number survives while the hero's
    // own fields fall back to their defaults.
    entry_ = {.slot = entry_.slot, .bottomFrame = GameHeroBottomFrameEnumValue{1}};
    clearCurrentAsynchronous3V3HeroCardSprite();
    picture_ = keep(addSprite(this, slotPictures(isOwn_).empty, getContentCenter()));
}

void HeroSlot::showCurrentHeroSlotStartHaveHeroStatusInfo() {
    clearCurrentAsynchronous3V3HeroCardSprite();
    showSingleHeroSlotBaseStatusInfo();
}

void HeroSlot::showCurrentHeroSlotSelectAfterHaveHeroStatusInfo(
    std::uint16_t heroID, std::uint8_t level, std::uint16_t rageSkillID, bool rageSkillEnhanced,
    std::uint8_t maxLife, std::uint8_t initialRage, GameHeroBottomFrameEnumValue bottomFrame,
    std::uint16_t skinID) {
    // The slot number and the team are not touched. The entry must be complete before the last
    // call, which draws from it.
    entry_.heroID = heroID;
    entry_.level = level;
    entry_.rageSkillID = rageSkillID;
    entry_.rageSkillEnhanced = rageSkillEnhanced;
    entry_.maxLife = maxLife;
    entry_.initialMaxRage = initialRage;
    entry_.bottomFrame = bottomFrame;
    entry_.skinID = skinID;
    showCurrentHeroSlotStartHaveHeroStatusInfo();
}

void HeroSlot::clearCurrentAsynchronous3V3HeroCardSprite() {
    // The references are weak, so a node that is already gone gives null and is skipped. The
    // shadow is not in this list and stays where it is.
    for (const WeakRef<Node>& node : content_) {
        if (Node* shown = node.get()) {
            shown->removeFromParent();
        }
    }
    content_.clear();
    picture_.reset();
    changeButton_.reset();
}

void HeroSlot::showSingleHeroSlotBaseStatusInfo() {
    const float width = getWidth();
    const float height = getHeight();
    picture_ =
        keep(addSprite(this, skinPicture(entry_.skinID, SkinPicture::Card), getContentCenter()));

    Sprite* strip = keep(Sprite::create("ui_3v3_heroframe_numerical_bg.png"));
    addNode(this, strip, {width / 2, strip->getHeight() / 2.5F + 46});

    Sprite* badge = keep(addSprite(this, "ui_3v3_background_level.png", {width / 2 - 12, 82}));
    addLabel(badge, levelText(entry_.level), {10, badge->getHeight() / 2},
             {.font = kFontAmount, .scale = 0.85F, .anchor = kAnchorLeft});

    Sprite* life = keep(Sprite::create("ui_icon_manual_heroes_lvup_02hp.png"));
    // The life, rage and skill icons share this height and so stand in a row. A life icon 60 high
    // gives 30 + 30 - 4 = 56.
    const float iconY = 30 + life->getHeight() / 2 - 4;
    addNode(this, life, {5 + life->getWidth() / 2, iconY}, {.scale = 0.6F});
    addLabel(life, formatText("%u", entry_.maxLife), life->getContentCenter(),
             {.font = kFontAmount, .scale = 1.35F});

    if (entry_.initialMaxRage != 0) {
        Sprite* rage = keep(addSprite(this, "ui_icon_manual_heroes_lvup_01rage.png",
                                      {width / 2 + 1, iconY}, {.scale = 0.6F}));
        addLabel(rage, formatText("+%u", entry_.initialMaxRage), rage->getContentCenter(),
                 {.font = kFontBadge, .scale = 1.15F, .color = kRageColor});
    }
    // The icon needs an id other than 0 and a record in the card table; without either, the rest
    // of the card is still drawn.
    if (entry_.rageSkillID != 0) {
        if (const GameRageSkillInfo* skill =
                gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(
                    entry_.rageSkillID)) {
            Sprite* icon = keep(Sprite::create(entry_.rageSkillEnhanced
                                                   ? skill->getRageSkillEnhancedImageName()
                                                   : skill->getRageSkillNotEnhancedImageName()));
            // The place is reckoned from the unscaled width: on a card 145 wide, an icon 100 wide
            // is centred at 145 - 50 + 12 = 107.
            addNode(this, icon, {width - icon->getWidth() / 2 + 12, iconY}, {.scale = 0.4F});
        }
    }
    if (isOwn_) {
        auto* button = keep(ZoomInOutButtonSprite::create("u_button_devilstower_herocha.png",
                                                          kChangeButtonPriority, true, true));
        button->setOnClick([this](Node*) { responseHeroCardClickedEnd(); });
        const Size size = button->getContentSize();
        changeButton_ =
            addNode(this, button, {width - size.width / 2 + 12, height - size.height / 2});
    }
}

void HeroSlot::responseHeroCardClickedEnd() {
    playSound("SFX_General_Button.mp3");
    // The callback comes last, since it can redraw the slot, which takes away the clicked button
    // and makes a new one.
    if (changeHero_) {
        changeHero_(this);
    }
}

// The shadow copies the card's scale and place at the time of the call and does not follow later
// moves. A card at (200, 300) gets its shadow at (205, 290), one z step lower. A second call
// replaces the first shadow.
void HeroSlot::showAsynchronous3V3HeroSlotHeroGrayBackgroundSprite() {
    Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    removeAndForget(shadow_);
    auto* shadow = Sprite::create("ui_3v3_heroframe_shadow.png");
    shadow->setScaleX(getScaleX());
    shadow->setScaleY(getScaleY());
    shadow_ = addNode(parent, shadow, getPosition() + kShadowOffset, {.z = getZOrder() - 1});
}

void HeroSlot::showAsynchronous3V3HeroSlotHeroAppearAnimation() {
    burstParticles(this, "particle_3v3_lockthehero.plist", getContentCenter(), 255, 0.6F);
}

} // namespace grumbleton
