/*
 * Maps a role to its picture and its label, and a kind of game to its name, with the words taken
 * from the language texts. The functions keep no state, and a value without a case falls to a
 * default and not to an error.
 */
#include "modes/training/TrainingTexts.h"

#include "base/Format.h"
#include "data/GameConfigDataManage.h"
#include "data/GameManualLanguageTextInfo.h"
#include "data/UnitTexts.h"

namespace grumbleton {

std::string getRoleSpriteFrameNameAsRole(GameRole role) {
    switch (role) {
    case GameRoleLord:
        return "ui_Scoreboard_role_lord.png";
    case GameRoleGuard:
        return "ui_Scoreboard_role_guard.png";
    case GameRoleTraitor:
        return "ui_Scoreboard_role_traitor.png";
    case GameRoleIntruder:
        return "ui_Scoreboard_role_invader.png";
    default:
        return "ui_Scoreboard_role_unknown.png";
    }
}

std::string getRoleTextAsRole(GameRole role) {
    const GameManualLanguageTextInfo& texts = languageText();
    // Puts the word for the role in front of the name; the default below returns its text without
    // it.
    const auto named = [&texts](const std::string& name) {
        return labelledText(texts.getROLE(), name);
    };
    switch (role) {
    case GameRoleLord:
        return named(texts.getBOSS());
    case GameRoleGuard:
        return named(texts.getBOUNCER());
    case GameRoleTraitor:
        return named(texts.getBADBARTENDER());
    case GameRoleIntruder:
        return named(texts.getDRUNK());
    default:
        return texts.getUNKNOW();
    }
}

// Returns readable text and not a frame name. The cases compare ModeType by number, so a
// renumbered enum would show wrong names. Names 0 and 4 are joined from two texts; 5 and 6 have no
// case and give an empty string.
std::string getModeSpriteFrameNameAsMode(ModeType mode) {
    const GameManualLanguageTextInfo& texts = languageText();
    switch (static_cast<int>(mode)) {
    case 0:
        return texts.getAITrian() + texts.getStand5();
    case 1:
        return gameString("ostrel_stand_8");
    case 2:
        return gameString("ostrel_rage_5");
    case 3:
        return gameString("ostrel_rage_8");
    case 4:
        return texts.getAITrian() + texts.get1vs1();
    case 7:
        return gameString("ostrel_3v3");
    case 8:
        return gameString("ostrel_1v3");
    default:
        return {};
    }
}

} // namespace grumbleton
