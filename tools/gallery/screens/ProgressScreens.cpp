/*
 * Defines two gallery screens over a staged table: one lays out goal banners of several kinds
 * together, the other plays the lordship level-up animation after setting the player's lordship
 * level to 4.
 */
#include "data/GameConfigDataManage.h"
#include "data/PlayerInfo.h"
#include "gallery/Gallery.h"
#include "harness/StagedTable.h"
#include "widgets/celebrations/LevelUpAnimations.h"
#include "widgets/progress/GameTaskAchievementCompleteAnimationLayer.h"

namespace grumbleton {
namespace {

const GalleryScreen kBanners("progress-banners", [](Harness& stage) {
    using Kind = GoalAchievementType;
    const CurrentServerAccomplishTelegramInfo kinds[] = {
        {Kind::DailyTask, 2, 1},     {Kind::Achievement, 6}, {Kind::NewMail},
        {Kind::PracticeFinished, 1}, {Kind::TeamAttacked},   {Kind::Achievement, 41}};
    StagedTable::show(stage, {});
    int place = 0;
    for (const auto& [kind, id, missionType] : kinds) {
        // Two columns, filled row by row: x is -220 or 240 and y drops 150 a row, so place 3
        // stands at 240, 100.
        stage.add(GameTaskAchievementCompleteAnimationLayer::create(kind, id, missionType),
                  {place % 2 * 460 - 220, 250 - place / 2 * 150});
        ++place;
    }
    stage.wait(2);
});

const GalleryScreen kLordship("progress-lordship", [](Harness& stage) {
    StagedTable::show(stage, {});
    playerInfo().setPlayerLordShipLevel(4);
    stage.add(LordshipLevelUpAnimationLayer::create());
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
