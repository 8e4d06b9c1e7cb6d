/*
 * Builds pop-up tips from the game's data tables and adds them as children of the tower screen.
 * Each show method first removes the tips it replaces, then gathers its data, has GameUiTip or
 * createActivityTip lay it out, passes the result through held and keeps what was added in a
 * member for later removal. The two corner tips have a member each and are taken down by their own
 * button's hide callback. The boss, hero and supply tips replace one another through removeTips,
 * and do not open while heroSelection_ is set.
 */
#include "base/Format.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroTable.h"
#include "data/PlayerInfo.h"
#include "data/TowerTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"
#include "foundation/touch/LabelledButtons.h"
#include "modes/tower/GameVarezoBossSprite.h"
#include "modes/tower/GameVarezoProgressInfoLayer.h"
#include "modes/tower/GameVarezoSelfHeroSprite.h"
#include "modes/tower/TowerTexts.h"
#include "widgets/ActivityTip.h"
#include "widgets/GameUiTip.h"

// The tower screen's tips: of a boss, a hero, a floor's supplies, the hero that the climb earns
// and the tower's event, each shown while a finger rests on its button.

namespace grumbleton {
namespace {

constexpr int kTipZ = 255;
constexpr int kCornerPriority = -7;
constexpr const char* kCornerSparkle = "ui_partical_daily_icon_01.plist";
// Negative x, so both corner tips move their frame 100 units to the left; the tip node itself
// stays where it was made.
constexpr float kFrameShift = -100;
/// The texts of the three heals follow this one.
constexpr std::size_t kHealTextBefore = 24;
// Of the team battle's texts.
constexpr std::size_t kRewardHeroTitle = 43;

/// A tip stands over the tower on purpose, while a finger holds what it tells of.
GameUiTip* held(GameUiTip* tip) {
    // Null passes through unchanged. Callers wrap the tip in the call that adds it, so the overlap
    // licence is set before the tip joins the screen.
    if (tip != nullptr) {
        tip->allowLayout(engine::LayoutLicence::Overlap,
                         "a tip stands over the tower while its picture is held");
    }
    return tip;
}
constexpr std::size_t kUsesText = 5;
constexpr Color kHeroNameColor{127, 218, 138};
/// The hero's name stands this much above the skill title's empty first line, so that its large
/// letters keep clear of the skill's name on the line under it.
constexpr float kHeroNameRise = 12;
// Of the tips' titles: a supply, and what each of the three heals does.
constexpr std::size_t kSupplyTitle = 7;
// Indexed by supply id minus one: supply 1 reads title 9, supply 2 title 8 and supply 3 title 10.
// The order carries meaning, so don't sort it, and an id outside 1 to 3 must not reach it.
constexpr std::size_t kHealSubtitles[] = {9, 8, 10};

std::string colorTagged(const std::string& text, const char* color) {
    // The text is joined on after formatting, so a percent sign inside it is not read as a format
    // specifier. The colour is given as bare hex digits.
    return formatText("<c value = \"%s\">", color) + text + "</c>";
}

/// The tower's event is on while either of its promotions is.
std::optional<FirstChargeCommodityEnum> towerEvent() {
    // The order is a preference: when both promotions run, TowerEvent is returned and the activity
    // tip tells of that one.
    for (const FirstChargeCommodityEnum kind :
         {FirstChargeCommodityEnum::TowerEvent, FirstChargeCommodityEnum::Tower}) {
        if (gameData().judgeCurrentWetherExistPromotionsActivity(kind, 0)) {
            return kind;
        }
    }
    return std::nullopt;
}

/// A button in the upper left corner that sparkles once and tells its story while held.
GameBtnSpriteEffect* addCornerButton(Node* screen, const char* picture, float scale, float y,
                                     NodeCallback show, NodeCallback hide) {
    auto* button = GameBtnSpriteEffect::create(picture, "", true, kCornerPriority, true);
    // Keeps the left edge of a centred button at 36 whatever its scale: a picture 80 wide at scale
    // 1.5 gets x = 36 + 60 = 96. The scale is applied only when the node is added, so it has to be
    // multiplied in here.
    const Point place{36 + button->getWidth() * scale / 2, y};
    burstParticles(screen, kCornerSparkle, place, 1, 0.9F);
    button->setHoldForTip(std::move(show), std::move(hide));
    return addNode(screen, button, place, {.scale = scale, .z = 1});
}

} // namespace

// The corner

/// The chest while the climb's reward hero is still to be won; the event's seal while it is on.
void GameVarezoProgressInfoLayer::addCornerButtons() {
    const std::uint16_t rewardHero = gameData().heroes().getGameVarezoModeRewardHeroID();
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(rewardHero);
    // An unknown hero id gives no chest, just as an owned hero does.
    if (hero != nullptr && !hero->getHeroBoughtStatus()) {
        chestButton_ = addCornerButton(this, "ui_button_3v3_award_box.png", 1, 682,
                                       {this, [this] { showRewardHeroTip(); }},
                                       {this, [this] { removeAndForget(chestTip_); }});
    }
    if (towerEvent()) {
        eventButton_ = addCornerButton(this, "ui_icon_mode_event.png", 1.5F, 607,
                                       {this, [this] { showActivityTip(); }},
                                       {this, [this] { removeAndForget(activityTip_); }});
    }
}

/// The hero that the climb earns, its first skill, and the floor that earns it.
void GameVarezoProgressInfoLayer::showRewardHeroTip() {
    // Done before the early return, so a press never leaves an older tip that chestTip_ no longer
    // refers to.
    removeAndForget(chestTip_);
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(
        gameData().heroes().getGameVarezoModeRewardHeroID());
    // The skill list must have an entry before at(0) is read below.
    if (hero == nullptr || hero->getCurrentHeroSkillInfo().empty()) {
        return;
    }
    const HeroSkillInfo* skill = hero->getCurrentHeroSkillInfo().at(0);
    // The text starts with a backslash and an n, the tip's own line break, which leaves the
    // title's first line empty for the hero's name added further down.
    ShowTipInfo row("\\n" + skill->getHeroSkillName(), skill->getHeroSkillDescriptionList(),
                    hero->getHeroCardImageName());
    row.setSubtitleTitle(skill->getHeroSkillType());
    row.setTitleScale(row.getTitleScale() * 0.9F);
    row.setSubtitleTitleScale(row.getSubtitleTitleScale() * 0.9F);
    row.setTitleOffsetPosition({0, 13});
    row.setIcoScale(0.7F);
    row.setIcoOffsetPosition({0, 16});
    const std::string title = formatText(
        languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kRewardHeroTitle],
        static_cast<int>(hero->getHeroGotNeedConditionInfo()));
    GameUiTip* tip = GameUiTip::createCustomizeTip(title, "", {row});
    if (NineSliceSprite* frame = tip->getuiFrame()) {
        // The name is a child of the frame and so moves with it. Its height is measured from the
        // top edge: in a frame 400 high, y = 400 - 124 + 12 = 288.
        addColorLabel(frame, hero->getHeroCardName(),
                      {127, frame->getHeight() - 124 + kHeroNameRise},
                      {.scale = 2, .color = kHeroNameColor, .anchor = kAnchorLeft});
        frame->setPosition(frame->getPosition() + Point{kFrameShift, 0});
    }
    chestTip_ = addChild(held(tip), kTipZ);
}

