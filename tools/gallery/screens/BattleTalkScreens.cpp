/*
 * Registers the screens for battle talk: event lines, the history panel, chat, bubbles and emoji
 * lists. Two helpers supply the table. One plays a seeded battle through a driver until the local
 * seat is to play; the other stages a networked table with named players, on which the talk is
 * then put by direct calls. Each screen pairs a name with a function that brings the stage to the
 * wanted moment, and its closing wait decides how far the animations have run.
 */
#include <algorithm>

#include "battle/table/talk/BattleChat.h"
#include "battle/table/talk/BattleTexts.h"
#include "battle/table/talk/HistoryPanel.h"
#include "battle/table/talk/Message.h"
#include "data/GameRoomAllPlayerInfo.h"
#include "gallery/Gallery.h"
#include "harness/StagedTable.h"
#include "support/battle/BattleDriver.h"
#include "support/battle/SeededBattleScene.h"

namespace grumbleton {
namespace {

// Takes at most seven seats, since that is how many names there are. The player records go into
// gameData before the table is staged.
GameLayer& networkedTable(Harness& stage, int seats = 5) {
    const char* const names[]{"Ragna", "Grub",   "Saltbeard", "Old Hazel",
                              "Mungo", "Wendel", "Brisk"};
    // One number serves as player, hero and seat, counted from 1, so the name lies one place
    // lower: seat 4 is names[3], "Old Hazel".
    for (std::uint8_t seat = 1; seat <= seats; ++seat) {
        gameData().getGameRoomAllPlayerInfoObjectPtr()->addSpecifiedPlayerInfoWithNewPlayerJoinRoom(
            {.playerID = seat, .heroID = seat, .nickName = names[seat - 1], .seatNumber = seat});
    }
    // Two seats give the duel mode and five the five-seat mode; any other number falls to the full
    // table, as the seven of kEmojisSeven does.
    StagedTable* staged = StagedTable::show(stage, {.seats = seats,
                                                    .mode = seats == 2 ? ModeType::OneVersusOneFree
                                                            : seats == 5 ? ModeType::FiveSeats
                                                                         : ModeType::FullTable,
                                                    .gameType = GameType::PVP,
                                                    .hand = {deckCard(BASH), deckCard(BEER)}});
    staged->startTurn(1);
    return staged->table();
}

/// Until no event line is fading in or out, so that the table is taken at rest.
void waitForStillLines(Harness& stage) {
    // Looks at the parts of a line, not at the line itself, and one part below full opacity is
    // enough. A table with no event lines counts as still.
    const auto fading = [&] {
        return std::ranges::any_of(stage.findAll<EventMessage>(), [](const EventMessage* line) {
            return std::ranges::any_of(line->getChildren(), [](const Node* part) {
                return part->getDisplayedOpacity() < 255;
            });
        });
    };
    // Gives up after 60 steps of 0.1 s, so a table that keeps talking costs six seconds at most.
    // The test comes before each wait, so a still table costs none.
    for (int step = 0; step < 60 && fading(); ++step) {
        stage.wait(0.1F);
    }
}

/// A real game, played by touch until the local seat is to play after some minutes.
GameLayer& playedTable(Harness& stage, BattleKind kind, std::uint32_t seed) {
    // The same seed goes to the scene and to the driver, so both start from the fixed number given
    // by the screen.
    auto* scene = stage.runScene(SeededBattleScene::create(SeededBattle{kind, seed}));
    BattleDriver driver(stage, *scene, seed);
    // The moment is measured on the stage's clock, from after the scene has started: 30 seconds on
    // for the tower, 90 for the other kinds.
    const auto from =
        stage.clock().now() + std::chrono::seconds(kind == BattleKind::Tower ? 30 : 90);
    // The table is fetched anew at each check and may still be null, so that test must stand
    // before the seat and phase are read. The result is dropped, and the steps below run whatever
    // playUntil reports.
    std::ignore = driver.playUntil([&] {
        const GameLayer* table = scene->getGameLayer();
        return stage.clock().now() > from && table != nullptr &&
               table->isLocalSeat(table->state().currentSeat) &&
               table->state().currentPhase == GamePhasePlay;
    });
    // The fixed wait serves all other movement on the table, because waitForStillLines watches
    // event lines alone.
    stage.wait(1.5F);
    waitForStillLines(stage);
    return *scene->getGameLayer();
}

const GalleryScreen kFive("battle-game-5",
                          [](Harness& stage) { playedTable(stage, BattleKind::FiveSeats, 1); });
const GalleryScreen kEight("battle-game-8",
                           [](Harness& stage) { playedTable(stage, BattleKind::EightSeats, 2); });
const GalleryScreen kDuel("battle-game-duel",
                          [](Harness& stage) { playedTable(stage, BattleKind::Duel, 3); });
const GalleryScreen kTower("battle-game-tower",
                           [](Harness& stage) { playedTable(stage, BattleKind::Tower, 4); });
const GalleryScreen kTeams("battle-game-3v3", [](Harness& stage) {
    playedTable(stage, BattleKind::ThreeVersusThree, 5);
});

// Opens the panel by calling the button's handler directly, with no tap; the 0.3 seconds let it
// come into view.
const GalleryScreen kHistory("battle-history", [](Harness& stage) {
    playedTable(stage, BattleKind::SevenSeats, 6)
        .chat()
        .getHistoryAndChatLayer()
        ->indentButtonClicked();
    stage.wait(0.3F);
});

// One set of keywords is shared by the three texts, and a prompt is raised beside them, so that
// both kinds of message stand in one picture.
const GalleryScreen kMessages("battle-messages", [](Harness& stage) {
    GameLayer& table = networkedTable(stage);
    BattleTexts& texts = table.texts();
    const Keywords words{{"player1", texts.coloredHero(4)},
                         {"card1", getColorStringForCard(RAMPAGE)},
                         {"rage1", getColorStringForRageSkill(SkillHighPriestess)},
                         {"role1", getColorStringForRole(GameRoleTraitor)}};
    texts.PcsMsg("PM_SB__USE_AOE", words);
    texts.evtMsg("EM_SB__DEAD", words);
    texts.evtMsg("EM_SB__RAGE_CLOSED", words);
    table.prompts().noactivePlayCardByType(0, BLUFF, BluffCauseReleaseTheHounds, 1);
    stage.wait(1);
});

// Both messages arrive before the panel is opened, so that it has something to show. The button is
// found by its picture's name, which must change here if the picture is renamed.
const GalleryScreen kChat("battle-chat", [](Harness& stage) {
    BattleChat& chat = networkedTable(stage).chat();
    chat.srv_playerChatInputInfoRequest(2, "#0");
    chat.srv_playerChatInputInfoRequest(
        1, "Whoever has the Beer, now would be a very good time to remember who your friends are.");
    stage.wait(2.5F);
    stage.tap(stage.findByPicture("ui_chatframe_chat_button_00.png"));
    stage.wait(0.5F);
});

// Three seats talk at once: a chat message, a phrase and an emoji. The single wait has to suit all
// three.
const GalleryScreen kBubbles("battle-bubbles", [](Harness& stage) {
    BattleChat& chat = networkedTable(stage).chat();
    chat.srv_playerChatInputInfoRequest(2, "#4");
    chat.emojiAnimWithId(4, 1, 0, ChatExpressionKind::Phrase);
    chat.emojiAnimWithId(3, 5, 11, ChatExpressionKind::Emoji);
    stage.wait(1.2F);
});

const GalleryScreen kLongLine("battle-bubbles-long", [](Harness& stage) {
    networkedTable(stage).chat().srv_playerChatInputInfoRequest(
        4, "Whoever has the Beer, now would be a very good time to remember who your friends are.");
    stage.wait(0.4F);
});

// The three emoji screens differ in where the list opens: beside seat 1 of five, seat 1 of two,
// and seat 2 of seven.
const GalleryScreen kEmojis("battle-emojis", [](Harness& stage) {
    GameLayer& table = networkedTable(stage);
    table.chat().showChatEmojiList(table.heroBySeat(1));
    stage.wait(1);
});

const GalleryScreen kEmojisDuel("battle-emojis-duel", [](Harness& stage) {
    GameLayer& table = networkedTable(stage, 2);
    table.chat().showChatEmojiList(table.heroBySeat(1));
    stage.wait(1);
});

const GalleryScreen kEmojisSeven("battle-emojis-7", [](Harness& stage) {
    GameLayer& table = networkedTable(stage, 7);
    table.chat().showChatEmojiList(table.heroBySeat(2));
    stage.wait(1);
});

} // namespace
} // namespace grumbleton
