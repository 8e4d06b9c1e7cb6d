#pragma once

#include <string>
#include <string_view>

#include "data/GameConfigDataManage.h"
#include "data/LayoutTable.h"
#include "foundation/Build.h"

// The story's screens take most pictures and offsets from layout rows, which a festival overrides.

namespace grumbleton {

class RPGSharedMemory;

RPGSharedMemory& storyMap(GameType type);
/// Whether the player has won that star, 1 to 3. False for a task that is not on the map.
bool holdsStar(GameType type, int stage, int task, int star);

/// Makes the layout rows those of the story or of the festival.
void selectLayoutTable(GameType type);

std::string rowPicture(std::string_view row);

/// Adds the node at `base` plus the row's offset, with the row's scale.
template <class T>
T* addByRow(Node* parent, T* node, std::string_view row, Point base, int z = 0, int tag = kNoTag) {
    setNodeAttribute(base, layoutRow(row), node);
    return parent->addChild(node, z, tag);
}
/// The same for a sprite of the row's own picture.
Sprite* addRowSprite(Node* parent, std::string_view row, Point base, int z = 0, int tag = kNoTag);

struct DifficultyLook {
    const char* row; ///< The badge's layout row.
    std::string name;
};
/// Difficulty 0 is that of the stages that have only one; an unknown one looks like the first.
DifficultyLook difficultyLook(int difficulty);

} // namespace grumbleton
