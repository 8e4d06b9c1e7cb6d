#include "meta/shop/membership/VipPrivilegePage.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroCardInfo.h"
#include "data/HeroTable.h"
#include "data/StandingTable.h"
#include "foundation/Build.h"
#include "foundation/scroll/ExtScrollView.h"
#include "foundation/scroll/ScrollFoot.h"
#include "foundation/touch/ZoomInOutButtonSprite.h"
#include "meta/shop/membership/ShopMemberShipLayer.h"
#include "widgets/SkinPictures.h"
#include "widgets/TitleRibbon.h"

namespace grumbleton {
namespace {

using Lock = ShopMemberShipLayer::LockKind;

constexpr const char* kBox = "ui_shop_vip_frame_01.png";
constexpr float kBoxWidth = 414;
constexpr Color kHeadingColor{248, 207, 44};
constexpr Color kLockColor{184, 184, 184};
/// A lock note: its plate, its word for "required" and where the word starts right of its middle.
constexpr const char* kLockNote = "ui_shop_vip_lock_.png";
constexpr float kRequiredScale = 1.65F;
constexpr float kRequiredGap = 12;
/// Between a lock note's word and the right end of its plate, as on the tower's notes.
constexpr float kLockNoteMargin = 10;
constexpr float kLockRotation = -10;
constexpr float kHeroLockScale = 0.55F;
/// Clear of the page's arrows, which stand over the boxes' outer edges.
constexpr float kHeadingX = 36;
constexpr int kFrontZ = 15;
/// Between the page's name plate's medal and its words, and between its two words.
constexpr float kNameGap = 8;
constexpr int kLockZ = 255;
constexpr int kPagePriority = -130;
constexpr Size kView{848, 320};
constexpr float kColumnGap = 10;
constexpr float kColumnFoot = 3;
constexpr float kHeadingRoom = 30;
constexpr float kHeadingHeight = 26;
constexpr float kRimWidth = 6;
/// The VIP heroes stand under the heading, small enough to leave the rims free.
constexpr float kVipHeroScale = 0.8F;
constexpr float kVipHeroGap = 30; ///< Between two VIP heroes.
constexpr float kVipNameGap = 6;  ///< Between the names of two VIP heroes.
constexpr int kHeroPriority = -131;
constexpr std::uint16_t kFirstVipHero = 35;
constexpr std::uint16_t kSecondVipHero = 36;

enum VipText {
    kLevelWord = 8,
    kSpecialCardsHeading = 9,
    kCrossStageHeading = 10,
    kDailyTaskHeading = 11,
    kAcademyHeading = 12,
    kExchangeHeading = 13,
    kHeroesHeading = 14,
    kSpecialCardsBody = 15,
    kCrossStageBody = 16,
    kDailyTaskBody = 17,
    kAcademyBody = 18,
    kExchangeBody = 19,
    kRequired = 23,
    kRestructuringHeading = 25,
    kRestructuringBody = 26,
};

const std::string& vipText(int index) {
    return languageText().getGameGamePlayerVIPLevelTextInfo()[index];
}

unsigned percent(float fraction) {
    return static_cast<unsigned>(fraction * 100);
}

bool hasPrivilege(const GamePlayerVIPLevelInfo& record, int kind) {
    switch (kind) {
    case Lock::kSpecialCardUses:
        return record.getSpecifiedCardAdditionTimes() != 0;
    case Lock::kCrossStageHeroes:
        return record.getGameManualCrossStageBuyHeroFlag();
    case Lock::kDailyTaskBonus:
        return record.getDailyTaskRewardAdditionPercentage() != 0;
    case Lock::kAcademyBonus:
        return record.getGameAcademyExpRewardAdditionPercentage() != 0;
    case Lock::kExchangeBonus:
        return record.get300DiamondConvertGoldAdditionPercentage() != 0;
    case Lock::kFirstVipHero:
        return record.getGameManualUnlockHeroHeroID() == kFirstVipHero;
    case Lock::kSecondVipHero:
        return record.getGameManualUnlockHeroHeroID() == kSecondVipHero;
    case Lock::kTowerRestructuring:
        return record.getGameVarezoHeroRestructuringFlag();
    default:
        return false;
    }
}

/// One privilege box, with its heading; the caller fills it.
NineSliceSprite* createBox(int heading, float heights) {
    const float pictureHeight = Sprite::create(kBox)->getHeight();
    auto* box = NineSliceSprite::create(
        kBox, {kBoxWidth, pictureHeight * heights + (heights > 1 ? kColumnGap : 0)});
    ExLabelBMFont* title = addLabel(box, vipText(heading), {},
                                    {.font = kFontCaption,
                                     .scale = 1.5F,
                                     .color = kHeadingColor,
                                     .anchor = kAnchorLeft,
                                     .fitWidth = kBoxWidth - 20,
                                     .fitHeight = kHeadingHeight});
    // Inside the rim, on the box's own wood.
    title->setPosition(kHeadingX, box->getHeight() - kRimWidth - title->getDrawnSize().height / 2);
    return box;
}

/// Long words wrap within the box, and shrink only when they would not fit its height.
void addBody(Node* box, const std::string& text, float y, float width = kBoxWidth - 60) {
    addColorLabel(box, text, {40, y},
                  {.font = kFontBody,
                   .scale = 0.893F,
                   .anchor = kAnchorLeft,
                   .width = width,
                   .fitWidth = width,
                   .fitHeight = 60});
}

void addLock(Node* box, int kind, int z = 0) {
    Node* note = createVipLockNote(lowestVipLevelWith(kind));
    note->setRotation(kLockRotation);
    box->addChildAt(note, box->getContentCenter(), z);
}

/// Says the privilege when the level has it, else how to get it.
void fill(Node* box, bool has, const std::string& text, int lock, int lockZ = 0) {
    if (has) {
        addBody(box, text, box->getHeight() / 2 - 12);
    } else {
        addLock(box, lock, lockZ);
    }
}

void addExchangeBonuses(Node* box, const GamePlayerVIPLevelInfo& record) {
    if (record.get300DiamondConvertGoldAdditionPercentage() == 0) {
        addLock(box, Lock::kExchangeBonus);
        return;
    }
    float y = box->getHeight() - 49;
    const auto& bonuses = record.getExchangeBonuses();
    for (std::size_t i = 0; i < bonuses.size(); ++i) {
        if (bonuses[i] != 0) {
            addBody(box,
                    formatText(vipText(kExchangeBody + static_cast<int>(i)), percent(bonuses[i])),
                    y);
            y -= 34;
        }
    }
}

void addHeroes(Node* box, std::uint8_t level, const GamePlayerVIPLevelInfo& record,
               const VipPageHooks& hooks) {
    const StandingTable& standing = gameData().standing();
    const ArrayList<std::uint16_t> heroes = standing.getVIPUnlockHeroIDArrayList();
    for (int k = 0; k < heroes.count(); ++k) {
        const std::uint16_t heroId = heroes[k];
        auto* button =
            ZoomInOutButtonSprite::create("ui_vip_hero_frame.png", kHeroPriority, false, true);
        button->setScaleFactor(1);
        button->setHoldForTip(hooks.heroPressed, hooks.heroReleased);
        const float side = button->getWidth() * kVipHeroScale;
        const Point at{112 + (side + kVipHeroGap) * static_cast<float>(k),
                       box->getHeight() - kRimWidth - kHeadingHeight -
                           button->getHeight() * kVipHeroScale / 2};
        box->addChildAt(button, at, 0, heroId);
        button->setScale(kVipHeroScale);
        auto* card =
            GraySprite::create(heroPicture(heroId, SkinPicture::Small), kHeroPriority, false);
        card->setIsCanTouch(false);
        addNode(button, card, button->getContentCenter(), {.scale = 1.225F});
        Sprite* plate = addSprite(button, "gameui_playrecord_promptbg.png",
                                  {button->getWidth() / 2, 3}, {.anchor = kAnchorBottom, .z = 1});
        plate->setScale(0.46F, 0.7F);
        const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId);
        // A longer name may reach into the gap beside its hero, on a plate as wide as it.
        ExLabelBMFont* name = addLabel(
            button, hero != nullptr ? hero->getHeroCardName() : "", {button->getWidth() / 2, 3},
            {.font = kFontBody,
             .scale = 0.8F,
             .anchor = kAnchorBottom,
             .fitWidth = button->getWidth() + (kVipHeroGap - kVipNameGap) / kVipHeroScale,
             .z = 2});
        plate->setScaleX(
            std::max(plate->getScaleX(), (name->getDrawnSize().width + 8) / plate->getWidth()));
        const std::uint8_t unlocking = standing.getSpecifiedHeroUnlockNeedPlayerVIPLevel(heroId);
        if (record.getGameManualUnlockHeroHeroID() != heroId && level < unlocking) {
            button->setIsShowGray(true);
            card->setIsShowGray(true);
            plate->setVisible(false);
            name->setVisible(false);
            // Small enough, and no wider than its picture, that the notes of neighbouring heroes
            // do not overlap: a long word shrinks on it.
            Node* note = createVipLockNote(lowestVipLevelWith(Lock::kFirstVipHero + k), false);
            note->setRotation(kLockRotation);
            note->setScale(kHeroLockScale);
            box->addChildAt(note, at - Point{0, 10}, kLockZ);
        }
    }
}

/// Boxes from the bottom up at `x`, `gap` apart, from `foot`; returns the height they fill.
float stack(Node* content, const std::vector<Node*>& boxes, float x) {
    float y = kColumnFoot;
    for (Node* box : boxes) {
        content->addChildAt(box, {x, y + box->getHeight() / 2});
        y += box->getHeight() + kColumnGap;
    }
    return y - kColumnGap;
}

Node* createContent(std::uint8_t level, const VipPageHooks& hooks) {
    const GamePlayerVIPLevelInfo record =
        gameData()
            .standing()
            .getSingleGamePlayerVIPLevelPrivilegeDescriptionInfoBySpecifiedVIPlevelValue(level);
    NineSliceSprite* heroes = createBox(kHeroesHeading, 1);
    addHeroes(heroes, level, record, hooks);
    NineSliceSprite* restructuring = createBox(kRestructuringHeading, 1);
    if (record.getGameVarezoHeroRestructuringFlag()) {
        addBody(restructuring, vipText(kRestructuringBody), restructuring->getHeight() / 2 - 12,
                kBoxWidth - 60);
    } else {
        addLock(restructuring, Lock::kTowerRestructuring);
    }
    NineSliceSprite* exchange = createBox(kExchangeHeading, 2);
    addExchangeBonuses(exchange, record);

    NineSliceSprite* crossStage = createBox(kCrossStageHeading, 1);
    fill(crossStage, record.getGameManualCrossStageBuyHeroFlag(), vipText(kCrossStageBody),
         Lock::kCrossStageHeroes);
    NineSliceSprite* uses = createBox(kSpecialCardsHeading, 1);
    fill(uses, record.getSpecifiedCardAdditionTimes() != 0,
         formatText(vipText(kSpecialCardsBody), record.getSpecifiedCardAdditionTimes()),
         Lock::kSpecialCardUses);
    NineSliceSprite* tasks = createBox(kDailyTaskHeading, 1);
    fill(
        tasks, record.getDailyTaskRewardAdditionPercentage() != 0,
        formatText(vipText(kDailyTaskBody), percent(record.getDailyTaskRewardAdditionPercentage())),
        Lock::kDailyTaskBonus, kFrontZ);
    NineSliceSprite* academy = createBox(kAcademyHeading, 1);
    fill(academy, record.getGameAcademyExpRewardAdditionPercentage() != 0,
         formatText(vipText(kAcademyBody),
                    percent(record.getGameAcademyExpRewardAdditionPercentage())),
         Lock::kAcademyBonus);

    auto* content = Layer::create();
    const float height = stack(content, {exchange, restructuring, heroes}, 5 + kBoxWidth / 2);
    stack(content, {academy, tasks, uses, crossStage}, 14 + kBoxWidth * 1.5F);
    // Room above the top boxes for their headings, which stand out of them.
    content->setContentSize({870, height + kHeadingRoom});
    return content;
}

void addNamePlate(Node* frame, std::uint8_t level) {
    Sprite* plate = addSprite(frame, "ui_label_manual_heronamebg.png", {});
    plate->setPosition(frame->getWidth() / 2, frame->getHeight() + 51 - plate->getHeight() / 2);
    const Point middle = plate->getContentCenter();
    const Point corner{34, middle.y};
    Sprite* medal = addSprite(plate, "ui_frame_name_01.png", corner, {.z = kFrontZ});
    medal->setRotation(-5);
    addSprite(plate, "ui_vip_pen_shadow.png", corner, {.z = kFrontZ})->setRotation(-5);
    const LabelOptions words{.font = kFontCaption, .scale = 2, .z = kFrontZ + 1};
    ExLabelBMFont* vip = addLabel(plate, fmt::format("VIP{}", level), {}, words);
    ExLabelBMFont* word = addLabel(plate, vipText(kLevelWord), {}, words);
    // The words stand centred on the ribbon, but never under its medal nor past its band onto
    // the forked end: a long title moves right, and one too long for the band between them
    // shrinks, both words together.
    const float left = corner.x + medal->getBoundingBox().size.width / 2 + kNameGap;
    const float right = titleRibbonBand(*plate).center().x + titleRibbonRoom(*plate) / 2;
    float width = vip->getDrawnSize().width + kNameGap + word->getDrawnSize().width;
    if (width > right - left) {
        const float shrink = (right - left - kNameGap) / (width - kNameGap);
        vip->setScale(vip->getScale() * shrink);
        word->setScale(word->getScale() * shrink);
        width = right - left;
    }
    const float centre = std::clamp(middle.x, left + width / 2, right - width / 2);
    vip->setPosition(centre - width / 2 + vip->getDrawnSize().width / 2, middle.y + 4);
    word->setPosition(centre + width / 2 - word->getDrawnSize().width / 2, middle.y + 4);
}

} // namespace

