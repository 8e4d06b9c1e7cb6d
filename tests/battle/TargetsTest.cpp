/*
 * Checks which seats a card, a special choice or a Bash limit allows, by comparing whole tables at
 * once. Each case deals identical seats, changes the few fields its rule depends on, runs the scan
 * and has `draw` turn the verdicts into one line of words, which is compared with the expected
 * line. Seat 0 is the one who plays, and the seats sit in a ring, so the first and the last are
 * neighbours. The tip numbers in the expected lines are the enum's values, so renumbering or
 * reordering tips changes these texts too.
 */
#include "battle/table/input/Targets.h"

#include <gtest/gtest.h>

#include <fmt/ranges.h>

namespace grumbleton {
namespace {

// Hearts by default, so that a rule against black cards takes no part unless a case asks for a
// black suit.
constexpr CardId card(CARDDETAILTYPE kind, CARDSUIT suit = CardSuitHeart) {
    return Card::makeID(CardTypeBasic, kind, suit, 5);
}

// Unhurt, one rage of three and two hand cards: nobody is refused for an empty hand or full rage
// until a case arranges it.
SeatViews seats(int count) {
    return SeatViews(count, {.health = 4, .maxHealth = 4, .rage = 1, .maxRage = 3, .handCount = 2});
}

/// One word per place: "o" selectable, "-" left alone, or "x" and the numbers of its tips.
std::string draw(const std::optional<TargetScan>& scan) {
    // Kept apart from a row of refused seats: here the scan gives no verdicts at all.
    if (!scan) {
        return "no target";
    }
    std::vector<std::string> words;
    for (const TargetVerdict& verdict : *scan) {
        std::vector<int> tips;
        for (const TargetTip tip : verdict.tips) {
            tips.push_back(static_cast<int>(tip));
        }
        // The offer's value picks the letter: 0 gives "-", 1 "o" and 2 "x". A refusal with tips 1
        // and 3 becomes "x1,3", and the tips stay in the scan's order, so the cases fix that order
        // as well.
        words.push_back(
            fmt::format("{}{}", "-ox"[static_cast<int>(verdict.offer)], fmt::join(tips, ",")));
    }
    return fmt::format("{}", fmt::join(words, " "));
}

struct CardCase {
    const char* name;
    CardId card;
    bool strengthened;
    std::function<void(SeatViews&)> arrange;
    const char* expected;
};

// For cases that need no change. `arrange` is called for every case, and an empty std::function
// would throw.
void asDealt(SeatViews&) {}

// Rage is set outright because the dealt one rage is just the amount at which the plain and the
// enhanced skill part ways.
void giveMagician(SeatViews& table, int rage, bool enhanced, bool open = true) {
    table[0].rageSkill = SkillMagician;
    table[0].rageSkillOpen = open;
    table[0].rageSkillEnhanced = enhanced;
    table[0].rage = rage;
}

TEST(Targets, CardsOfferTheSeatsThatTheirRulesAllow) {
    const CardCase cases[] = {
        {"a Bash reaches the neighbours", card(BASH), false, asDealt, "- o x1 x1 o"},
        {"a defensive horse adds to the distance", card(RAGEBASH), false,
         [](SeatViews& s) { s[1].defensiveHorse = CRUISER; }, "- x1 x1 x1 o"},
        {"an offensive horse takes from it", card(BASH), false,
         [](SeatViews& s) {
             // Seat 3 comes down from distance 2 to 1, while seat 2 gains one from its own horse
             // and so stays at 2, out of reach.
             s[0].offensiveHorse = VULTURE;
             s[2].defensiveHorse = CRUISER;
         },
         "- o x1 o o"},
        {"a black Bash cannot touch the Inscrutable", card(BASH, CardSuitClub), false,
         [](SeatViews& s) { s[1].skills = s[2].skills = {SkillInscrutable}; }, "- x3 x1,3 x1 o"},
        {"a red one can", card(BASH), false, [](SeatViews& s) { s[1].skills = {SkillInscrutable}; },
         "- o x1 x1 o"},
        {"a story skill makes everyone a neighbour", card(BASH), false,
         [](SeatViews& s) { s[0].skills = {SkillRPGInvalidDistance}; }, "- o o o o"},
        {"a Splash needs any card at all", card(SPLASHASHTRAY), false,
         [](SeatViews& s) {
             // Three empty hands, of which seat 2 still has a judge card and seat 3 a horse, so
             // seat 1 alone has nothing to lose.
             s[1].handCount = s[2].handCount = s[3].handCount = 0;
             s[2].judgeKinds = {LAXATIVE};
             s[3].offensiveHorse = VULTURE;
         },
         "- x14 o o o"},
        {"a weapon does not help a Pickpocket", card(PICKPOCKET), false,
         [](SeatViews& s) {
             s[0].weapon = DART;
             s[1].handCount = s[2].handCount = 0;
         },
         "- x5 x4,5 x4 o"},
        {"strengthening does", card(PICKPOCKET), true, asDealt, "- o o o o"},
        {"the special one ignores reach, not empty pockets", card(CHEATCARD_PICKPOCKET), false,
         [](SeatViews& s) { s[2].handCount = 0; }, "- o x5 o o"},
        {"the Magician needs two rage", card(PICKPOCKET), false,
         [](SeatViews& s) { giveMagician(s, 1, false); }, "- o x4 x4 o"},
        {"or one when enhanced", card(PICKPOCKET), false,
         [](SeatViews& s) { giveMagician(s, 1, true); }, "- o o o o"},
        {"and must be open", card(PICKPOCKET), false,
         [](SeatViews& s) { giveMagician(s, 1, true, false); }, "- o x4 x4 o"},
        {"a Rob goes anywhere", card(ROB), false, asDealt, "- o o o o"},
        {"a plain Rummaging names nobody", card(RUMMAGING), false, asDealt, "no target"},
        {"a strengthened one anybody", card(RUMMAGING), true, asDealt, "o o o o o"},
        {"an Enrage passes over full rage", card(ENRAGE), false,
         [](SeatViews& s) { s[3].rage = 3; }, "o o o - o"},
        {"a Soothe needs rage", card(CHEATCARD_SOOTHE), false, [](SeatViews& s) { s[4].rage = 0; },
         "- o o o x7"},
        {"a Laxative gives every reason", card(LAXATIVE), false,
         [](SeatViews& s) {
             // Seats 1 and 2 share Alcoholism and tip 11; the Laxative already lying there adds
             // 13, and the enhanced Hierophant 12. Seat 3 has the plain Hierophant and stays
             // selectable.
             s[1].judgeKinds = {LAXATIVE};
             s[1].skills = s[2].skills = {SkillAlcoholism};
             s[2].rageSkill = s[3].rageSkill = SkillHierophant;
             s[2].rageSkillEnhanced = true;
         },
         "- x13,11 x11,12 o o"},
        {"a plain Roulette stays with its player", card(RUSSIANROULETTE), false, asDealt,
         "no target"},
        {"a strengthened one needs a free seat", card(RUSSIANROULETTE), true,
         [](SeatViews& s) {
             s[2].judgeKinds = {RUSSIANROULETTE};
             s[2].russianRoulette = true;
         },
         "- o x21 o o"},
        {"one lottery ticket each", card(LUCKYLOTTERY), false,
         [](SeatViews& s) { s[0].luckyLottery = true; }, "x16 o o o o"},
        {"equipment names nobody", card(DART), true, asDealt, "no target"},
        {"nor does the special draw", card(CHEATCARD_BUYONEGETONE), false, asDealt, "no target"},
    };
    for (const CardCase& test : cases) {
        // A fresh table for each case, so no arrangement leaks into the next.
        SeatViews table = seats(5);
        test.arrange(table);
        EXPECT_EQ(draw(scanCardTargets(table, test.card, test.strengthened)), test.expected)
            << test.name;
    }
}

// With eight seats the distances from seat 0 run 1, 2, 3, 4, 3, 2, 1, enough to tell reaches of
// one to four apart; five seats would end at 2.
TEST(Targets, WeaponsReachRoundBothSidesOfAFullTable) {
    const std::pair<CARDDETAILTYPE, const char*> cases[] = {
        {TRASH, "- o x1 x1 x1 x1 x1 o"},
        {BARMANSHANKER, "- o o x1 x1 x1 o o"},
        {TRAY, "- o o o x1 o o o"},
        {POOLCUE, "- o o o o o o o"},
    };
    for (const auto& [weapon, expected] : cases) {
        SeatViews table = seats(8);
        table[0].weapon = weapon;
        EXPECT_EQ(draw(scanCardTargets(table, card(BASH), false)), expected);
    }
}

TEST(Targets, SkillsOfferTheSeatsOfTheirKind) {
    // One table serves all the types, so each seat differs in its own way. Seat 4's horse is
    // enough for InTakeReach but not for OthersWithCards, which seat 3's armour does satisfy.
    SeatViews table = seats(5);
    table[0].health = table[2].health = 3;
    table[1].handCount = table[3].handCount = table[4].handCount = 0;
    table[1].rageSkill = SkillEmperor;
    table[1].rage = 3;
    table[3].armour = TOILETPAPER;
    table[4].offensiveHorse = VULTURE;

    using enum SpecialTargetType;
    const std::pair<SpecialTargetType, const char*> cases[] = {
        {Anyone, "o o o o o"},
        {Others, "- o o o o"},
        {OthersWithHandCards, "- x19 o x19 x19"},
        {InTakeReach, "- x2 x1 x1 o"},
        {Wounded, "o x20 o x20 x20"},
        {BelowFullRage, "o x22 o o o"},
        {OthersWithCards, "- x19 o o x19"},
        {InBashReach, "- o x1 x1 o"},
    };
    for (const auto& [type, expected] : cases) {
        EXPECT_EQ(draw(scanSpecialTargets(table, type)), expected);
    }
}

TEST(Targets, TheBashLimitAddsUp) {
    SeatView seat{.rageSkill = SkillStrength, .rageSkillOpen = true};
    EXPECT_EQ(bashLimit(seat), 1);
    seat.skills = {SkillDarkAssassin, SkillRPGDarkAssassin};
    seat.weapon = TRASH;
    seat.rageSkillEnhanced = true;
    // The enhanced, open Strength accounts for 1 of the 8, as closing it below shows; the two
    // skills and the weapon together bring the other 6 above the plain limit of 1.
    EXPECT_EQ(bashLimit(seat), 8);
    seat.rageSkillOpen = false;
    EXPECT_EQ(bashLimit(seat), 7);
}

} // namespace
} // namespace grumbleton
