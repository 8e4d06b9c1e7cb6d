/*
 * Builds a task card for each mission in the table, in eight languages, and measures where its
 * parts land in world coordinates. One test varies the VIP grade and compares the reward amounts
 * with the icons and the card's right edge; the other varies whether swaps are allowed and
 * compares the name with its plate and the swap button. Both search the card's node tree by
 * picture or text, so a renamed picture or a changed label format makes the lookups come up empty.
 * Every card is removed before the next is added, and failures carry the language and the
 * mission's name.
 */
#include "data/MissionTable.h"
#include "data/PlayerInfo.h"
#include "data/StandingTable.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "meta/tasks/MissionShowLayer.h"
#include "support/GameTest.h"

namespace grumbleton {
namespace {

class TaskCardTest : public GameTest {};

// Recognises an icon by its picture name alone, so a reward drawn with a fourth picture has to be
// added here. Nodes that are not sprites give false, which lets a caller pass it a whole node
// tree.
bool isRewardIcon(const engine::Node& node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (sprite == nullptr) {
        return false;
    }
    const std::string& picture = sprite->getPictureName();
    return picture == "ui_icon_softcurrencybig.png" || picture == "ui_icon_hardcurrencybig.png" ||
           picture == "ui_icon_lordpoint.png";
}

// A reward's "+n", and the VIP bonus over it, stand beside the reward's icon, clear of it, and on
// the card, for every task in every language.
TEST_F(TaskCardTest, EveryAmountStandsClearOfItsIconAndOnTheCard) {
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        const auto& grades = gameData().standing().getGamePlayerVIPLevelPrivilegeDescriptionInfo();
        // Two grades stand for the whole range: 0, and the last key in the privilege table, read
        // after the language switch.
        for (const int vip : {0, static_cast<int>(grades.rbegin()->first)}) {
            playerInfo().setPlayerCurrentVIPGradeValue(static_cast<std::uint8_t>(vip));
            for (const GameMissionInfo& row : gameData().missions().all()) {
                // The list hands out const rows while the card wants a pointer it may write
                // through, so the mission is looked up again by its key.
                GameMissionInfo& mission =
                    *gameData().missions().getSingleGameMissionDetailInfo(row.key());
                auto* card = add(GameMissionSprite::create(&mission, false), {512, 384});
                const engine::Rect face = card->getWorldBoundingBox();
                float iconEdge = 0;
                for (const engine::Node* icon : findAll<engine::Node>(card)) {
                    if (isRewardIcon(*icon)) {
                        // Keeps the rightmost edge of all the icons found. With icons ending at
                        // 480 and 530 an amount has to start at 530 or later.
                        iconEdge = std::max(iconEdge, icon->getWorldBoundingBox().maxX());
                    }
                }
                for (const auto* amount : findAll<engine::Label>(card)) {
                    if (!amount->getString().starts_with('+')) {
                        continue;
                    }
                    const engine::Rect box = amount->getWorldBoundingBox();
                    const std::string where = std::string(language) + " VIP " +
                                              std::to_string(vip) + " " + mission.getMissionName();
                    // An edge still at 0 means no icon was recognised; without this check the next
                    // comparison would pass for nearly any position.
                    EXPECT_GT(iconEdge, 0) << where;
                    EXPECT_GE(box.minX(), iconEdge) << where;
                    EXPECT_LE(box.maxX(), face.maxX()) << where;
                }
                card->removeFromParent();
            }
        }
    }
}

// The name's letters stand on its plate's solid band, never on the ends where the band fades out,
// and clear of the swap button, for every task in every language, with and without swaps.
TEST_F(TaskCardTest, EveryNameStandsOnTheSolidPartOfItsPlate) {
    // The plate's picture fades over 0.16 of its width at either end, inside nine-slice corners of
    // a third of it, which shrink on a plate narrower than two of them.
    constexpr float kFade = 0.16F;
    // A third of the picture's width per corner means the two corners take up two thirds of it
    // together.
    constexpr float kCorner = 1.0F / 3;
    for (const char* language : {"en", "ch", "fra", "it", "de", "es", "ned", "ru"}) {
        switchLanguage(language);
        for (const bool canRefresh : {false, true}) {
            for (const GameMissionInfo& row : gameData().missions().all()) {
                GameMissionInfo& mission =
                    *gameData().missions().getSingleGameMissionDetailInfo(row.key());
                auto* card = add(GameMissionSprite::create(&mission, canRefresh), {512, 384});
                const std::string where = std::string(language) + " " + mission.getMissionName();
                const engine::NineSliceSprite* plate = nullptr;
                for (const auto* panel : findAll<engine::NineSliceSprite>(card)) {
                    if (panel->getPictureName() == "gameui_playrecord_promptbg.png") {
                        plate = panel;
                    }
                }
                const engine::Label* name = nullptr;
                for (const auto* label : findAll<engine::Label>(card)) {
                    // The name is found by its text, so the label must hold the mission's name
                    // unaltered, without a line break or a shortened end.
                    if (label->getString() == mission.getMissionName()) {
                        name = label;
                    }
                }
                ASSERT_NE(plate, nullptr) << where;
                ASSERT_NE(name, nullptr) << where;
                const engine::Rect band = plate->getWorldBoundingBox();
                const float picture = plate->getDisplayFrame()->getOriginalSize().width;
                // The fade keeps its size until the plate is narrower than both corners, then
                // shrinks in proportion. For a picture 300 wide the corners take 200: a plate of
                // 260 keeps a fade of 48, while a plate of 100 halves it to 24.
                const float fade =
                    kFade * picture * std::min(1.0F, band.size.width / (2 * kCorner * picture));
                const engine::Rect letters = lettersOf(*name);
                EXPECT_GE(letters.minX(), band.minX() + fade) << where;
                EXPECT_LE(letters.maxX(), band.maxX() - fade) << where;
                EXPECT_GE(band.minX(), card->getWorldBoundingBox().minX()) << where;
                // A card without a swap button has nothing to run into, so the null case is
                // skipped and not failed.
                if (const engine::Node* swap = card->getGameTaskRefreshBtnSprite()) {
                    EXPECT_LE(letters.maxX(), swap->getWorldBoundingBox().minX()) << where;
                }
                card->removeFromParent();
            }
        }
    }
}

} // namespace
} // namespace grumbleton