void GameVarezoProgressInfoLayer::showActivityTip() {
    removeAndForget(activityTip_);
    // Asked again at each press, because the event may have ended since the button was added.
    const std::optional<FirstChargeCommodityEnum> event = towerEvent();
    GameUiTip* tip = event ? createActivityTip(*event) : nullptr;
    // Covers both cases: no event is on, or no tip was made for it.
    if (tip == nullptr) {
        return;
    }
    if (NineSliceSprite* frame = tip->getuiFrame()) {
        frame->setPosition(frame->getPosition() + Point{kFrameShift, 0});
    }
    activityTip_ = addChild(held(tip), kTipZ);
}

// The tower's column and slots

void GameVarezoProgressInfoLayer::showBossTip(Node* button) {
    // The button's tag carries the boss id, and 0 means there is no boss to tell of.
    if (heroSelection_ || button->getTag() == 0) {
        return;
    }
    removeTips();
    const auto bossID = static_cast<std::uint16_t>(button->getTag());
    // The button's z-order doubles as its floor index, counted from zero: z-order 4 is floor 5.
    // Changing the draw order of these buttons would change which floor the tip describes.
    const int floor = button->getZOrder() + 1;
    const PagodaInitData* tower = gameData().tower().getCurrentGamePagodaDetailDataInfo();
    const PVCPagodaBossInfo* boss = tower->getBossInfoForId(bossID);
    const PagodaTowerInfo* record = tower->getPagodaTowerInfo(floor - 1);
    if (boss == nullptr) {
        return;
    }
    // A floor without a record shows its boss at level 1.
    const auto level = static_cast<std::uint16_t>(record ? record->BossLevel : 1);
    GameUiTip* tip = nullptr;
    // The count of passed floors is read from playerInfo(), not from this screen's own progress_.
    // A boss not yet known shows its name and level, with question marks in place of its skills.
    if (!isTowerBossKnown(static_cast<std::uint8_t>(floor),
                          playerInfo().getCurrentPlayerGameVarezoProgressInfo().passedFloorCount)) {
        tip = GameUiTip::createCustomizeTip(boss->getHeroCardName(), tipLevelText(int{level}),
                                            {ShowTipInfo("", "??????????")});
    } else {
        ArrayList<SkillIDS> skills;
        const ArrayList<std::uint32_t> open =
            boss->getSpecifiedHeroSkillIDList(static_cast<std::uint8_t>(floor - 1));
        // Starts at 1, so the first id is left out: of four ids, places 1, 2 and 3 are added. A
        // list with one id or none gives no skills.
        for (int place = 1; place < open.count(); ++place) {
            skills.add(static_cast<SkillIDS>(open.at(place)));
        }
        tip = GameUiTip::createHeroTip(bossID, level, 0, 0, true, false, skills);
    }
    // Odd floors move the tip 170 to the left and even floors leave it in place: floor 3 gives
    // -170, floor 4 gives 0.
    const float shift = floor % 2 == 1 ? -170.0F : 0.0F;
    tip_ = addNode(this, held(tip), tip->getPosition() + Point{shift, 0}, {.z = kTipZ});
}

