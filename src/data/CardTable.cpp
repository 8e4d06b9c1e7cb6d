/*
 * Fills the lists of card kinds, rage skills, special cards and buffs from plists, and keeps the
 * special cards' animation flags in the settings store. Except for the buffs, each row is matched
 * to its record by id: descriptions are written on every read, while state that can change during
 * play is set only when the record is new, or not at all. The flags are stored as one text of id
 * and flag pairs, which is applied again after each read of the special cards.
 */
#include "data/CardTable.h"

#include <algorithm>
#include <set>

#include "base/Format.h"
#include "base/SettingsStore.h"
#include "base/Text.h"
#include "data/DataSource.h"
#include "data/GameManualLanguageTextInfo.h"

namespace grumbleton {
namespace {

constexpr std::string_view kAnimationFlagsKey = "SpecialCardUnLockAnimationFlagString";
// Positions in the language table's list of tip titles, so they depend on the order of that list.
constexpr std::size_t kNoRageNeededText = 12;
constexpr std::size_t kRageNeededText = 20;

/// Of rows that share an id, only the first counts.
std::vector<DataRow> firstOfEachId(std::vector<DataRow> rows, std::string_view idKey) {
    std::set<int> seen;
    std::vector<DataRow> distinct;
    for (DataRow& row : rows) {
        // The insert fails for an id already seen, which drops the row. Without this a later
        // duplicate would overwrite the texts of the first, because the readers below write
        // descriptions to known records too. File order is kept.
        if (seen.insert(row.integer(idKey)).second) {
            distinct.push_back(std::move(row));
        }
    }
    return distinct;
}

std::vector<std::uint32_t> runsOfDigits(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    std::vector<std::uint32_t> numbers;
    std::size_t start = text.find_first_of(kDigits);
    while (start != std::string_view::npos) {
        // The substring runs to the end of the text, so this relies on toInt stopping at the first
        // character that is not a digit. "30:1" gives 30 and then 1.
        numbers.push_back(static_cast<std::uint32_t>(toInt(text.substr(start))));
        // The inner search finds the end of this run and the outer one the start of the next. When
        // the text ends in a digit the inner one gives npos, and searching from there gives npos
        // again, which ends the loop.
        start = text.find_first_of(kDigits, text.find_first_not_of(kDigits, start));
    }
    return numbers;
}

// Runs on every read, so whatever is set here, the prices included, goes back to the file's value.
// The enhancement status is left to the caller for that reason.
void readKindDescription(const DataRow& row, GeneralCardInfo& card) {
    const auto text = [&](std::string_view key) { return row.readStringForPlistKey(key); };
    card.setGeneralCardtype(row.integer<std::uint32_t>("GeneralCardType"));
    card.setGeneralCardName(text("GeneralCardName"));
    card.setGeneralCardImageName(text("GeneralCardImageName"));
    card.setGeneralCardNameImage(text("GeneralCardNameImage"));
    card.setGeneralCardIntroductionInfo({text("GeneralCardNotEnhancedIntroductionInfo")});
    card.setGeneralCardEnhancedIntroductionInfo({text("GeneralCardEnhancedIntroductionInfo")});
    card.setGeneralCardPromptInfo(text("GeneralCardPromptInfo"));
    card.setGeneralCardDarkNumText(text("GeneralCardDarkNumText"));
    card.setGeneralCardHeartNumText(text("GeneralCardHeartNumText"));
    card.setGeneralCardClubNumText(text("GeneralCardClubNumText"));
    card.setGeneralCardDiamondNumText(text("GeneralCardDiamondNumText"));
    card.setGeneralCardBottomLeftTipText(text("GeneralCardBottomLeftTipText"));
    card.setGeneralCardBottomRightTipText(text("GeneralCardBottomRightTipText"));
    card.setGeneralCardBottomLeftTipImageName(text("GeneralCardBottomLeftTipImageName"));
    card.setGeneralCardBottomRightTipImageName(text("GeneralCardBottomRightTipImageName"));
    card.setGeneralCardEnhancedDiamondPrice(
        row.integer<std::uint32_t>("GeneralCardEnhancedDiamondPrice"));
    card.setGeneralCardEnhancedOtherCurrencyPrice(
        row.integer<std::uint32_t>("GeneralCardEnhancedOtherCurrencyPrice"));
}

// Leaves the enhanced and unlocked flags alone, since this runs for known skills too.
void readRageSkillDescription(const DataRow& row, GameRageSkillInfo& skill) {
    const auto text = [&](std::string_view key) { return row.readStringForPlistKey(key); };
    skill.setRageSkillName(text("RageSkillName"));
    skill.setNotEnhancedNeedRage(row.integer<std::uint16_t>("NotEnhancedNeedRage"));
    skill.setEnhancedNeedRage(row.integer<std::uint16_t>("EnhancedNeedRage"));
    skill.setRageSkillNotEnhancedImageName(text("RageSkillNotEnhancedImageName"));
    skill.setRageSkillEnhancedImageName(text("RageSkillEnhancedImageName"));
    skill.setRageSkillNotEnhancedBoughtDiamondPrice(
        row.integer<std::uint32_t>("RageSkillNotEnhancedBoughtDiamondPrice"));
    skill.setRageSkillEnhancedDiamondPrice(
        row.integer<std::uint32_t>("RageSkillEnhancedDiamondPrice"));
    skill.setRageSkillNotEnhancedIntroductionInfo(text("RageSkillNotEnhancedIntroductionInfo"));
    skill.setRageSkillEnhancedIntroductionInfo(text("RageSkillEnhancedIntroductionInfo"));
}

void readSpecialCardDescription(const DataRow& row, SpecialCardInfo& card) {
    const auto text = [&](std::string_view key) { return row.readStringForPlistKey(key); };
    card.setSpecialCardBottomLeftTipText(text("SpecialCardBottomLeftTipText"));
    card.setSpecialCardBottomRightTipText(text("SpecialCardBottomRightTipText"));
    card.setSpecialCardIntroductionInfo(text("SpecialCardIntroductionInfo"));
    card.setSpecialCardName(text("SpecialCardName"));
    // Reads the same key as the name above, but as the file writes it, because countedGameString
    // needs the key and not the text shown.
    card.setSpecialCardNameKey(row.plainText("SpecialCardName"));
    card.setSpecialCardNameImage(text("SpecialCardNameImage"));
    card.setSpecialCardRewardIconImageName(text("SpecialCardRewardIconImageName"));
    card.setSpecialCardPromptInfo(text("SpecialCardPromptInfo"));
    card.setSpecialCardUnlockConditionInfo(text("SpecialCardUnlockCondition"));
}

} // namespace

ArrayList<std::string> GeneralCardInfo::getCurrentGeneralCardIntroductionInfo() const {
    const bool isEnhanced =
        getGeneralCardEnhanceStatusInfoNeum() == GeneralCardEnhanceStatusNeum::Enhanced;
    return isEnhanced ? getGeneralCardEnhancedIntroductionInfo() : getGeneralCardIntroductionInfo();
}

std::string GameRageSkillInfo::needRageText(std::uint16_t rage) const {
    if (!language_) {
        return {};
    }
    const TextList& titles = language_->getGameUITipTitleInfoTxt();
    // A rage of 0 has a line of its own; any other value is put into the pattern at the second
    // position.
    return rage == 0 ? titles.at(kNoRageNeededText) : formatText(titles.at(kRageNeededText), rage);
}

void CardTable::readGeneralCardInfoByPlist(const DataSource& source) {
    const DataRow file = source.dictionary("GeneralCardInfo.plist");
    // This file is a dictionary with its rows under one key, unlike the others here, whose top
    // level is the list of rows.
    for (const DataRow& row : firstOfEachId(file.rows("GeneralCard"), "GeneralCardID")) {
        const auto kind = row.integer<std::uint32_t>("GeneralCardID");
        auto [card, isNew] = kinds_.obtain(kind);
        readKindDescription(row, card);
        // The file gives only the starting status. Setting it again on a later read would undo an
        // enhancement made since.
        if (isNew) {
            card.setGeneralCardID(kind);
            card.setGeneralCardEnhanceStatusInfoNeum(
                row.integer<GeneralCardEnhanceStatusNeum>("GeneralCardEnhanceStatusNeum"));
        }
    }
}

void CardTable::readGameRageSkillInfoByPlist(const DataSource& source) {
    for (const DataRow& row : firstOfEachId(source.rows("RageSkillInfo.plist"), "RageSkillID")) {
        const auto id = row.integer<std::uint16_t>("RageSkillID");
        // Needs no check for a new record, as everything set below comes from the file or is the
        // same each time.
        GameRageSkillInfo& skill = rageSkills_.obtain(id).record;
        // The skill keeps a pointer to the language table, which must outlive it; the rage lines
        // are built from it on request.
        skill.setLanguage(&language_);
        skill.setRageSkillID(id);
        readRageSkillDescription(row, skill);
    }
}

void CardTable::readSpecialCardInfoByPlist(const DataSource& source) {
    for (const DataRow& row :
         firstOfEachId(source.rows("SpecialCardInfo.plist"), "SpecialCardID")) {
        const auto id = row.integer<std::uint32_t>("SpecialCardID");
        auto [card, isNew] = specialCards_.obtain(id);
        readSpecialCardDescription(row, card);
        // Unlock status, price and upper limit are taken from the file once, so values set later
        // survive another read. The number held is not touched at all.
        if (isNew) {
            card.setSpecialCardID(id);
            card.setSpecialCardUnLockStatus(row.flag("SpecialCardUnLockStatus"));
            card.setSpecialCardPrice(row.integer<std::uint32_t>("SpecialCardPrice"));
            card.setSpecialCardUpperLimitNumber(
                row.integer<std::uint32_t>("SpecialCardUpperLimitNumber"));
        }
    }
    // Flags can be set only on cards that exist, so this follows the loop. On a later read, a flag
    // changed in memory but not yet written goes back to its stored value.
    readSpecialCardCurrentPossessNumberInfoByXML();
}

void CardTable::readPVCBuffInfoByPlist(const DataSource& source) {
    // Messages name a buff by position, so the list is rebuilt in file order, with duplicates
    // kept; appending to the old list would leave outdated entries in front.
    buffs_.clear();
    for (const DataRow& row : source.rows("PVCBufferList.plist")) {
        buffs_.add({row.integer("abilityid"), row.readStringForPlistKey("image"),
                    row.integer("pvcallow")});
    }
}

void CardTable::checkCurrentPlayerSpecifiedCardUnLockStatus() {
    for (const CardId id : kAlwaysAvailableSpecialCards) {
        // An id without a row in the card file is skipped, so the cards must be read before this
        // has an effect.
        if (SpecialCardInfo* card = specialCards_.find(id)) {
            card->setSpecialCardUnLockStatus(true);
        }
    }
}

std::uint16_t CardTable::getCurrentSpecifiedCardSurplusNumber() const {
    std::uint32_t total = 0;
    for (const SpecialCardInfo& card : specialCards_) {
        total += card.currentPossessNumber;
    }
    // Only the low 16 bits are kept: a total of 65540 gives 4.
    return static_cast<std::uint16_t>(total);
}

bool CardTable::judgeWhetherExistNewUnlockSpecifiedCard() const {
    return std::ranges::any_of(specialCards_, [](const SpecialCardInfo& card) {
        return card.getSpecialCardUnLockStatus() && !card.getSpecialCardPlayUnLockAnimationFlag();
    });
}

void CardTable::writeSpecialCardCurrentPossessNumberInfoByXML() const {
    std::string flags;
    for (const SpecialCardInfo& card : specialCards_) {
        // The separator goes before every id but the first, giving text such as "30:1:286:0".
        flags += flags.empty() ? "" : ":";
        flags += std::to_string(card.getSpecialCardID());
        flags += card.getSpecialCardPlayUnLockAnimationFlag() ? ":1" : ":0";
    }
    // With no cards loaded nothing is written, so flags stored earlier are not replaced by an
    // empty text.
    if (store_ && !flags.empty()) {
        store_->setStringForKey(kAnimationFlagsKey, flags);
        store_->flush();
    }
}

void CardTable::readSpecialCardCurrentPossessNumberInfoByXML() {
    if (!store_) {
        return;
    }
    const std::vector<std::uint32_t> numbers =
        runsOfDigits(store_->getStringForKey(kAnimationFlagsKey));
    // Stops while a number still follows, so an id at the very end without its flag is ignored.
    for (std::size_t place = 0; place + 1 < numbers.size(); ++place) {
        if (SpecialCardInfo* card = specialCards_.find(numbers[place])) {
            // Steps onto the flag, and the loop then moves to the next id. An id without a card
            // moves on by one number only: in "7:1:30:1", with no card 7 or 1, both are passed
            // over and 30 still gets its flag.
            ++place;
            card->setSpecialCardPlayUnLockAnimationFlag(numbers[place] != 0);
        }
    }
}

} // namespace grumbleton
