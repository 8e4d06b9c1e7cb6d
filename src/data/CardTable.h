#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/ArrayList.h"
#include "base/Property.h"
#include "data/RecordList.h"
#include "model/Card.h"

namespace grumbleton {

class DataSource;
class GameManualLanguageTextInfo;
class SettingsStore;

enum class GeneralCardEnhanceStatusNeum { Impossible = 0, Locked = 1, Enhanced = 2 };

/// The texts and pictures of one card kind.
class GeneralCardInfo {
public:
    /// The values of GeneralCardtype: the sections of the manual. It skips any other value.
    static constexpr std::uint32_t kBasicSection = 1;
    static constexpr std::uint32_t kSpellSection = 2;
    static constexpr std::uint32_t kEquipmentSection = 3;

    PROPERTY(std::uint32_t, GeneralCardID) ///< The card kind.
    PROPERTY(std::uint32_t, GeneralCardtype)
    PROPERTY(std::string, GeneralCardName)
    PROPERTY(std::string, GeneralCardImageName)
    PROPERTY(ArrayList<std::string>, GeneralCardIntroductionInfo)
    PROPERTY(ArrayList<std::string>, GeneralCardEnhancedIntroductionInfo)
    PROPERTY(std::string, GeneralCardPromptInfo)
    PROPERTY(std::string, GeneralCardAmount)
    PROPERTY(std::string, GeneralCardDarkNumText)
    PROPERTY(std::string, GeneralCardHeartNumText)
    PROPERTY(std::string, GeneralCardClubNumText)
    PROPERTY(std::string, GeneralCardDiamondNumText)
    PROPERTY(std::string, GeneralCardBottomLeftTipText)
    PROPERTY(std::string, GeneralCardBottomRightTipText)
    PROPERTY(std::string, GeneralCardNameImage)
    PROPERTY(GeneralCardEnhanceStatusNeum, GeneralCardEnhanceStatusInfoNeum)
    PROPERTY(std::uint32_t, GeneralCardEnhancedDiamondPrice)
    PROPERTY(std::uint32_t, GeneralCardEnhancedOtherCurrencyPrice)
    PROPERTY(std::uint32_t, MarkCurrentGeneralCardWhetherFirstEnhancedFlag)
    PROPERTY(std::string, GeneralCardBottomLeftTipImageName)
    PROPERTY(std::string, GeneralCardBottomRightTipImageName)

    /// The enhanced lines when the record itself is marked enhanced, else the normal ones.
    ArrayList<std::string> getCurrentGeneralCardIntroductionInfo() const;
};

/// A rage skill in its normal and its enhanced form.
class GameRageSkillInfo {
    PROPERTY(std::uint16_t, RageSkillID)
    PROPERTY(std::string, RageSkillName)
    PROPERTY(std::string, RageSkillNotEnhancedImageName)
    PROPERTY(std::string, RageSkillEnhancedImageName)
    PROPERTY(std::uint32_t, RageSkillNotEnhancedBoughtDiamondPrice)
    PROPERTY(std::uint32_t, RageSkillEnhancedDiamondPrice)
    PROPERTY(std::uint16_t, NotEnhancedNeedRage)
    PROPERTY(std::uint16_t, EnhancedNeedRage)
    PROPERTY(std::string, RageSkillNotEnhancedIntroductionInfo)
    PROPERTY(std::string, RageSkillEnhancedIntroductionInfo)
    PROPERTY(bool, RageSkillWhetherEnhancedFlag)
    PROPERTY(bool, RageSkillWhetherUnlockFlag)

    /// The line that tells how much rage a form needs; empty for a record that no table made.
    std::string getNotEnhancedNeedRageString() const { return needRageText(NotEnhancedNeedRage_); }
    std::string getEnhancedNeedRageString() const { return needRageText(EnhancedNeedRage_); }

    void setLanguage(const GameManualLanguageTextInfo* language) { language_ = language; }

private:
    std::string needRageText(std::uint16_t rage) const;

    const GameManualLanguageTextInfo* language_ = nullptr;
};

/// A card that the player owns in numbers and brings into games against the computer.
class SpecialCardInfo {
public:
    std::uint32_t currentPossessNumber = 0;

