/*
 * Gives names to positions in the loaded text lists, so that code asks for a text by name instead
 * of by a bare number. The enumerators have the type std::size_t, the same as the parameter of
 * manualTextAt, and need no cast.
 */
#pragma once

#include <cstddef>
#include <string>

// The positions in the text lists that the manual reads.

namespace grumbleton {

namespace manualText {
// The numbers have gaps, such as 16 and 18 to 30, so a new name needs its explicit value.
enum : std::size_t {
    kAttack = 8,
    kDefence = 9,
    kCardDraw = 10,
    kDifficulty = 11,
    kGroupLocked = 12,
    kGroupLast = 13,
    kGroupOpen = 14,
    kNeedMoreHeroes = 15,
    kNotOwned = 17,
    kStepLocked = 31,
    kStepBuy = 32,
    kStepComplete = 33,
    kTalentLocked = 34,
    kTalentBuy = 35,
    kTalentOwned = 36,
    kSkinInUse = 37,
    kSkinChoose = 38,
    kRageName = 39,
    kHpName = 40,
    kFrameName = 41,
    kPortraitName = 42,
    kTabTalents = 44,
    kTabCards = 45,
    kTabSkills = 46,
    kTabSkins = 47,
    kHp = 48,
    kRage = 49,
    kBuyHero = 50,
    kRageTipTitle = 52,
    kRageTipText = 53,
    kHpTipTitle = 55,
    kHpTipText = 56,
    kPortraitTip = 58,
    kFrameTip = 59,
    kHeroCount = 60,
    kAverageLevel = 61,
    kSignInHero = 63,
    kGroupSecondLast = 72,
    kSaleHero = 75,
    kTowerHero = 77,
    kTeamHero = 78,
    kRulesClose = 82,
    kRulesVideos = 83,
    kNoVideos = 84,
};
} // namespace manualText

/// Entry n of the manual's own text list.
const std::string& manualTextAt(std::size_t index);

} // namespace grumbleton
