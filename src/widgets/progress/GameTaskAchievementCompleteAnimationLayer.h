#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Engine.h"

namespace grumbleton {

class ColorLabelBMFont;

enum class GoalAchievementType {
    DailyTask = 1,
    Achievement = 2,
    NewMail = 3,
    PracticeFinished = 4,
    TeamAttacked = 5,
};

/// One piece of news for a completion banner.
struct CurrentServerAccomplishTelegramInfo {
    GoalAchievementType kind;
    std::uint16_t id = 0; ///< The task, the achievement's step or the hero.
    std::uint8_t missionType = 0;
};

/// The completion banner: an icon, a title and a line of text that take no touches. What the tables
/// do not know stays empty.
class GameTaskAchievementCompleteAnimationLayer : public Layer {
public:
    static constexpr float kSeconds = 4.3F;

    CREATABLE(GameTaskAchievementCompleteAnimationLayer);
    GameTaskAchievementCompleteAnimationLayer(GoalAchievementType kind, std::uint16_t id,
                                              std::uint8_t missionType)
        : news_{kind, id, missionType} {}
    bool init() override;

    /// Gets the banner when its time is up. The banner never removes itself.
    void registerGameTaskAchievementCompleteAnimationLayerCloseBtnClickedEndEventDelegate(
        NodeCallback callback) {
        onFinish_ = std::move(callback);
    }

private:
    void onFrameEvent(Armature* armature, const std::string& event);
    void gameTaskAchievementCompleteAnimationFinishApertureCallBackFunction() { onFinish_(this); }

    CurrentServerAccomplishTelegramInfo news_;
    std::vector<WeakRef<ColorLabelBMFont>> labels_;
    NodeCallback onFinish_;
};

} // namespace grumbleton
