#pragma once

#include <functional>

#include "foundation/Engine.h"

namespace grumbleton {

/// Something that a control of the lobby, or another flow, can open. One that no flow offers is
/// shown locked, or not at all.
enum class LobbyEntry {
    // The carousel.
    Story,
    Tower,
    Asynchronous3V3,
    Multiplayer,
    OneVersusOne,

    // The menu layer.
    Shop,
    DailyTasks,
    Ranking,
    Achievements,
    Academy,
    Manual,
    Festival,
    Promotions,
    DailySignIn,
    /// The sign-in as it opens by itself on the first lobby of a day: the offers follow it once it
    /// closes, when the server says so.
    DailySignInOfTheDay,
    Praise,

    // The top bar.
    Profile,
    Lordship,
    Money, ///< The sender is a counter's shop button: see `GameCurrencySprite::kGoldButtonTag`.
    Settings,
    Mail,

    // Reached from other screens only.
    Practice,
    StoryTask, ///< A task of the story's chapter 0; the sender's tag is the task.
    SpecialCards,
    RedeemCode,
    OpeningComic,
    AITraining, ///< The training chooser, from the menu's column of offers.
};

/// What opens an entry; empty when nothing does.
using LobbyOpeners = std::function<NodeCallback(LobbyEntry)>;

} // namespace grumbleton
