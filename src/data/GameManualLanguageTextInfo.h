/*
 * Holds the screen texts in two maps, one for single texts and one for lists, both under the keys
 * of the data file. Loading fills the maps, and from then on a screen calls a named getter, which
 * hands its fixed key to `text` or `list`. The named accessors are generated by macros and store
 * nothing of their own, so a pair is only a name bound to a key. A getter called before loading
 * finds empty maps and takes the same path as a missing key. Getters return references into the
 * maps, or to a shared empty value after a miss.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/TextList.h"

namespace grumbleton {

// The loading method takes it by reference only, so the name is enough here; the source file
// includes the full definition.
class DataSource;

// Takes both method names in full, for pairs whose names do not share a stem, such as
// `getAlreadyDisplayMedalTxt` with `setAlredyDisplayMedalTxt`. It expands to two complete function
// bodies, so a use needs no semicolon. Each line but the last must end in a backslash, and a `//`
// comment inside would swallow the rest of the macro, because lines are joined before comments are
// removed. The `#undef` lines at the end of the header keep the three macro names away from the
// files that include it, so a new macro here needs its own.
#define LANGUAGE_TEXT_ACCESSORS(getter, setter, key) \
    const std::string& getter() const {              \
        return text(key);                            \
    }                                                \
    void setter(std::string value) {                 \
        setText(key, std::move(value));              \
    }
// Pastes `get` and `set` in front of the stem, so `UIStringShop` gives `getUIStringShop()` and
// `setUIStringShop()`. Because of the prefix a stem may begin with a digit, which no method name
// could: `1vs1` becomes `get1vs1()`, and `3v3Fire` becomes `get3v3Fire()`, which reads the key
// `Fire3v3`. The stem is pasted unexpanded, so a macro that happens to be called `BOSS` or `ROLE`
// elsewhere would not change the method's name.
#define LANGUAGE_TEXT(Stem, key) LANGUAGE_TEXT_ACCESSORS(get##Stem, set##Stem, key)
// The list form of the same pair: `BracketSymbol` gives `getBracketSymbol()` and
// `setBracketSymbol()` for the key `bracketSymbol`. The getter returns the whole `TextList`, while
// the setter takes plain strings and replaces the whole list, not one position. Choose this macro
// or the text one by the kind of value in the data file. If a key changes there from a text to a
// list, its line must move to this macro too, since the text getter searches only the single texts
// and would report a miss.
#define LANGUAGE_LIST(Stem, key)                       \
    const TextList& get##Stem() const {                \
        return list(key);                              \
    }                                                  \
    void set##Stem(std::vector<std::string> entries) { \
        setList(key, std::move(entries));              \
    }

/// The labels, titles and captions of the screens, in the player's language.
///
/// Each line below declares `getStem()` and `setStem()` for one key of the data file. Reading a
/// text or a list position that the file lacks gives the empty text and is a recorded miss. The
/// references last until the next loading pass.
class GameManualLanguageTextInfo {
public:
    // Empties both maps and fills them from the file, so texts changed through a setter are lost.
    // References to game strings are resolved here and the results stored, which means that the
    // game strings must be loaded first and that a later change to them shows only after this runs
    // again. Keys that no accessor names are stored as well and can be read through `text` or
    // `list`. When the file is missing the maps stay empty, and every later read is a miss.
    void readGameManualLanguageTextInfoByPlist(const DataSource& source);

    /// The same fields by their data-file key.
    const std::string& text(std::string_view key) const;
    // Searches only the lists, so a key that the file holds as a single text is a miss here. A
    // miss is recorded as a `text list` and returns one shared empty list named `(missing list)`,
    // never a null or a dangling reference. A key whose list is present but has no entries is
    // found, so this lookup records nothing for it.
    const TextList& list(std::string_view key) const;

    // The compiler checks the stem but not the key: a mistyped key compiles and shows up only at
    // run time, as an empty text and a recorded miss. Keys are compared exactly, including case
    // and odd spellings, so they must match the data file letter for letter. Stem and key may
    // differ: `Submit` reads `GameMissionRewardReceive`, and `RoleTipTitle` reads `roleTipTitle`.
    // Renaming a stem therefore affects only the callers, while renaming a key needs the same
    // change in the data file. A repeated stem fails to compile, but two stems with the same key
    // would silently share one entry.
    LANGUAGE_TEXT(WhetherConfirmBoughtHeroTextContent, "WhetherConfirmBoughtHeroTextContent")
    LANGUAGE_TEXT(WhetherConfirmBoughtHeroSkinTextContent,
                  "WhetherConfirmBoughtHeroSkinTextContent")
    LANGUAGE_TEXT(WhetherConfirmRMBConvertDiamondTextContent,
                  "WhetherConfirmRMBConvertDiamondTextContent")
    LANGUAGE_TEXT(WhetherConfirmDiamondConvertGoldTextContent,
                  "WhetherConfirmDiamondConvertGoldTextContent")
    LANGUAGE_TEXT(UIStringShop, "UIStringShop")
    LANGUAGE_TEXT(UIStringShopTabPromotion, "UIStringShopTabPromotion")
    LANGUAGE_TEXT(UIStringShopTabCurrency, "UIStringShopTabCurrency")
    LANGUAGE_TEXT(UIStringManual, "UIStringManual")
    LANGUAGE_TEXT(UIStringManualTabHero, "UIStringManualTabHero")
    LANGUAGE_TEXT(UIStringManualTabCard, "UIStringManualTabCard")
    LANGUAGE_TEXT(UIStringManualTabRule, "UIStringManualTabRule")
    LANGUAGE_TEXT(UIStringManualHeroHeroPurchased, "UIStringManualHeroHeroPurchased")
    LANGUAGE_TEXT(UIStringManualHeroBuyThisHero, "UIStringManualHeroBuyThisHero")
    LANGUAGE_TEXT(UIStringManualHeroHeroNotPurchased, "UIStringManualHeroHeroNotPurchased")
    LANGUAGE_TEXT(UIStringManualHeroHeroSkinInUse, "UIStringManualHeroHeroSkinInUse")
    LANGUAGE_TEXT(UIStringManualHeroChangeSkin, "UIStringManualHeroChangeSkin")
    LANGUAGE_TEXT(UIStringManualHeroSeletct, "UIStringManualHeroSeletct")
    LANGUAGE_TEXT(UIStringManualHeroNotPurchased, "UIStringManualHeroNotPurchased")
    LANGUAGE_TEXT(UIStringManualCardBaseCard, "UIStringManualCardBaseCard")
    LANGUAGE_TEXT(UIStringManualCardSpellCard, "UIStringManualCardSpellCard")
    LANGUAGE_TEXT(UIStringManualCardEquipCard, "UIStringManualCardEquipCard")
    LANGUAGE_TEXT(UIStringManualCardTabBasicRule, "UIStringManualCardTabBasicRule")
    LANGUAGE_TEXT(UIStringManualCardTabRage, "UIStringManualCardTabRage")
    LANGUAGE_TEXT(UIStringManualCardTabGlossary, "UIStringManualCardTabGlossary")
    LANGUAGE_TEXT(GameDailyMissionTitleInfo, "GameDailyMissionTitle")
    LANGUAGE_TEXT(UIStringManualCardTabStandardMode, "UIStringManualCardTabStandardMode")
    LANGUAGE_TEXT(UIStringManualCardTab1v1Mode, "UIStringManualCardTab1v1Mode")
    LANGUAGE_TEXT(UIStringTrophy, "UIStringTrophy")
    LANGUAGE_TEXT(UIStringTrophyBattle, "UIStringTrophyBattle")
    LANGUAGE_TEXT(UIStringTrophyMultiplay, "UIStringTrophyMultiplay")
    LANGUAGE_TEXT(UIStringTrophyAdventure, "UIStringTrophyAdventure")
    LANGUAGE_TEXT(UIStringSetting, "UIStringSetting")
    LANGUAGE_TEXT(UIStringSettingMusic, "UIStringSettingMusic")
    LANGUAGE_TEXT(UIStringSettingSound, "UIStringSettingSound")
    LANGUAGE_TEXT(UIStringSettingLanguage, "UIStringSettingLanguage")
    LANGUAGE_TEXT(UIStringSettingAccount, "UIStringSettingAccount")
    LANGUAGE_TEXT(UIStringSettingAbout, "UIStringSettingAbout")
    LANGUAGE_TEXT(UIStringSettingVersion, "UIStringSettingVersion")
    LANGUAGE_TEXT(UIStringAdventure, "UIStringAdventure")
    LANGUAGE_TEXT(UIStringStandardMode, "UIStringStandardMode")
    LANGUAGE_TEXT(UIStringStandardModeNovice, "UIStringStandardModeNovice")
    LANGUAGE_TEXT(GameMissionAlreadyComplete, "GameMissionAlreadyComplete")
    LANGUAGE_TEXT(UIStringStandardModeExpert, "UIStringStandardModeExpert")
    LANGUAGE_TEXT(UIStringStandardModeMaster, "UIStringStandardModeMaster")
    LANGUAGE_TEXT(UIString1v1Mode, "UIString1v1Mode")
    LANGUAGE_TEXT(UIString1v1ModeFree, "UIString1v1ModeFree")
    LANGUAGE_TEXT(UIString1v1ModeRanking, "UIString1v1ModeRanking")
    LANGUAGE_TEXT(UIStringAITraining, "UIStringAITraining")
    LANGUAGE_TEXT(UIStringAITrainingStandardMode, "UIStringAITrainingStandardMode")
    LANGUAGE_TEXT(UIStringAITraining1v1Mode, "UIStringAITraining1v1Mode")
    LANGUAGE_TEXT(UIStringProfile, "UIStringProfile")
    LANGUAGE_TEXT(UIStringPrifileCareer, "UIStringPrifileCareer")
    LANGUAGE_TEXT(UIStringPrifilePortrait, "UIStringPrifilePortrait")
    LANGUAGE_TEXT(UIStringPrifileMedal, "UIStringPrifileMedal")
    LANGUAGE_TEXT(AreadyCommitAchievementNumber, "AreadyCommitAchievementNumber")
    LANGUAGE_TEXT(HeroBackground, "HeroBackground")
    LANGUAGE_TEXT(HeroSkill, "HeroSkill")
    LANGUAGE_TEXT(CardIntroduction, "CardIntroduction")
    LANGUAGE_TEXT(AchievementAlreadySubmit, "AchievementAlreadySubmit")
    LANGUAGE_TEXT(Submit, "GameMissionRewardReceive")
    LANGUAGE_TEXT(GameMissionQuickEnter, "GameMissionQuickEnter")
    LANGUAGE_TEXT(NotPurchase, "NotPurchase")
    LANGUAGE_TEXT(NetworkConnectFailedTitle, "NetworkConnectFailedTitle")
    LANGUAGE_TEXT(NetworkConnectFailedDetailInfo, "NetworkConnectFailedDetailInfo")
    LANGUAGE_TEXT(UIStringProfileCareer1v1Free, "UIStringProfileCareer1v1Free")
    LANGUAGE_TEXT(UIStringProfileCareerStandardMode5P, "UIStringProfileCareerStandardMode5P")
    LANGUAGE_TEXT(AITrianResultAccountWillGo, "AITrianResultAccountWillGo")
    LANGUAGE_TEXT(AITrianResultAccountNextAward, "AITrianResultAccountNextAward")
    LANGUAGE_TEXT(Stand5, "Stand5")
    LANGUAGE_TEXT(1vs1, "1vs1")
    LANGUAGE_TEXT(AITrian, "AITrian")
    LANGUAGE_TEXT(BOSS, "BOSS")
    LANGUAGE_TEXT(BOUNCER, "BOUNCER")
    LANGUAGE_TEXT(BADBARTENDER, "BADBARTENDER")
    LANGUAGE_TEXT(DRUNK, "DRUNK")
    LANGUAGE_TEXT(ROLE, "ROLE")
    LANGUAGE_TEXT(RPGlevel, "RPGlevel")
    LANGUAGE_TEXT(UNKNOW, "unknow")
    LANGUAGE_TEXT(RPGResultOver, "RPGResultOver")
    LANGUAGE_TEXT(RPGResultNoOver, "RPGResultNoOver")
    LANGUAGE_TEXT(RPGWinCon, "RPGOverCont")
    LANGUAGE_TEXT(WithoutMedalTxt, "WithoutMedalShowText")
    LANGUAGE_TEXT(WithoutMedalRightTitleTxt, "WithoutMedalRightViewTitleText")
    LANGUAGE_TEXT(WithoutMedalRightContentTxt, "WithoutMedalRightViewContentText")
    LANGUAGE_TEXT(NotLoggedInPlayer, "NotLoggedInPlayer")
    LANGUAGE_TEXT(SelectHero, "SelectHero")
    LANGUAGE_TEXT(SelectRage, "RageSelect")
    LANGUAGE_TEXT(SelectRageForYourHero, "SelectRageAbilityForYourHero")
    LANGUAGE_TEXT(SelectInitialCard, "SelectInitialCard")
    LANGUAGE_TEXT(SelectInitialCardName, "SelectInitialCardName")
    LANGUAGE_TEXT(SelectHero1v1TitleWaitEnemy, "SelectHeroLayer1v1TitleWaitEnemy")
    LANGUAGE_TEXT(SelectHeroStandarTitle, "SelectHeroLayerStandarTitle")
    LANGUAGE_TEXT(CountDownTex, "CountDownTxt")
    LANGUAGE_TEXT(GameNewMissionTitleInfo, "GameNewMissionTitle")
    LANGUAGE_TEXT(ManyPeopleGameGetGoldRemianTimes, "ManyPeopleGameGetGoldRemianTimes")
    LANGUAGE_TEXT(ManyPeopleGameGetGoldDeathDate, "ManyPeopleGameGetGoldDeathDate")
    LANGUAGE_TEXT(ManyPeopleGameGetGoldEveryDayOneTimes, "ManyPeopleGameGetGoldEveryDayOneTimes")
    LANGUAGE_TEXT(ManyPeopleGameGetGoldCooling, "ManyPeopleGameGetGoldCooling")
    LANGUAGE_TEXT(ManyPeopleGameGetExpRemianTimes, "ManyPeopleGameGetExpRemianTimes")
    LANGUAGE_TEXT(ManyPeopleGameGetExpDeathDate, "ManyPeopleGameGetExpDeathDate")
    LANGUAGE_TEXT(BeReadyTxt, "BeReadyTxt")
    LANGUAGE_TEXT(LordAnotherName, "LordAnotherName")
    LANGUAGE_TEXT(GuardAnotherName, "GuardAnotherName")
    LANGUAGE_TEXT(TraitorAnotherName, "TraitorAnotherName")
    LANGUAGE_TEXT(InvaderAnotherName, "InvaderAnotherName")
    LANGUAGE_TEXT(RoomStartTxt, "RoomStartTxt")
    LANGUAGE_TEXT(RoomSwapTxt, "RoomSwapTxt")
    LANGUAGE_TEXT(RoomReadyTxt, "RoomReadyTxt")
    LANGUAGE_TEXT(RoomCancelTxt, "RoomCancelTxt")
    LANGUAGE_TEXT(LifeValueTex, "LifeValueTxt")
    LANGUAGE_TEXT(ShopCurrencyConvertItemPromptInfo, "ShopCurrencyConvertItemPromptInfo")
    LANGUAGE_TEXT(AgainClickedSelectThisHeroInfo, "AgainClickedSelectThisHero")
    LANGUAGE_TEXT(AlreadyHaveHeroesNumberContentInfo, "AlreadyHaveHeroesNumber")
    LANGUAGE_TEXT(TaskCompleteWithDescribeTxt, "TaskCompleteWithDescribeTxt")
    LANGUAGE_TEXT(MainLayerEnergyIconTipTxt, "MainLayerEnergyIconTipTxt")
    LANGUAGE_TEXT(MainLayerDiamondIconTipTxt, "MainLayerDiamondIconTipTxt")
    LANGUAGE_TEXT(MainLayerGoldIconTipTxt, "MainLayerGoldIconTipTxt")
    LANGUAGE_TEXT(MultiplayerGameBossRoleVictoryCondition,
                  "MultiplayerGameBossRoleVictoryCondition")
    LANGUAGE_TEXT(MultiplayerGameBodyguardRoleVictoryCondition,
                  "MultiplayerGameBodyguardRoleVictoryCondition")
    LANGUAGE_TEXT(MultiplayerGameTraitorRoleVictoryCondition,
                  "MultiplayerGameTraitorRoleVictoryCondition")
    LANGUAGE_TEXT(MultiplayerGameRebelRoleVictoryCondition,
                  "MultiplayerGameRebelRoleVictoryCondition")
    LANGUAGE_TEXT(Game1V1ModeBodyguardRoleVictoryCondition,
                  "Game1V1ModeBodyguardRoleVictoryCondition")
    LANGUAGE_TEXT(Game1V1ModeRebelRoleVictoryCondition, "Game1V1ModeRebelRoleVictoryCondition")
    LANGUAGE_TEXT(RageUnlockLevel, "rageUnlockLevel")
    LANGUAGE_TEXT(HeroItemUnlock, "unlockHeroItem")
    LANGUAGE_TEXT(StarLineViewInfoText, "StarLineShowInfoText")
    LANGUAGE_TEXT(StarLineViewTitleText, "StarLineShowTitleText")
    LANGUAGE_TEXT(SuitBlack, "black")
    LANGUAGE_TEXT(SuitHeart, "heart")
    LANGUAGE_TEXT(SuitClub, "club")
    LANGUAGE_TEXT(SuitDiamond, "diamond")
    LANGUAGE_TEXT(QuickEnterGameGuideMissionBtnLabel, "QuickEnterGameGuideMissionBtnLabel")
    LANGUAGE_TEXT(MainLayerLoadPointIconTipTxt, "MainLayerLoadPointIconTipTxt")
    LANGUAGE_TEXT(ClickScreenContinueLable, "ClickScreenContinueLable")
    LANGUAGE_TEXT(RoleTipTitle, "roleTipTitle")
    LANGUAGE_TEXT(CurrentPlayerDoubleGoldRewardGoldNumberInfo,
                  "CurrentPlayerDoubleGoldRewardGoldNumberInfo")
    LANGUAGE_TEXT(DoubleExpRewardExperienceNumberInfo, "DoubleExpRewardExperienceNumberInfo")
    LANGUAGE_TEXT(DiscardTip, "discardTip")
    LANGUAGE_TEXT(NotCanPlayCard, "NotCanPlayCard")
    LANGUAGE_TEXT(SkillBtnTip, "skillbtnTip")
    LANGUAGE_TEXT(RageTip, "RageTip")
    LANGUAGE_TEXT(QuipTip, "QuipTip")
    LANGUAGE_TEXT(ChestRewardGotMapAdornment, "ChestRewardGotMapAdornment")
    LANGUAGE_TEXT(GameMissionAlreadyReceive, "GameMissionAlreadyReceive")
    LANGUAGE_TEXT(GameRoomNameInfo, "GameRoomNameInfo")
    LANGUAGE_TEXT(GamePlayerNickNameLayerInputUserNickname,
                  "GamePlayerNickNameLayerInputUserNickname")
    LANGUAGE_TEXT(CardDeckTip, "CardDeckTip")
    LANGUAGE_TEXT(JointStringSymbol, "JointStringSymbol")
    LANGUAGE_TEXT(PVCBuffShowInfoInGameLayer1, "PVCBuffShowInfoInGameLayer1")
    LANGUAGE_TEXT(PVCBuffShowInfoInGameLayer2, "PVCBuffShowInfoInGameLayer2")
    LANGUAGE_TEXT(PVCBuffShowInfoInGameLayer3, "PVCBuffShowInfoInGameLayer3")
    LANGUAGE_TEXT(RPGBuffShowInfoInGameLayer, "RPGBuffShowInfoInGameLayer")
    LANGUAGE_TEXT(DemoGameOverBtn, "DemoGameOverBtn")
    LANGUAGE_TEXT(3v3Fire, "Fire3v3")
    LANGUAGE_TEXT(GameSelectHeroNoRoleInfoTxt, "SelectHeroLayerStandarTitleNoRole")
    LANGUAGE_TEXT(FreeRaceTxt, "FreeRaceTxt")
    LANGUAGE_TEXT(RankingRaceTxt, "RankingRaceTxt")
    LANGUAGE_TEXT(AccumulatScoreTxt, "AccumulatScoreTxt")
    LANGUAGE_TEXT(OtherPlayerTxt, "OtherPlayerTxt")
    LANGUAGE_TEXT(Standard5PeopleRaceTxt, "Standard5PeopleRaceTxt")
    LANGUAGE_TEXT(PlayerGetLVTxt, "PlayerGetLVTxt")
    LANGUAGE_TEXT(RPGGameStartText, "RPGGameStartText")
    LANGUAGE_TEXT(AINormalNodeShowText, "AINormalNodeShowText")
    LANGUAGE_TEXT(AITreasureNodeShowText, "AITreasureNodeShowText")
    LANGUAGE_TEXT(AITreasureNodeDistanceShowText, "AITreasureNodeDistanceShowText")
    LANGUAGE_TEXT(UIGetHeroNumber, "UIGetHeroNumber")

    LANGUAGE_TEXT_ACCESSORS(getNoMissionPromptContentInfo, setUNoMissionPromptContentInfo,
                            "NoMissionPrompt")
    LANGUAGE_TEXT_ACCESSORS(getAlreadyDisplayMedalTxt, setAlredyDisplayMedalTxt,
                            "AlreadyDisplayMedalText")
    LANGUAGE_TEXT_ACCESSORS(getSelectHero1v1Titleyourself, setSelectHero1v1TitleYourself,
                            "SelectHeroLayer1v1TitleYourself")
    LANGUAGE_TEXT_ACCESSORS(getGameMissionReward, setGameMissionRewardContentInfo,
                            "GameMissionReward")

    LANGUAGE_LIST(AgainClickedSelectThisRageSkill, "AgainClickedSelectThisRageSkill")
    LANGUAGE_LIST(DisTargetTips, "disTargetTips")
    LANGUAGE_LIST(CantPlayTips, "cantPlayTip")
    LANGUAGE_LIST(GamePVPModeSettlementLayerProgressBarTipInfo,
                  "GamePVPModeSettlementLayerProgressBarTipInfo")
    LANGUAGE_LIST(MainLayer5ButtonLockTipTxt, "MainLayerPVP5PeopleModeButtonLockTipTxt")
    LANGUAGE_LIST(MainLayer1v1ButtonLockTipTxt, "MainLayerPVP1v1ModeButtonLockTipTxt")
    LANGUAGE_LIST(MainLayerAItrainingButtonLockTipTxt,
                  "MainLayerPVCPracticeDojoModeButtonLockTipTxt")
    LANGUAGE_LIST(MainLayerRankingButtonLockTipTxt, "MainLayerMissionButtonLockTipTxt")
    LANGUAGE_LIST(MainLayerPVC1V1ModeButtonLockTipTxt, "MainLayerPVC1V1ModeButtonLockTipTxt")
    LANGUAGE_LIST(AcademyButtonLockTipInfoTxt, "AcademyButtonLockTipInfoTxt")
    LANGUAGE_LIST(GameSpecifiedCardBtnClockTipTxt, "GameSpecifiedCardBtnClockTipTxt")
    LANGUAGE_LIST(AllChestRewardContentInfo, "AllChestRewardContentInfo")
    LANGUAGE_LIST(GameRankingLayerAllTextInfo, "GameRankingLayerAllTextInfo")
    LANGUAGE_LIST(GameRoomTypeInfo, "GameRoomTypeInfo")
    LANGUAGE_LIST(GameEnergyPurchaseLayerTextInfo, "GameEnergyPurchaseLayerTextInfo")
    LANGUAGE_LIST(GamePVP1V1RankModeLatestInfoDisplayLayerTipInfo,
                  "GamePVP1V1RankModeLatestInfoDisplayLayerTipInfo")
    LANGUAGE_LIST(GamePVPMode1V1SelelctHeroLayerTextInfo, "GamePVPMode1V1SelelctHeroLayerTextInfo")
    LANGUAGE_LIST(GamePVP1V1RankModeLatestInfoDisplayLayerContentInfo,
                  "GamePVP1V1RankModeLatestInfoDisplayLayerContentInfo")
    LANGUAGE_LIST(MissionShowLayerContentTextInfo, "MissionShowLayerContentTextInfo")
    LANGUAGE_LIST(MainMenuLayerLabelInfo, "MainMenuLayerLabelInfo")
    LANGUAGE_LIST(MainLayerGameBufferTimeTipTxt, "MainLayerGameBufferTimeTipTxt")
    LANGUAGE_LIST(SettingLayerLabelInfo, "SettingLayerLabelInfo")
    LANGUAGE_LIST(BracketSymbol, "bracketSymbol")
    LANGUAGE_LIST(GameEmailBoxLayerContentTextInfo, "GameEmailBoxLayerContentTextInfo")
    LANGUAGE_LIST(GameLayerPlayerPlayCardPhaseTipText, "GameLayerPlayerPlayCardPhaseTipText")
    LANGUAGE_LIST(HealthPointTip, "HealthPointTip")
    LANGUAGE_LIST(ShopMainLayerTextContentInfo, "ShopMainLayerTextContentInfo")
    LANGUAGE_LIST(PVCPracticeDojoModeSelectlayerInfoTxt, "PVCPracticeDojoModeSelectlayerInfoTxt")
    LANGUAGE_LIST(GameBtnExplainLabelInfo, "GameBtnExplainLabelInfo")
    LANGUAGE_LIST(GameManualLayerContentTextInfo, "GameManualLayerContentTextInfo")
    LANGUAGE_LIST(PVCPracticeDojoModeSelectlayerRewardText,
                  "PVCPracticeDojoModeSelectlayerRewardText")
    LANGUAGE_LIST(PVPResultNoRankingTip, "PVPResultNoRankingTip")
    LANGUAGE_LIST(GameGameVarezoProgressInfoLayerTextInfo,
                  "GameGameVarezoProgressInfoLayerTextInfo")
    LANGUAGE_LIST(CGTouchTips, "CGTouchTips")
    LANGUAGE_LIST(GameAsynchronous3V3InfoLayerContentTextInfo,
                  "GameAsynchronous3V3InfoLayerContentTextInfo")
    LANGUAGE_LIST(GameAcademyHeroPracticeLayerTextInfo, "GameAcademyHeroPracticeLayerTextInfo")
    LANGUAGE_LIST(GameGamePlayerVIPLevelTextInfo, "GameGamePlayerVIPLevelTextInfo")
    LANGUAGE_LIST(GameChatLayerInfoTxt, "GameChatLayerInfoTxt")
    LANGUAGE_LIST(GameLoseGuideInfoTxt, "GameLoseGuideInfoTxt")
    LANGUAGE_LIST(GameUITipTitleInfoTxt, "GameUITipTitleInfoTxt")
    LANGUAGE_LIST(GameBuyEnergyInfoTxt, "GameBuyEnergyInfoTxt")
    LANGUAGE_LIST(GameIloveLayerTxt, "GameIloveLayerTxt")

private:
    // The loader and the generated text setters all write through here. It adds the key or
    // replaces its text. On a replacement the string object stays where it is, so a reference from
    // a getter then shows the new text, but a `string_view` or `c_str()` pointer taken from the
    // old text may dangle.
    void setText(const std::string& key, std::string value);
    // Builds a `TextList` from the key and the entries, so the list carries its own name besides
    // its contents. An existing list is replaced as a whole: a reference to the `TextList` itself
    // stays valid and shows the new entries, but a reference to one of its old entries should not
    // be kept across the call.
    void setList(const std::string& key, std::vector<std::string> entries);

    // The getters' references rest on a property of `std::map`: adding a key does not move the
    // other entries. A container that shifts its elements, such as a sorted vector, would break
    // screens that hold a reference while a setter adds a key. Clearing the map in a loading pass
    // does end them. `std::less<>` lets a lookup compare a `string_view` directly with the stored
    // keys, without building a `std::string` for each read.
    std::map<std::string, std::string, std::less<>> texts_;
    // Kept apart from the texts because the value type differs. After loading a key is in just one
    // of the two maps, though a setter can put the same key in the other. Filling it with
    // `operator[]` first makes a default `TextList` for a new key and then assigns the real one,
    // so `TextList` must keep a default constructor.
    std::map<std::string, TextList, std::less<>> lists_;
};

#undef LANGUAGE_LIST
#undef LANGUAGE_TEXT
#undef LANGUAGE_TEXT_ACCESSORS

} // namespace grumbleton