std::uint8_t lowestVipLevelWith(int kind) {
    for (const auto& [level, record] :
         gameData().standing().getGamePlayerVIPLevelPrivilegeDescriptionInfo()) {
        if (hasPrivilege(record, kind)) {
            return level;
        }
    }
    return 0;
}

Node* createVipLockNote(std::uint8_t level, bool widenToWord) {
    auto* note = NineSliceSprite::create(kLockNote);
    const std::string& required = vipText(kRequired);
    if (widenToWord) {
        // The plate widens, both ways alike, until the word has its size in its right half.
        auto* whole = ExLabelBMFont::create(required, kFontCaption);
        whole->setScale(kRequiredScale);
        const float half = kRequiredGap + whole->getDrawnSize().width + kLockNoteMargin;
        note->setContentSize(
            {std::max(note->getContentSize().width, 2 * half), note->getContentSize().height});
    }
    const Point middle = note->getContentCenter();
    addLabel(note, fmt::format("VIP{}", level), middle + Point{5, 0},
             {.font = kFontAmount, .scale = 1.35F, .color = kLockColor, .anchor = kAnchorRight});
    // A long word shrinks rather than run off the plate's right end.
    addLabel(note, required, middle + Point{kRequiredGap, 0},
             {.font = kFontCaption,
              .scale = kRequiredScale,
              .color = kLockColor,
              .anchor = kAnchorLeft,
              .fitWidth = middle.x - kRequiredGap - kLockNoteMargin});
    return note;
}

Node* createVipPrivilegePage(std::uint8_t level, const VipPageHooks& hooks) {
    const Size picture = Sprite::create("ui_frame_style_01b.png")->getContentSize();
    auto* frame = NineSliceSprite::create(
        "ui_frame_style_01b.png", {picture.width * 1.35F + 42, picture.height * 0.92F - 10});
    addNamePlate(frame, level);
    Node* content = createContent(level, hooks);
    auto* view = ExtScrollView::create(kView, content, kPagePriority);
    view->setDirection(ScrollDirection::Vertical);
    view->setContentOffset({0, kView.height - content->getContentSize().height});
    frame->addChildAt(view, {50, 60});
    // A row that either end of the view cuts fades into the paper while more lies beyond it.
    ScrollFoot::attach(view, "ui_shop_vip_list_foot.png", "ui_shop_vip_list_head.png");
    return frame;
}

} // namespace grumbleton
