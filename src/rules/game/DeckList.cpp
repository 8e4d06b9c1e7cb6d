/*
 * Fills a DeckList with the card ids of each deck and reserve, written as runs of consecutive ids
 * that `append` expands in the order given. Each method adds to one of the four lists and returns
 * the DeckList, so calls can be chained. The lists are not cleared first, so calling a method
 * twice would list its ids twice. Order matters beyond the deal, because `DeckCards::madeFrom`
 * compares the ids one by one when a kept set is looked for.
 */
#include <algorithm>
#include <initializer_list>

#include "rules/game/CardPiles.h"

namespace grumbleton {
namespace {

/// Consecutive ids: one kind and suit, rising numbers.
struct IdRun {
    // Both ends belong to the run.
    CardId first;
    // A run written with one number, such as {0xa9}, ends where it starts and so holds a single
    // id.
    CardId last = first;
};

// Counts all the ids first so that the pool grows at most once, then adds them after those already
// there.
void append(IdList& pool, std::initializer_list<IdRun> runs) {
    std::size_t count = pool.size();
    for (const IdRun& run : runs) {
        // The run {0x11, 0x1d} counts 0x1d - 0x11 + 1 = 13 ids. Taking the larger end keeps a
        // reversed run from giving a negative difference, which would turn into a huge size; such
        // a run counts as 1 here and adds nothing below.
        count += static_cast<std::size_t>(std::max(run.first, run.last) - run.first + 1);
    }
    pool.reserve(count);
    for (const IdRun& run : runs) {
        // The end is included, so `last` must stay below the largest CardId for the loop to
        // finish.
        for (CardId id = run.first; id <= run.last; ++id) {
            pool.push_back(id);
        }
    }
}

} // namespace

// The runs add up to 104 ids; a change to one run must be balanced in another to keep that total.
// For example, the first line gives 13 + 5 = 18.
DeckList& DeckList::initNewDrawDeck() {
    append(draw, {
                     {0x11, 0x1d},     {0x41, 0x45},                     // Bash
                     {0xa1, 0xa6},     {0xa9},                           // Rage Bash
                     {0x6aa7},         {0x6ca8},         {0x6c2a},       // red weapons
                     {0x111, 0x113},   {0x12c},          {0x131, 0x13d}, // Dodge
                     {0xc6, 0xc7},                                       // Rage Bash
                     {0x148, 0x14b},                                     // Dodge
                     {0x1a1, 0x1a8},                                     // Beer
                     {0x2294, 0x2297},                                   // Splash Ashtray
                     {0x2349, 0x234b},                                   // Pickpocket
                     {0x23cc, 0x23cd}, {0x23b9},                         // Arm Wrestling
                     {0x283a, 0x283d},                                   // Soothe
                     {0x26a9, 0x26ad},                                   // Bluff
                     {0x48cc, 0x48cd},                                   // Laxative
                     {0x492b},         {0x491d},                         // Russian Roulette
                     {0x2598},                                           // Rampage
                     {0x2499, 0x249a},                                   // Release the Hounds
                     {0x241b, 0x241c},                                   // Rummaging
                     {0x262d},                                           // Beer for Everyone
                     {0x6a31, 0x6a32}, {0x6ab3, 0x6ab4},                 // Trash Can, Tray
                     {0x6cb5, 0x6cb6}, {0x6c37, 0x6c38},                 // Barman Shanker, Dart
                     {0x6d41, 0x6d42}, {0x6e43, 0x6e44},                 // Cloak, Shield
                     {0x6dc5, 0x6dc6}, {0x6ec7, 0x6ec8},                 // Toilet Paper, Cube
                 });
    return *this;
}

// Goes into the same `draw` list as the standard deck, so a DeckList should get one or the other:
// both together would make 156 ids.
DeckList& DeckList::initNew1v1DrawDeck() {
    append(draw, {
                     {0x11, 0x16},                               // Bash
                     {0xc1, 0xc3},     {0xa1, 0xa4},             // Rage Bash
                     {0x48c4},                                   // Laxative
                     {0x145, 0x146},   {0x131, 0x138},           // Dodge
                     {0x1a5, 0x1a7},                             // Beer
                     {0x24a8},         {0x2329},                 // Hounds, Pickpocket
                     {0x2297, 0x2298}, {0x2319},                 // Splash Ashtray, Pickpocket
                     {0x23aa, 0x23ab},                           // Arm Wrestling
                     {0x281a, 0x281b},                           // Soothe
                     {0x26c7, 0x26c9},                           // Bluff
                     {0x4939},         {0x259c},       {0x249d}, // Roulette, Rampage, Hounds
                     {0x242c},         {0x262d},                 // Rummaging, Beer for Everyone
                     {0x6a3a},         {0x6abb},       {0x6cbc}, {0x6c3d}, // weapons
                     {0x6d4a},         {0x6e4b},       {0x6dcc}, {0x6ecd}, // armour
                 });
    return *this;
}

// Eight ids, 3 + 4 + 1, kept in the written order: 0x225 comes before 0x221.
DeckList& DeckList::initSTIMPACKDrawDeck() {
    append(stimpacks, {{0x225, 0x227}, {0x221, 0x224}, {0x228}});
    return *this;
}

// Ten ids, as the ends are hexadecimal: 0x2a - 0x21 + 1 = 10.
DeckList& DeckList::initBashDrawDeck() {
    append(bashes, {{0x21, 0x2a}});
    return *this;
}

// Eight ids, twice as many as the two-seat reserve.
DeckList& DeckList::initSeniorDodgeDrawDeck() {
    append(seniorDodges, {{0x12b1, 0x12b8}});
    return *this;
}

// The first four ids of the full reserve; using both methods on one list would repeat these four.
DeckList& DeckList::initSeniorDodgeDrawDeck1v1() {
    append(seniorDodges, {{0x12b1, 0x12b4}});
    return *this;
}

} // namespace grumbleton
