/*
 * Builds the completion banner and runs its short life. describe picks the contents by the kind of
 * news, reading the game data tables for tasks, achievements and heroes, and returns the words,
 * the icon and the colours together. init does this once, starts the plate animation and lets the
 * two labels fade in; a frame event of that animation later fades them out. A separate timer
 * reports the end through the finish callback, which has to be registered before the timer runs
 * out.
 */
#include "widgets/progress/GameTaskAchievementCompleteAnimationLayer.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "data/AchievementTable.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroTable.h"
#include "data/MissionTable.h"
#include "foundation/Build.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using Banner = GameTaskAchievementCompleteAnimationLayer;

constexpr Color kTextColor{140, 202, 255};
constexpr Color kProgressColor{0xff, 0xfb, 0x4a};
constexpr Color kAlarmColor{221, 151, 41};
constexpr float kTextWidth = 273;
constexpr float kTextHeight = 54;
constexpr float kFadeSeconds = 0.2F;
constexpr Point kRise{0, 20};
// The position in this array is the tier that describeAchievement works out, so the order of the
// words matters.
constexpr std::array kTierWords{"UiString_eZSxZzkeit", "UiString_8A8MRDpXcm",
                                "UiString_CS8aWrAMHN"};

struct Contents {
    std::string icon;
    std::string title;
    std::string text;
    Color titleColor = kWhite;
    Color textColor = kTextColor;
};

Contents describeTask(GameSingleMissionMarkInfo key) {
    Contents contents{.icon = "gameui_icon_completepopup_mission.png"};
    const GameMissionInfo* task = gameData().missions().getSingleGameMissionDetailInfo(key);
    // A task that the table does not have keeps just its icon, and the banner plays with both
    // labels empty.
    if (task == nullptr) {
        return contents;
    }
    // Shown in the title while the task is unfinished: 3 of 5 gives "(3/5)" in the progress
    // colour. A complete task gets a fixed word instead.
    const std::string progress =
        fmt::format("({}/{})", task->getMissionCurrentProgress(), task->getMissionMaxProgress());
    contents.title = task->getMissionName() + ' ' +
                     (task->getTaskCompleteStatus() == GameMissionInfo::kComplete
                          ? gameString("UiString_nX7aZYY7tN")
                          : ColorMarkup::getHexStringWithColor(kProgressColor, progress));
    contents.text = task->getMissionDescribeInfo();
    return contents;
}

Contents describeAchievement(std::uint16_t stepId) {
    Contents contents{.icon = "gameui_icon_completepopup_trophy.png"};
    const AchievementTable& table = gameData().achievements();
    if (const AchievementInfo* achievement = table.getSingleAchievementInfo(
            table.getSpecifiedAchievementIDbySubAchievementID(stepId))) {
        contents.title = achievement->getBigAchieveInfoName() + ' ';
    }
    // The table numbers an achievement's first step 2.
    const auto tier = static_cast<std::size_t>(
        std::max(0, table.getSpecifiedSubAchievementIndexValue(stepId) - 2));
    // Index 2 gives tier 0 and the first word, index 4 gives tier 2 and the last, and index 5
    // gives tier 3, which adds nothing. The clamp to 0 keeps an index below 2 from wrapping into a
    // huge unsigned number.
    if (tier < kTierWords.size()) {
        contents.title += gameString(kTierWords[tier]);
    }
    if (const SmallAchievement* step = table.getSingleSubAchievementInfo(stepId)) {
        contents.text = step->getAch_description();
    }
    return contents;
}

Contents describePractice(std::uint16_t heroId) {
    Contents contents{.text = gameString("UiString_bPekhNjDD2")};
    // For an unknown hero the icon stays empty, so init leaves the plate's picture alone, and the
    // title is just the fixed words added below.
    if (const HeroCardInfo* hero = gameData().heroes().getSingleHeroDetailInfo(heroId)) {
        contents.icon = heroPicture(heroId, SkinPicture::Tower);
        contents.title = hero->getHeroCardName();
    }
    contents.title += gameString("UiString_GameManualLanguageTextInfo_DSDJR");
    return contents;
}

Contents describe(const CurrentServerAccomplishTelegramInfo& news) {
    switch (news.kind) {
    case GoalAchievementType::DailyTask:
        return describeTask({news.missionType, news.id});
    case GoalAchievementType::Achievement:
        return describeAchievement(news.id);
    case GoalAchievementType::NewMail:
        return {"gameui_icon_completepopup_message.png", gameString("UiString_drsMifEEt2"),
                gameString("UiString_5QtkDktwT8")};
    case GoalAchievementType::PracticeFinished:
        return describePractice(news.id);
    case GoalAchievementType::TeamAttacked:
        return {"gameui_icon_completepopup_3v3.png", gameString("UiString_J6QGy2xy3K"),
                gameString("UiString_GHezewPEyW"), kAlarmColor, kAlarmColor};
    }
    // Reached by a kind outside the enumeration: the banner still plays, without icon or words.
    return {};
}

// Serves both the way in and the way out. moveBy is relative, so each use lifts a label by another
// 20: the title starts 95 below the centre, rests at 75 below and leaves at 55 below.
Action riseAndFadeTo(std::uint8_t opacity) {
    return spawn(fadeTo(kFadeSeconds, opacity), moveBy(kFadeSeconds, kRise));
}

} // namespace

bool Banner::init() {
    allowLayout(engine::LayoutLicence::Overlap,
                "a notice passes in front of whatever screen is open, for a moment");
    const Contents contents = describe(news_);
    Armature* plate = addArmature(this, "animation_ui_completeprompt", winCenter() + Point{0, -100},
                                  0, "completeprompt_appear");
    plate->setFrameEventCallback({this, &Banner::onFrameEvent});
    // The bone gets a new picture only when the icon has a name and its frame is in the cache.
    if (!contents.icon.empty() &&
        SpriteFrameCache::shared().findSpriteFrame(contents.icon) != nullptr) {
        plate->getBone("picture")->showPicture(contents.icon);
    }

    labels_ = {addColorLabel(this, contents.title, winCenter() + Point{-94, -95},
                             {.font = kFontBody,
                              .scale = 1.25F,
                              .color = contents.titleColor,
                              .anchor = Point{0, 0.5F},
                              .fitWidth = kTextWidth}),
               addColorLabel(this, contents.text, winCenter() + Point{-96, -141},
                             {.font = kFontBody,
                              .color = contents.textColor,
                              .anchor = Point{0, 0.5F},
                              .width = kTextWidth,
                              .fitHeight = kTextHeight})};
    for (const WeakRef<ColorLabelBMFont>& label : labels_) {
        label->setOpacity(0);
        label->runAction(riseAndFadeTo(255));
    }
    // Independent of the frame event, so the end is reported even if the animation never sends
    // that event.
    scheduleOnce(&Banner::gameTaskAchievementCompleteAnimationFinishApertureCallBackFunction,
                 kSeconds);
    return true;
}

void Banner::onFrameEvent(Armature* /*armature*/, const std::string& event) {
    // This one event is the cue for the words to leave; other events of the animation are ignored.
    if (event != "theword") {
        return;
    }
    for (const WeakRef<ColorLabelBMFont>& label : labels_) {
        label->runAction(riseAndFadeTo(0));
    }
}

} // namespace grumbleton
