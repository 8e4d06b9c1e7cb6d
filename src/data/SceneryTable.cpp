/*
 * Fills the table's containers from plist rows through a DataSource, one plist to a read method,
 * and answers const lookups from them. A lookup made before its read method has run finds an empty
 * container, so loading comes first. The backdrop lookup returns a pointer into the table, while
 * video, reminder and introduction lookups return copies. Loading-screen heroes are filed under a
 * text key that the lookup has to rebuild character for character. Picture lists and guide steps
 * stay in the form of raw dictionaries.
 */
#include "data/SceneryTable.h"

#include <fmt/core.h>

#include "data/DataSource.h"
#include "data/Lookup.h"

namespace grumbleton {
namespace {

// The skin takes the high 16 bits and the hero the low 16, so neither can disturb the other: hero
// 1 with skin 101 gives 101 * 65536 + 1 = 6619137.
constexpr std::uint32_t packHeroAndSkin(std::uint16_t heroID, std::uint16_t skinID) {
    // The skin is widened before the shift because a 16-bit operand would be promoted to signed
    // int, where a skin id of 32768 or more reaches the sign bit.
    return static_cast<std::uint32_t>(skinID) << 16 | heroID;
}

constexpr std::uint32_t kPrologueHero = packHeroAndSkin(1, 101);

} // namespace

void SceneryTable::readGameBackgroundInfoFromPlist(const DataSource& source) {
    for (const DataRow& row : source.rows("GameBackgroundImageInfo.plist")) {
        // The values are positional and must keep the field order of GameBackgroundInfo; two
        // swapped integers would still compile. Appending to a deque leaves pointers to its
        // earlier elements valid.
        backgrounds_.push_back({row.integer("id"), row.readStringForPlistKey("image"),
                                row.integer("srcblendfunc"), row.integer("dstblendfunc"),
                                row.integer("opacity")});
    }
}

void SceneryTable::readGameIntroductionInfoByPlist(const DataSource& source) {
    introductions_.clear();
    for (const DataRow& row : source.rows("GameIntroductionInfoInfo.plist")) {
        // Designated initializers must follow the declaration order of the struct, so a field
        // moved there has to move here too.
        introductions_.push_back({
            .Stage = row.integer<std::uint16_t>("Stage"),
            .Task = row.integer<std::uint16_t>("Task"),
            .PageIndex = row.integer<std::uint16_t>("PageIndex"),
            .TriggerTime = row.integer<std::uint16_t>("TriggerTime"),
            .ArmatureAnimationName = row.readStringForPlistKey("ArmatureAnimationName"),
            .AppearFrameEvent = row.readStringForPlistKey("AppearFrameEvent"),
            .ContentType = row.integer("ContentType"),
            .ContentText = row.readStringForPlistKey("ContentText"),
            .FontName = row.readStringForPlistKey("FontName"),
            .xOrderOffset = row.real("xOrderOffset"),
            .yOrderOffset = row.real("yOrderOffset"),
            .Scalecoefficient = row.real("Scalecoefficient"),
            .ContentWidthValue = row.real("ContentWidthValue"),
        });
    }
}

void SceneryTable::readGameYouTobeVideoConfigInfoByPlist(const DataSource& source) {
    videos_.clear();
    for (const DataRow& row : source.rows("YouTobeVideoInfo.plist")) {
        videos_.push_back({
            .type = row.integer<YouTobeVideoConfigInfo::Type>("YouTobeVideoTypeEnumValue"),
            .address = row.readStringForPlistKey("YouTobeVideoURLAddress"),
            .videoKey = row.readStringForPlistKey("YouTobeVideo11DigitKeyWord"),
            .highDefinition = row.flag("YouTobeVideoWhetherHDFlag"),
            .caption = row.readStringForPlistKey("YouTobeVideoTextInfo"),
        });
    }
}

void SceneryTable::readGameLoadingHeroIDInfoByPlist(const DataSource& source) {
    loadingHeroes_.clear();
    for (const DataRow& row : source.rows("GameLoadingHeroIDInfo.plist")) {
        // The key is taken as written in the row and must have the form that
        // getRPGGameLoadingDisplayHeroID builds. For a repeated key, emplace keeps the first row.
        loadingHeroes_.emplace(row.plainText("RPGStageTaskInfo"),
                               packHeroAndSkin(row.integer<std::uint16_t>("GameHeroID"),
                                               row.integer<std::uint16_t>("GameHeroSkinID")));
    }
}

void SceneryTable::readGameLoadImageResourceNameDictionaryPlist(const DataSource& source) {
    pictureLists_ = source.dictionary("GameImageResourceName.plist");
}

void SceneryTable::readGameGameGuideLayerInfoByPlist(const DataSource& source) {
    guideSteps_ = source.dictionary("GameGuideLayerInfo.plist");
}

void SceneryTable::readGameIOSLocalNotificationConfigInfoByPlist(const DataSource& source) {
    reminders_.clear();
    for (const DataRow& row : source.rows("LocalNotificationConfigInfo.plist")) {
        const int tag = row.integer("LocalNotificationTag");
        // The tag is stored both as the map key and inside the record, so a copy handed out still
        // carries it. A repeated tag keeps its first row.
        reminders_.emplace(
            tag, IOSLocalNotificationInfo{tag, row.integer("LocalNotificationTimeInterval"),
                                          row.readStringForPlistKey("LocalNotificationText"),
                                          row.readStringForPlistKey("LocalNotificationSlideText")});
    }
}

const GameBackgroundInfo* SceneryTable::getBackgroundInfoAsID(int id) const {
    return findRecordIf(backgrounds_, [id](const auto& background) { return background.id == id; });
}

// PageIndex is not compared, so the elements of several pages can come back together and the
// caller has to tell them apart. The list is empty when nothing matches.
ArrayList<GameIntroductionInfo>
SceneryTable::getGameIntroductionInfoBySpecifiedStageTaskAndTriggerTime(int stage, int task,
                                                                        int triggerTime) const {
    ArrayList<GameIntroductionInfo> elements;
    for (const GameIntroductionInfo& element : introductions_) {
        if (element.Stage == stage && element.Task == task && element.TriggerTime == triggerTime) {
            elements.add(element);
        }
    }
    return elements;
}

ArrayList<YouTobeVideoConfigInfo> SceneryTable::getGameRuleLayerYouTobeVideoConfigInfoArrayList()
    const {
    // The filter works on a copy, because removeIf on the member would lose the other videos for
    // later lookups.
    ArrayList<YouTobeVideoConfigInfo> videos = videos_;
    videos.removeIf(
        [](const auto& video) { return video.type != YouTobeVideoConfigInfo::Type::RulePage; });
    return videos;
}

YouTobeVideoConfigInfo SceneryTable::getGameRPGDemoTaskExplainInfoYouTobeVideoConfigInfo() const {
    return copyOrEmpty(findRecordIf(videos_, [](const auto& video) {
        return video.type == YouTobeVideoConfigInfo::Type::StoryDemonstration;
    }));
}

std::uint32_t SceneryTable::getRPGGameLoadingDisplayHeroID(GameType type, int stage, int task,
                                                           int difficulty) const {
    // Stage 0 has one fixed hero and skin, whatever the type, task or difficulty, and never
    // consults the map.
    if (stage == 0) {
        return kPrologueHero;
    }
    // Stage 2, task 3, difficulty 1 looks up "2-3-1" for a story game and "festivalTask-2-3-1" for
    // any other type, so both kinds share one map without clashing.
    const char* prefix = type == GameType::Story ? "" : "festivalTask-";
    return copyOrEmpty(
        findRecord(loadingHeroes_, fmt::format("{}{}-{}-{}", prefix, stage, task, difficulty)));
}

std::vector<std::string> SceneryTable::pictureList(std::string_view key) const {
    return pictureLists_.readArrayForPlistKey(key);
}

IOSLocalNotificationInfo SceneryTable::getGameIOSLocalNotificationInfo(int tag) const {
    return copyOrEmpty(findRecord(reminders_, tag));
}

} // namespace grumbleton
