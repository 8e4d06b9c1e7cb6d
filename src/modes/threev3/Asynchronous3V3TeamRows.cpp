/*
 * Shows the two 3v3 teams as rows of three hero cards, the player's own and the opponent's. Both
 * rows share the helpers that place the cards and fill each from the team entry with its slot
 * number. The own row keeps a saved team beside what its cards show: edits change just the cards,
 * a confirmation copies them into the saved team, and a refresh puts the saved team back. The
 * opponent's row rolls random hero pictures during a search, and the roll must be stopped before
 * the found line-up is shown.
 */
#include "modes/threev3/Asynchronous3V3TeamRows.h"

#include <algorithm>

#include "base/Random48.h"
#include "data/GameConfigDataManage.h"
#include "data/HeroCardInfo.h"
#include "data/HeroLevelTable.h"
#include "data/HeroTable.h"
#include "foundation/Build.h"
#include "foundation/sound/ExtSimpleAudioEngine.h"
#include "modes/threev3/Asynchronous3V3HeroCardSprite.h"
#include "modes/threev3/ThreeV3Flow.h"
#include "modes/threev3/ThreeV3Team.h"
#include "widgets/SkinPictures.h"

namespace grumbleton {
namespace {

using HeroSlot = Asynchronous3V3HeroCardSprite;
using Team = ArrayList<Game3V3ModeSingleHeroInfo>;

constexpr int kRollTag = 3301;
constexpr float kShadowDelay = 0.3F;
constexpr float kShadowFade = 0.15F;

/// How a row places its three cards: the middle one at `middleY` above its card height, the
/// sides `gap` apart from it and `lift` higher.
struct RowLook {
    // The team slot of each card, by card index: 0 is the middle, 1 the left and 2 the right. The
    // own row thus reads 1, 2, 3 from left to right, and the opponent's 3, 2, 1.
    std::array<std::uint8_t, 3> slots;
    float middleScale;
    float sideScale;
    float middleY;
    float gap;
    float lift;
};
// The own row stands a little higher than the opponents' mirror of it, so that the season's
// countdown along the window's lower edge runs below the cards and not across them.
constexpr RowLook kOwnRow{{2, 1, 3}, 1.3F, 1.15F, -13, 55, -30};
constexpr RowLook kOpponentRow{{2, 3, 1}, 1.1F, 0.95F, 380, 30, 30};

// A slot missing from the team yields an entry with just the slot number set, so the card still
// knows its place.
Game3V3ModeSingleHeroInfo entryOf(const Team& team, std::uint8_t slot) {
    const auto found = std::ranges::find(team, slot, &Game3V3ModeSingleHeroInfo::slot);
    return found != team.end() ? *found : Game3V3ModeSingleHeroInfo{.slot = slot};
}

// Hero ID 0 marks an empty slot.
void showEntry(HeroSlot* card, const Game3V3ModeSingleHeroInfo& entry) {
    if (entry.heroID == 0) {
        card->showCurrentHeroSlotEmptySlotStatusInfo();
        return;
    }
    card->showCurrentHeroSlotSelectAfterHaveHeroStatusInfo(
        entry.heroID, entry.level, entry.rageSkillID, entry.rageSkillEnhanced, entry.maxLife,
        entry.initialMaxRage, entry.bottomFrame, entry.skinID);
}

std::array<HeroSlot*, 3> addCards(Node* row, const Team& team, bool own, const RowLook& look) {
    std::array<HeroSlot*, 3> cards{};
    for (int index = 0; index < 3; ++index) {
        cards[index] = HeroSlot::create(entryOf(team, look.slots[index]), own);
        cards[index]->setScaleFactor(1);
    }
    // The first card's unscaled size stands for all three. In the own row, cards of 200 by 300 put
    // the middle at y = 287 and the sides 255 to either side at y = 257, since a negative lift
    // lowers them.
    const Size size = cards[0]->getContentSize();
    const Point middle{winSize().width / 2, size.height + look.middleY};
    const Point places[3] = {middle, middle + Point{-size.width - look.gap, look.lift},
                             middle + Point{size.width + look.gap, look.lift}};
    for (int index = 0; index < 3; ++index) {
        addNode(row, cards[index], places[index],
                {.scale = index == 0 ? look.middleScale : look.sideScale, .z = 2});
        cards[index]->showAsynchronous3V3HeroSlotHeroGrayBackgroundSprite();
    }
    return cards;
}

void fadeInShadow(HeroSlot* card) {
    if (Sprite* shadow = card->getAsynchronous3V3HeroSlotHeroGrayBackgroundSprite()) {
        shadow->setOpacity(0);
        shadow->runAction(sequence(delay(kShadowDelay), fadeIn(kShadowFade)));
    }
}

} // namespace

// The player's row

Asynchronous3V3OwnTeamRow* Asynchronous3V3OwnTeamRow::create(const Team& saved) {
    return make<Asynchronous3V3OwnTeamRow>(saved);
}

bool Asynchronous3V3OwnTeamRow::init() {
    cards_ = addCards(this, saved_, true, kOwnRow);
    return true;
}

// The entries come in card order, slots 2, 1, 3, so callers must match them by slot and not by
// position.
Team Asynchronous3V3OwnTeamRow::cardEntries() const {
    Team entries;
    for (const HeroSlot* card : cards_) {
        entries.add(card->getCurrentGame3V3ModeSingleHeroInfo());
    }
    return entries;
}

// Unlike entryOf, a missing slot gives a default entry that does not carry the requested number.
Game3V3ModeSingleHeroInfo Asynchronous3V3OwnTeamRow::savedEntry(std::uint8_t slot) const {
    const auto found = std::ranges::find(saved_, slot, &Game3V3ModeSingleHeroInfo::slot);
    return found != saved_.end() ? *found : Game3V3ModeSingleHeroInfo{};
}

// Puts the cards back to the saved team, dropping any choice that was not confirmed.
void Asynchronous3V3OwnTeamRow::updateAsynchronous3V3GameHeroSlotStatus() {
    for (int index = 0; index < 3; ++index) {
        showEntry(cards_[index], entryOf(saved_, kOwnRow.slots[index]));
    }
}

// `index` is the card's position, not its slot: 0 is the middle card, slot 2. The result tells
// whether the row now holds a full team that differs from the saved one. saved_ itself is not
// changed here.
bool Asynchronous3V3OwnTeamRow::updateCurrentHeroDisplayInfo(int index, std::uint16_t heroID,
                                                             std::uint16_t rageSkillID) {
    playSound("SFX_General_3v3_HeroSelection.mp3");
    HeroSlot* card = cards_[index];
    // No hero was picked: the card keeps its entry, its shadow fades in again and nothing is
    // reported as complete.
    if (heroID == 0) {
        fadeInShadow(card);
        return false;
    }
    // A hero may stand in the row once. Putting hero 7 on the middle card while the left one holds
    // it empties the left, so the call then returns false until that card is filled.
    for (HeroSlot* other : cards_) {
        if (other != card && other->getCurrentGame3V3ModeSingleHeroInfo().heroID == heroID) {
            other->showCurrentHeroSlotEmptySlotStatusInfo();
        }
    }
    GameConfigDataManage& data = gameData();
    const HeroTable& heroes = data.heroes();
    const HeroLevelTable& levels = data.heroLevels();
    const HeroCardInfo* hero = heroes.getSingleHeroDetailInfo(heroID);
    // Without details for the hero, the card falls back to level 1 and, below, to skin 0.
    const std::uint8_t level = hero ? hero->getCurrentHeroPracticeLevel() : 1;
    card->showCurrentHeroSlotSelectAfterHaveHeroStatusInfo(
        heroID, level, rageSkillID,
        heroes.getSpecifiedHeroSepcifiedRageSkillIDWhetheEnhance(heroID, rageSkillID),
        levels.getSpecifiedHeroAlreadyUnlockMaxLimitBloodValue(heroID),
        levels.getSpecifiedHeroAlreadyUnlockMaxRageInitValue(heroID),
        heroes.getSpecifiedGameHeroBottomFrameEnumValue(heroID, level),
        static_cast<std::uint16_t>(hero ? hero->getHeroDefaultSkinID() : 0));
    fadeInShadow(card);
    return judgeCurrentWhetherIsHeroSlectCompleteTime();
}

// From here on the confirmed team is what later edits are compared with and what a refresh
// restores.
void Asynchronous3V3OwnTeamRow::updateLocalHeroConfigInfoWhenHeroSelectSucceed() {
    GameConfigDataManage& data = gameData();
    saved_ = threev3::confirmedTeam(cardEntries(), data.heroes(), data.heroLevels());
}

// True when all three cards hold a hero, so true means that no slot is empty.
bool Asynchronous3V3OwnTeamRow::judgeCurrentWhetherEmptyHeroSlect() const {
    return std::ranges::all_of(cards_, [](const HeroSlot* card) {
        return card->getCurrentGame3V3ModeSingleHeroInfo().heroID != 0;
    });
}

bool Asynchronous3V3OwnTeamRow::judgeCurrentWhetherIsHeroSlectCompleteTime() const {
    // The cards stand in the order 2, 1, 3 and the saved team may be in any order: slot by slot.
    return judgeCurrentWhetherEmptyHeroSlect() && !ThreeV3Flow::isSameTeam(cardEntries(), saved_);
}

// The opponent's row

bool Asynchronous3V3OpponentTeamRow::init() {
    // Built from an empty team, so each card starts as an empty slot until a roll or an opponent
    // fills it.
    cards_ = addCards(this, {}, false, kOpponentRow);
    return true;
}

void Asynchronous3V3OpponentTeamRow::showSearchNewOpponentAnimation() {
    // Ends a roll that is already running, so that a second call does not leave two of them
    // changing the cards. The first new pictures come after one interval, not at once.
    stopActionByTag(kRollTag);
    isRolling_ = true;
    runAction(repeatForever(sequence(delay(kRollInterval),
                                     call([this](Node*) { updateCounterpartPlayerHeroImage(); }))),
              kRollTag);
}

void Asynchronous3V3OpponentTeamRow::updateCounterpartPlayerHeroImage() {
    const ArrayList<std::uint16_t> heroes =
        threev3::randomHeroIDs(gameData().heroes(), Random48::shared());
    // With fewer than three IDs the remaining cards stay as they are. Each card is emptied before
    // it gets its picture, so a rolled hero appears on an empty slot's state.
    for (int index = 0; index < std::min(3, heroes.count()); ++index) {
        cards_[index]->showCurrentHeroSlotEmptySlotStatusInfo();
        cards_[index]->getHeroSkinSprite()->setPicture(
            heroPicture(heroes[index], SkinPicture::Card));
    }
}

// Besides ending the roll, this plays the sound and resets the cards to the empty frame, even if
// no roll was running.
void Asynchronous3V3OpponentTeamRow::stopSearchNewOpponentAnimation() {
    playSound("SFX_General_GetHero.mp3");
    stopActionByTag(kRollTag);
    isRolling_ = false;
    for (HeroSlot* card : cards_) {
        card->showCurrentHeroSlotEmptySlotStatusInfo();
        card->getHeroSkinSprite()->setPicture("ui_3v3_heroframe_empty.png");
    }
}

void Asynchronous3V3OpponentTeamRow::showOpponent(
    const Game3V3ModeCounterpartPlayerInfo& opponent) {
    // Has to come first: it empties the cards, and a roll still running would replace the
    // opponent's heroes at its next tick.
    stopSearchNewOpponentAnimation();
    for (int index = 0; index < 3; ++index) {
        showEntry(cards_[index], entryOf(opponent.lineUp, kOpponentRow.slots[index]));
        cards_[index]->showAsynchronous3V3HeroSlotHeroAppearAnimation();
    }
}

} // namespace grumbleton
