#pragma once

#include <string>

#include "model/ModeEnums.h"

// The story's rules that the client and the server must agree on.

namespace grumbleton {

class LayoutTable;
class RPGTaskInfo;

/// The story's stages up to this one are played at difficulty 0 only. Stage 0 is not on the map.
constexpr int kLastIntroductoryStage = 3;

/// Whether the stage's tasks come in the difficulties 1 to 3, one for each star.
constexpr bool hasDifficulties(GameType type, int stage) {
    return type == GameType::FestivalStory || stage > kLastIntroductoryStage;
}

/// Sets the stars that a win earns: all three where there is one difficulty, else as many as the
/// difficulty. Takes none away.
void awardStars(RPGTaskInfo& task, GameType type, int stage, int difficulty);

/// The name of the file that sets the task up.
std::string storyTaskFile(const LayoutTable& layouts, GameType type, int stage, int task,
                          int difficulty);

} // namespace grumbleton
