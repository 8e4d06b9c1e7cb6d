/*
 * Gives the story's screens their records, layout rows and difficulty looks. selectLayoutTable
 * switches the current layout table in the shared game data, so it has to run before a map's rows
 * are looked up.
 */
#include "modes/story/StoryLayout.h"

#include "base/Text.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/StoryTable.h"

namespace grumbleton {
namespace {

constexpr const char* kFestivalTableRow = "qrupkhugs";

struct DifficultyRow {
    const char* row;
    std::size_t text;
};
// Indexed by difficulty. The first two share a row and differ in their caption.
constexpr DifficultyRow kDifficulties[] = {
    {"udebtopfmu", 34}, {"udebtopfmu", 29}, {"hkyucrtalk", 28}, {"dvslthjlz", 30}};

} // namespace

RPGSharedMemory& storyMap(GameType type) {
    return *gameData().story().getRPGSharedMemory(type);
}

// A task without a record holds no star.
bool holdsStar(GameType type, int stage, int task, int star) {
    const RPGTaskInfo* record = storyMap(type).getTaskInfoByID(stage, task);
    return record != nullptr && record->holdsStar(star);
}

void selectLayoutTable(GameType type) {
    std::uint8_t table = LayoutTable::kStoryTable;
    if (type == GameType::FestivalStory) {
        // The festival's table number is itself read from a layout row, as text, and must fit in 8
        // bits. That table is loaded before it becomes the current one.
        table = static_cast<std::uint8_t>(toInt(layoutRow(kFestivalTableRow).labelText(0)));
        gameData().readGameNodeInfoByPlist(table);
    }
    gameData().layouts().setGameNodeInfoIndex(table);
}

std::string rowPicture(std::string_view row) {
    return layoutRow(row).ImageName;
}

Sprite* addRowSprite(Node* parent, std::string_view row, Point base, int z, int tag) {
    return addByRow(parent, Sprite::create(rowPicture(row)), row, base, z, tag);
}

DifficultyLook difficultyLook(int difficulty) {
    // Values outside 0 to 3 fall back to entry 1: difficulty 4 or -1 gets caption 29, while 3 gets
    // caption 30.
    const bool isKnown = difficulty >= 0 && difficulty < std::ssize(kDifficulties);
    const DifficultyRow& look = kDifficulties[isKnown ? difficulty : 1];
    return {look.row, languageText().getMainMenuLayerLabelInfo()[look.text]};
}

} // namespace grumbleton