    PROPERTY(std::string, SpecialCardBottomLeftTipText)
    PROPERTY(std::string, SpecialCardBottomRightTipText)
    PROPERTY(std::uint32_t, SpecialCardID) ///< A whole card id.
    PROPERTY(bool, SpecialCardUnLockStatus)
    PROPERTY(bool, SpecialCardPlayUnLockAnimationFlag) ///< Its unlock animation has been shown.
    PROPERTY(std::string, SpecialCardIntroductionInfo)
    PROPERTY(std::string, SpecialCardName)
    /// The name as the data file writes it: the key of its forms after a count (countedGameString).
    PROPERTY(std::string, SpecialCardNameKey)
    PROPERTY(std::string, SpecialCardNameImage)
    PROPERTY(std::uint32_t, SpecialCardPrice) ///< In diamonds.
    PROPERTY(std::string, SpecialCardPromptInfo)
    PROPERTY(std::string, SpecialCardRewardIconImageName)
    PROPERTY(std::string, SpecialCardUnlockConditionInfo)
    PROPERTY(std::uint32_t, SpecialCardUpperLimitNumber)
};

/// A skill that a game may give to every seat.
struct PVCBufferInfo {
    int abilityID = 0;
    std::string imageName;
    int pvcAllow = 0; ///< 1 when practice games may draw it; story tasks name theirs.
};

/// The special cards that every player may buy.
inline constexpr std::array<CardId, 10> kAlwaysAvailableSpecialCards = {
    30, 286, 414, 542, 12318, 10014, 12446, 12574, 12830, 12702};

/// Card kinds, rage skills, special cards and buffs. Reading a file again keeps, by id, what the
/// server or the player has set. Lookups of unknown ids give null.
class CardTable {
public:
    /// Borrows both. Without a store the unlock-animation flags are not kept between runs.
    CardTable(const GameManualLanguageTextInfo& language, SettingsStore* store)
        : language_(language), store_(store) {}

    void readGeneralCardInfoByPlist(const DataSource& source);
    void readGameRageSkillInfoByPlist(const DataSource& source);
    void readSpecialCardInfoByPlist(const DataSource& source);
    void readPVCBuffInfoByPlist(const DataSource& source);

    const RecordList<GeneralCardInfo>& allKinds() const { return kinds_; }
    ArrayList<GeneralCardInfo*> getAllGeneralCardDetailInfo() { return kinds_.pointers(); }
    GeneralCardInfo* getSingleGeneralCardInfo(std::uint32_t kind) { return kinds_.find(kind); }
    const GeneralCardInfo* getSingleGeneralCardInfo(std::uint32_t kind) const {
        return kinds_.find(kind);
    }

    const RecordList<GameRageSkillInfo>& allRageSkills() const { return rageSkills_; }
    ArrayList<GameRageSkillInfo*> getAllGameRageSkillInfo() { return rageSkills_.pointers(); }
    GameRageSkillInfo* getSingleGameRageSkillInfoByGameRageSkillID(std::uint16_t id) {
        return rageSkills_.find(id);
    }
    const GameRageSkillInfo* getSingleGameRageSkillInfoByGameRageSkillID(std::uint16_t id) const {
        return rageSkills_.find(id);
    }

    const RecordList<SpecialCardInfo>& allSpecialCards() const { return specialCards_; }
    ArrayList<SpecialCardInfo*> getAllSpecialCardInfo() { return specialCards_.pointers(); }
    SpecialCardInfo* getSingleSpecialCardInfoBySpecialCardID(CardId id) {
        return specialCards_.find(id);
    }
    const SpecialCardInfo* getSingleSpecialCardInfoBySpecialCardID(CardId id) const {
        return specialCards_.find(id);
    }

    /// Messages name a buff by its position here. The list is replaced when its file is read again.
    const ArrayList<PVCBufferInfo>& getPVCBuffList() const { return buffs_; }

    /// Unlocks the special cards that are always available.
    void checkCurrentPlayerSpecifiedCardUnLockStatus();
    /// The number of special cards held, of all kinds together, in 16 bits.
    std::uint16_t getCurrentSpecifiedCardSurplusNumber() const;
    /// Whether some unlocked special card has yet to show its unlock animation.
    bool judgeWhetherExistNewUnlockSpecifiedCard() const;

    /// Store and restore which special cards have shown their unlock animation.
    void writeSpecialCardCurrentPossessNumberInfoByXML() const;
    void readSpecialCardCurrentPossessNumberInfoByXML();

private:
    const GameManualLanguageTextInfo& language_;
    SettingsStore* store_;
    RecordList<GeneralCardInfo> kinds_;
    RecordList<GameRageSkillInfo> rageSkills_;
    RecordList<SpecialCardInfo> specialCards_;
    ArrayList<PVCBufferInfo> buffs_;
};

} // namespace grumbleton
