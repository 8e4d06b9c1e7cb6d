/*
 * Builds a grid of rage skill icons from an offer and turns taps on them into callbacks. The offer
 * is first completed if asked, then cleared of skills that have no record, and laid out last,
 * because the layout needs the final count. A first tap stores the skill, describes it and calls
 * `oneTap_`; a second tap on the same icon calls `confirm_` if the skill is open. The owner reads
 * the choice through the getters, so it is stored before either callback runs.
 */
#include "battle/panels/choices/RageSkInterface.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/Log.h"
#include "battle/BattleColors.h"
#include "battle/panels/SelectItem.h"
#include "battle/panels/choices/ChoiceParts.h"
#include "data/CardTable.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/HeroLevelTable.h"
#include "data/UnitTexts.h"
#include "foundation/Build.h"

namespace grumbleton {
namespace {

using Skill = PlayerPossibleSelectRageAbilityInfo;

constexpr Size kBackdropSize{900, 230};
constexpr int kClosedSkillTag = 1024;

enum PopupZ { kBackdropZ = 1, kSparkleZ, kIconZ = 4, kFrameZ };

const GameRageSkillInfo* findRecord(int skillId) {
    return gameData().cards().getSingleGameRageSkillInfoByGameRageSkillID(skillId);
}

// The offer keeps its order and its own `enhanced` and `unlocked` values; the hero's remaining
// skills are appended behind it. For a skill in both lists `bought` can turn from false to true
// but not back.
void completeOffer(RageSkInterface::Skills& skills, std::uint16_t heroId) {
    for (const Skill& own :
         gameData().heroLevels().getSpecifiedHeroAllPossibleSelectRageAbilityInfo(heroId, 1)) {
        const auto offered = std::ranges::find(skills, own.rageSkillID, &Skill::rageSkillID);
        if (offered == skills.end()) {
            skills.add(own);
        } else {
            offered->bought = offered->bought || own.bought;
        }
    }
}

// Used as a filter before the icons are made. `addSkill` and `rageAbilityTouched` dereference the
// record without a check, so a skill without one must not get an icon.
bool isUnknown(const Skill& skill) {
    const bool unknown = findRecord(skill.rageSkillID) == nullptr;
    if (unknown) {
        logWarning("The game host offered rage skill {}, which does not exist", skill.rageSkillID);
    }
    return unknown;
}

// Example: 10 icons of 100 by 100 give a cell of 120, and 900 / 125 allows 7 in a row, so there
// are 2 rows. Index 8 is then in row 1, column 1, which is 2 columns left of the middle and half a
// row below it. A short last row starts at the left column and is not centred. `count` is at least
// 1, since a position is asked for only while a skill is being added.
Point gridPosition(int index, int count, Size icon) {
    const float cell = icon.width * 1.2F;
    const int perRow = std::clamp(static_cast<int>(kBackdropSize.width / (cell + 5)), 1, count);
    const int rows = (count + perRow - 1) / perRow;
    // The gap is widened to 1.4 cells plus 20, but no further than lets a full row fit the window.
    const Size step{std::min(cell * 1.4F + 20, winWidth() / static_cast<float>(perRow)),
                    icon.height * 1.2F + 45};
    const int row = index / perRow;
    const Point fromMiddle{index % perRow - (perRow - 1) / 2.0, (rows - 1) / 2.0 - row};
    return winCenter() + Point{fromMiddle.x * step.width, 30 + fromMiddle.y * step.height};
}

} // namespace

RageSkInterface::RageSkInterface(Skills skills, std::uint16_t heroId, bool complete) {
    addChoiceBackdrop(this, 150);
    // The band runs across the whole window, at any width, like the dimming and the description
    // panel below it; the icons stay in its middle.
    const float bandWidth = winWidth() + 2 * kChoiceShadowFade;
    addPanel(this, kChoiceShadowPicture, {bandWidth, kBackdropSize.height},
             winCenter() + Point{0, 20}, {.z = kBackdropZ});

    // Completing comes before filtering, so that the appended skills are checked too.
    if (complete) {
        completeOffer(skills, heroId);
    }
    skills.removeIf(isUnknown);
    // By now the count is final; each icon's place in the grid depends on it.
    for (const Skill& skill : skills) {
        addSkill(skill, heroId, skills.count());
    }

    addChoiceTitle(this, languageText().getSelectRageForYourHero(),
                   {.y = winHeight() - 148, .bandMargin = 350});
    description_ = addPanel(this, kDescriptionPicture, {winWidth(), 240}, {winWidth() / 2, 116},
                            {.scale = 1.25F, .z = kBackdropZ});
    // Stays hidden until the first tap fills it.
    description_->setVisible(false);
    hint_ = ChoiceHint::addTo(this, gameString("UiString_GameManualLanguageTextInfo_BSHWF"));
}

void RageSkInterface::registTouchEventListener(NodeCallback confirm, NodeCallback oneTap) {
    confirm_ = std::move(confirm);
    oneTap_ = std::move(oneTap);
}

void RageSkInterface::addSkill(const Skill& skill, std::uint16_t heroId, int count) {
    const GameRageSkillInfo& record = *findRecord(skill.rageSkillID);
    auto* icon = RageAbilityIcon::create(skill.enhanced ? record.getRageSkillEnhancedImageName()
                                                        : record.getRageSkillNotEnhancedImageName(),
                                         kChoiceItemPriority);
    // Set before the icon joins the list, so the id equals its index in `icons_`.
    icon->setTempId(icons_.count());
    icon->setRageId(skill.rageSkillID);
    icon->setIsRageEnhanced(skill.enhanced);
    // Open means both unlocked and bought. A closed icon is gray and tagged, but it still takes
    // taps, so that its description can be read.
    icon->setIsOpen(skill.unlocked && skill.bought);
    icon->setIsShowGray(!icon->getIsOpen());
    icon->setOnClick({this, &RageSkInterface::rageAbilityTouched});
    const Point position = gridPosition(icons_.count(), count, icon->getContentSize());
    icons_.add(addChildAt(icon, position, kIconZ, icon->getIsOpen() ? kNoTag : kClosedSkillTag));

    // The frame asks for more than the icon's picture does: a skill that is enhanced but still
    // locked has the enhanced picture in the plain frame.
    Sprite* frame = addSprite(this,
                              skill.unlocked && skill.enhanced ? "ui_frame_manual_rageskill_02.png"
                                                               : "ui_frame_manual_rageskill_01.png",
                              position, {.scale = 0.95F, .z = kFrameZ});

    const Point below{icon->getWidth() / 2, -25};
    // The unlock level takes precedence: a skill that is both locked and not bought shows just the
    // level and the lock.
    if (!skill.unlocked) {
        const int level =
            gameData().heroLevels().getRageSkillUnlockLevelByRageSkillID(skill.rageSkillID, heroId);
        addLabel(icon, levelText(level), below, {.font = kFontAmount, .color = kWarningColor});
        addSprite(frame, "ui_3v3_rageskill_lock.png", frame->getContentCenter(), {.scale = 1.4F});
    } else if (!skill.bought) {
        addLabel(icon, languageText().getNotPurchase(), below,
                 {.scale = 1.45F, .color = kWarningColor, .fitWidth = 150});
    }
}

void RageSkInterface::rageAbilityTouched(Node* sender) {
    auto* icon = static_cast<RageAbilityIcon*>(sender);
    // Stored for closed skills as well, and ahead of both callbacks, which pass only the popup
    // itself.
    skillId_ = icon->getRageId();
    enhanced_ = icon->getIsRageEnhanced();
    playSound(sounds::kSelection);
    hint_->fadeAway();
    // A second tap on a closed icon ends here too, with the button sound but without a
    // confirmation.
    if (isSecondTap(icons_, icon)) {
        rageAbilityOKButton(*icon);
        return;
    }
    oneTap_(this);
    // The hint was faded out above and returns only for a skill that a further tap would confirm.
    if (icon->getIsOpen()) {
        hint_->popIn();
    }
    sparkle_.moveTo(icon, "Selected03.plist", kSparkleZ, 1.55F);
    describe(*findRecord(skillId_));
}

void RageSkInterface::rageAbilityOKButton(const RageAbilityIcon& icon) {
    playSound(sounds::kButton);
    if (icon.getIsOpen()) {
        confirm_(this);
    }
}

void RageSkInterface::describe(const GameRageSkillInfo& skill) {
    constexpr float kTextWidth = 613;
    description_->setVisible(true);
    // The panel is reused for every skill, so the previous texts must go first.
    description_->removeAllChildren();

    const Point start{winWidth() / 2 - 302, description_->getHeight() - 60};
    const LabelOptions heading{
        .font = kFontBody, .scale = 0.9643F, .color = {255, 144, 0}, .anchor = kAnchorTopLeft};
    // The measured box of the name places the other texts: the rage cost begins 20 to its right,
    // and the introduction 4 below it, however long or tall the name turns out.
    const Rect name =
        addLabel(description_, skill.getRageSkillName(), start, heading)->getBoundingBox();
    addColorLabel(
        description_,
        enhanced_ ? skill.getEnhancedNeedRageString() : skill.getNotEnhancedNeedRageString(),
        {name.maxX() + 20, start.y}, heading);
    addColorLabel(description_,
                  enhanced_ ? skill.getRageSkillEnhancedIntroductionInfo()
                            : skill.getRageSkillNotEnhancedIntroductionInfo(),
                  {start.x, name.minY() - 4},
                  {.font = kFontBody,
                   .scale = 0.9286F,
                   .anchor = kAnchorTopLeft,
                   .width = kTextWidth,
                   .fitHeight = 84});
}

} // namespace grumbleton