void GameVarezoProgressInfoLayer::showHeroTip(Node* slot) {
    // The cast is unchecked, so this may only be called with a hero slot. A hero id of 0 means the
    // slot is empty.
    const std::uint16_t heroID =
        static_cast<GameVarezoSelfHeroSprite*>(slot)->getCurrentSelectHeroID();
    if (heroSelection_ || heroID == 0) {
        return;
    }
    removeTips();
    const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroID);
    GameUiTip* tip = GameUiTip::createHeroTip(
        heroID, hero ? hero->getCurrentHeroPracticeLevel() : 1, 0, 0, true, false);
    tip_ = addNode(this, held(tip), tip->getPosition(), {.z = kTipZ});
}

void GameVarezoProgressInfoLayer::showSupplyTip(Node* button) {
    if (heroSelection_) {
        return;
    }
    removeTips();
    GameUiTip::Rows rows;
    // The button's tag is the floor key, passed on as it stands and narrowed to eight bits.
    for (const SingleFloorGameVarezoSupplyInfo& supply :
         playerInfo().getSingleFloorGameVarezoSupplyInfo(
             static_cast<std::uint8_t>(button->getTag()))) {
        const std::string icon =
            GameVarezoBossSprite::getSupplyImageNameBySpecifiedSupplyID(supply.supplyID);
        const TextList& titles = languageText().getGameUITipTitleInfoTxt();
        // Supply id 0 gets a row with the title alone. It has to be handled before the heal and
        // card lookups.
        if (supply.supplyID == 0) {
            rows.emplace_back(titles[kSupplyTitle], "");
            continue;
        }
        // The id picks the text as an offset from kHealTextBefore: supply 1 reads entry 25 and
        // supply 3 entry 27. The amount is filled into that text.
        if (isHealingSupply(supply.supplyID)) {
            ShowTipInfo row(
                titles[kSupplyTitle],
                formatText(towerTexts()[kHealTextBefore + supply.supplyID], int{supply.amount}),
                icon);
            row.setSubtitleTitle(titles[kHealSubtitles[supply.supplyID - 1]]);
            row.setIcoScale(1.2F);
            // Any other id is looked up as a special card, and one with no card adds no row.
            rows.push_back(std::move(row));
        } else if (const SpecialCardInfo* card =
                       gameData().cards().getSingleSpecialCardInfoBySpecialCardID(
                           supply.supplyID)) {
            ShowTipInfo row(card->getSpecialCardName(),
                            card->getSpecialCardIntroductionInfo() + "\\n" +
                                colorTagged(card->getSpecialCardPromptInfo(), "f3cb9b"),
                            icon);
            // For a card the amount goes into the subtitle, so an amount of 2 ends it with +2.
            row.setSubtitleTitle(formatText(
                "%s+%u", languageText().getGameAsynchronous3V3InfoLayerContentTextInfo()[kUsesText],
                int{supply.amount}));
            row.setIcoScale(1.2F);
            rows.push_back(std::move(row));
        }
    }
    GameUiTip* tip =
        GameUiTip::createCustomizeTip(languageText().getAccumulatScoreTxt(), "", std::move(rows));
    supplyTip_ = addNode(this, held(tip), tip->getPosition() + Point{-104, 0}, {.z = kTipZ});
}

// Leaves the corner tips alone, since their own buttons remove them. Calling it with no tip open
// is normal, as each press on a boss, hero or supply does so first.
void GameVarezoProgressInfoLayer::removeTips() {
    removeAndForget(tip_);
    removeAndForget(supplyTip_);
}

} // namespace grumbleton
