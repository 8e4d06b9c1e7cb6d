#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/StoryTable.h"
#include "data/TextList.h"
#include "foundation/labels/Fonts.h"
#include "lobby/LobbyEntry.h"

namespace grumbleton {

/// The one number that sums up a mode on its carousel banner.
struct ModeFigure {
    const char* icon = "";
    /// Empty shows a dash.
    std::string text;
    const char* font = kFontAmount;
    float scale = 1;
    float iconLift = 0;
};

/// A best result on a carousel banner; one of 0 is not shown.
struct ModeRecord {
    int title = 0; ///< An entry of the ranking's texts.
    std::uint32_t value = 0;
};

/// What a carousel banner shows of its mode. The banner asks again whenever it is refreshed.
struct ModeSummary {
    std::string name;
    ModeFigure figure;
    std::optional<ModeRecord> best;
    std::uint32_t bestRank = 0; ///< 0 shows none.
};

/// What the lobby shows of an entry besides opening it, offered by the flow that owns the entry
/// with `MainMenuScene::offerSign`. Every part may be left out.
struct LobbySign {
    /// The story stars that unlock the entry. While the player lacks them, an entry that is offered
    /// stays locked and its padlock tip counts the stars; `None` is no star lock.
    RPGUnlockGameModeEnum stars = RPGUnlockGameModeEnum::None;
    /// A lock rule that replaces the star count; the tip still counts the stars of `stars`.
    std::function<bool()> isOpen;
    /// The lines of a menu button's padlock tip, under the star count.
    std::function<const TextList&()> lockTip;
    /// Played when the entry is opened by a press.
    std::string sound;
    /// The number on the button's badge while it is open; empty for a button without one.
    std::function<int()> badge;
    /// The carousel's banner.
    std::function<ModeSummary()> summary;
};

/// Whether the sign's lock rule lets the player in.
bool isUnlocked(const LobbySign& sign);

/// The sign that a flow offers for an entry; an empty one when none does.
using LobbySigns = std::function<LobbySign(LobbyEntry)>;

} // namespace grumbleton
