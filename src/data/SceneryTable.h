#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/ArrayList.h"
#include "data/DataRow.h"
#include "model/ModeEnums.h"

namespace grumbleton {

class DataSource;

/// A battle backdrop, and how the seat highlights blend over it.
struct GameBackgroundInfo {
    int id = 0;
    std::string image;
    int sourceBlendFactor = 0; ///< An OpenGL blend factor.
    int destinationBlendFactor = 0;
    int opacity = 0;
};

/// One element of a page of an illustrated introduction.
struct GameIntroductionInfo {
    std::uint16_t Stage = 0;
    std::uint16_t Task = 0;
    std::uint16_t PageIndex = 0;
    std::uint16_t TriggerTime = 0;
    std::string ArmatureAnimationName;
    std::string AppearFrameEvent; ///< The animation's frame event that shows the content.
    int ContentType = 0;
    std::string ContentText;
    std::string FontName;
    float xOrderOffset = 0;
    float yOrderOffset = 0;
    float Scalecoefficient = 0;
    float ContentWidthValue = 0;
};

/// An instructional video.
struct YouTobeVideoConfigInfo {
    enum class Type { None = 0, StoryDemonstration = 1, RulePage = 2 };

    Type type = Type::None;
    std::string address;
    std::string videoKey; ///< The video's id on the video service.
    bool highDefinition = false;
    std::string caption;
};

/// A reminder that the device can show while the game is closed.
struct IOSLocalNotificationInfo {
    int tag = 0;
    int timeInterval = 0;
    std::string text;
    std::string slideText;
};

/// What screens show or load around a game: backdrops, introductions, videos, loading-screen
/// heroes, picture lists, tutorial steps and reminders.
class SceneryTable {
public:
    static constexpr int kPracticeBackground = 0;
    static constexpr int kTowerBackground = 11;

    void readGameBackgroundInfoFromPlist(const DataSource& source);
    void readGameIntroductionInfoByPlist(const DataSource& source);
    void readGameYouTobeVideoConfigInfoByPlist(const DataSource& source);
    void readGameLoadingHeroIDInfoByPlist(const DataSource& source);
    void readGameLoadImageResourceNameDictionaryPlist(const DataSource& source);
    void readGameGameGuideLayerInfoByPlist(const DataSource& source);
    void readGameIOSLocalNotificationConfigInfoByPlist(const DataSource& source);

    /// Null for an unknown id.
    const GameBackgroundInfo* getBackgroundInfoAsID(int id) const;
    const std::deque<GameBackgroundInfo>& backgrounds() const { return backgrounds_; }

    ArrayList<GameIntroductionInfo> getGameIntroductionInfoBySpecifiedStageTaskAndTriggerTime(
        int stage, int task, int triggerTime) const;

    ArrayList<YouTobeVideoConfigInfo> getGameRuleLayerYouTobeVideoConfigInfoArrayList() const;
    /// An empty record when there is no such video.
    YouTobeVideoConfigInfo getGameRPGDemoTaskExplainInfoYouTobeVideoConfigInfo() const;

    /// The hero shown while a story task loads, as (skin id << 16) | hero id; 0 when none is
    /// listed.
    std::uint32_t getRPGGameLoadingDisplayHeroID(GameType type, int stage, int task,
                                                 int difficulty) const;

    /// A screen's key to the pictures that it loads before it opens.
    const DataRow& getGameLoadImageResourceNameDictionary() const { return pictureLists_; }
    std::vector<std::string> pictureList(std::string_view key) const;

    /// A tutorial step's name to its entry.
    const DataRow& getGameGuideLayerInfoDictionary() const { return guideSteps_; }

    /// An empty record for an unknown tag.
    IOSLocalNotificationInfo getGameIOSLocalNotificationInfo(int tag) const;

private:
    std::deque<GameBackgroundInfo> backgrounds_;
    std::vector<GameIntroductionInfo> introductions_;
    std::vector<YouTobeVideoConfigInfo> videos_;
    std::map<std::string, std::uint32_t> loadingHeroes_;
    DataRow pictureLists_;
    DataRow guideSteps_;
    std::map<int, IOSLocalNotificationInfo> reminders_;
};

} // namespace grumbleton
